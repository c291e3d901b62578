/*
 * Simulates the desktop in memory: a clock moved by advance(), and prepared answers for dialogs.
 * Timer backends register themselves with the platform, and advance() fires them in order of due
 * time. A dialog or box takes a queued answer first, then a fallback, and otherwise goes to fail()
 * and gets a harmless default so that the caller can carry on.
 */
#include "platform/virtual_platform.h"

#include <QDialog>
#include <algorithm>
#include <limits>

namespace bp {

struct VirtualPlatform::VirtualTimer {
    std::function<void()> fire;
    bool running = false;
    int interval = 0;
    // An absolute moment on the platform's clock, not a time remaining.
    long long due = 0;
    std::uint64_t order = 0;  // timers due at the same moment fire in the order they were started
};

class VirtualTimerBackend final : public TimerBackend {
public:
    VirtualTimerBackend(VirtualPlatform& platform, std::function<void()> fire) : platform_(platform)
    {
        timer_.fire = std::move(fire);
        // The list holds a bare pointer into this object, so the destructor must take it out
        // again, and the platform must outlive its backends.
        platform_.timers_.push_back(&timer_);
    }
    ~VirtualTimerBackend() override
    {
        auto& list = platform_.timers_;
        list.erase(std::remove(list.begin(), list.end(), &timer_), list.end());
    }
    void start(int intervalMs) override
    {
        timer_.running = true;
        timer_.interval = intervalMs;
        timer_.due = platform_.now_ + intervalMs;
        timer_.order = platform_.nextOrder_++;
    }
    // A stopped timer stays in the list; advance() passes over it.
    void stop() override { timer_.running = false; }

private:
    VirtualPlatform& platform_;
    VirtualPlatform::VirtualTimer timer_;
};

VirtualPlatform::VirtualPlatform() = default;
VirtualPlatform::~VirtualPlatform() = default;

std::unique_ptr<TimerBackend> VirtualPlatform::createTimer(std::function<void()> fire)
{
    return std::make_unique<VirtualTimerBackend>(*this, std::move(fire));
}

void VirtualPlatform::advance(long long ms)
{
    const long long target = now_ + ms;
    for (;;) {
        VirtualTimer* next = nullptr;
        for (VirtualTimer* t : timers_) {
            // The list is searched afresh for each firing, because a handler may have added,
            // removed, stopped or restarted timers.
            if (!t->running || t->due > target) continue;
            if (!next || t->due < next->due || (t->due == next->due && t->order < next->order)) next = t;
        }
        if (!next) break;
        // Never moves the clock back, even if a nested advance() has already gone past this due
        // time. With a 100 ms timer, advance(250) from 0 fires at 100 and 200 and ends at 250,
        // with 300 due next.
        now_ = std::max(now_, next->due);
        // Rescheduled before the handler runs, so a nested advance() sees the next beat and a
        // restart in the handler has the last word.
        next->due += next->interval;
        next->order = nextOrder_++;
        // Copy: the handler may destroy or restart its own timer.
        auto fire = next->fire;
        fire();
    }
    now_ = std::max(now_, target);
}

void VirtualPlatform::expectModal(const QString& objectName, ModalScript script)
{
    queuedScripts_[objectName].push_back(std::move(script));
}

void VirtualPlatform::onEveryModal(const QString& objectName, ModalScript script)
{
    standingScripts_[objectName] = std::move(script);
}

void VirtualPlatform::showModal(QDialog& dialog)
{
    modalsShown << dialog.objectName();
    dialog.show();
}

void VirtualPlatform::waitUntilHidden(QDialog& dialog)
{
    const QString name = dialog.objectName();
    ModalScript script;
    auto queued = queuedScripts_.find(name);
    if (queued != queuedScripts_.end() && !queued->second.empty()) {
        // Taken off the queue before it runs, so a script that opens the same dialog again gets
        // the next entry.
        script = std::move(queued->second.front());
        queued->second.pop_front();
    } else if (auto standing = standingScripts_.find(name); standing != standingScripts_.end()) {
        script = standing->second;
    } else {
        script = anyModal;
    }
    if (!script) {
        fail(QStringLiteral("unexpected modal dialog %1").arg(name));
        dialog.hide();
        return;
    }
    script(dialog);
    // A script has to close its dialog itself; one left visible is reported and then hidden, so
    // the wait still ends.
    if (dialog.isVisible()) {
        fail(QStringLiteral("modal dialog %1 was left open by its script").arg(name));
        dialog.hide();
    }
}

MessageResult VirtualPlatform::messageBox(QWidget*, const QString& text, const QString&, MessageButtons)
{
    messageBoxesShown << text;
    // Queued answers win; the fallback is asked only when the queue is empty.
    if (messageAnswers_.empty() && anyMessageBox) return anyMessageBox(text);
    if (messageAnswers_.empty()) {
        fail(QStringLiteral("unexpected message box: %1").arg(text));
        return MessageResult::Cancel;
    }
    const MessageResult answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

QString VirtualPlatform::nextFileAnswer(const char* what)
{
    if (fileAnswers_.empty() && anyFileDialog) return anyFileDialog();
    if (fileAnswers_.empty()) {
        fail(QStringLiteral("unexpected %1 dialog").arg(QLatin1String(what)));
        return {};
    }
    QString answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

QString VirtualPlatform::openFileName(QWidget*, const FileDialogRequest&)
{
    return nextFileAnswer("open-file");
}

QString VirtualPlatform::saveFileName(QWidget*, const FileDialogRequest&)
{
    return nextFileAnswer("save-file");
}

bool VirtualPlatform::startFreshCopy(QString& error)
{
    if (!freshCopyStarts) {
        error = QStringLiteral("the program could not be started");
        return false;
    }
    ++freshCopiesStarted;
    return true;
}

void VirtualPlatform::fail(const QString& message)
{
    // With no onFailure set, failures pass silently.
    if (onFailure) onFailure(message);
}

}  // namespace bp
