#pragma once
// The Timer control the screens use: Enabled, Interval and a handler, like the
// classic form designer's. Time itself comes from a Scheduler: Qt's event loop
// in the game, virtual milliseconds in tests.
//
// A handler may open a modal dialog; the timer goes on firing underneath it, so
// the handler can be entered again before its first run has returned.

#include <functional>
#include <memory>

namespace bp {

class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    // (Re)start periodic firing every `intervalMs`, counting from now.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<TimerBackend> createTimer(std::function<void()> fire) = 0;
};

// Whether a timer of `intervalMs` started now takes the beat of a running
// timer of its interval (and so ticks with it, its first tick a little early)
// when that beat last ticked `sinceTickMs` ago: just after a tick (within a
// tenth of the interval, at most 50 ms), or whenever since then when another
// timer was put on it in the same run of code (`joinedInThisRun`: the
// screens' timers, started one after another as start-up builds them).
bool sharesBeat(int intervalMs, long long sinceTickMs, bool joinedInThisRun);

class Timer {
public:
    explicit Timer(Scheduler& scheduler, int intervalMs = 1000, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int Interval() const { return interval_; }
    // A new interval restarts the count; setting the same one changes nothing.
    void setInterval(int intervalMs);

    std::function<void()> OnTimer;

private:
    void restart();

    std::unique_ptr<TimerBackend> backend_;
    int interval_;
    bool enabled_;
};

}  // namespace bp
