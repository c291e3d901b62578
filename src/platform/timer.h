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

// Timers of one interval that start within `shareMs` after another's beat
// (a beat: its start plus whole intervals) fire on that beat instead, so that
// they wake the program together. The first delay for a timer started `now`
// when the last unshared one of its interval started at `beat`; the interval
// itself when there is nothing to share.
int delayToSharedBeat(long long now, long long beat, int intervalMs, int shareMs);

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
