/*
 * Wraps a scheduler's backend as a switchable periodic timer; each real change of state or
 * interval goes through restart().
 */
#include "platform/timer.h"

#include <algorithm>

namespace bp {

bool sharesBeat(int intervalMs, long long sinceTickMs, bool joinedInThisRun)
{
    // At 300 ms the window is min(50, 30) = 30 ms; at 1000 ms it stops at 50. A negative age never
    // shares.
    return sinceTickMs >= 0 && (joinedInThisRun || sinceTickMs <= std::min(50, intervalMs / 10));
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
