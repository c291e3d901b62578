#include "platform/timer.h"

namespace bp {

int delayToSharedBeat(long long now, long long beat, int intervalMs, int shareMs)
{
    if (intervalMs <= 0 || now < beat) return intervalMs;
    const long long since = (now - beat) % intervalMs;
    return since > 0 && since <= shareMs ? int(intervalMs - since) : intervalMs;
}

Timer::Timer(Scheduler& scheduler, int intervalMs, bool enabled) : interval_(intervalMs), enabled_(enabled)
{
    backend_ = scheduler.createTimer([this] {
        if (enabled_ && OnTimer) OnTimer();
    });
    restart();
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(int intervalMs)
{
    if (intervalMs == interval_) return;
    interval_ = intervalMs;
    restart();
}

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        backend_->start(interval_);
    else
        backend_->stop();
}

}  // namespace bp
