#include "platform/platform.h"

#include <QDialog>
#include <QEvent>
#include <algorithm>

namespace bp {

// Tells the platform when the dialog of one run is hidden by the game. A
// minimised window gets a hide event from the window system too, but it is
// still open: only a hide of the game's own (the hidden flag set) counts.
class StackWatch final : public QObject {
public:
    StackWatch(Platform& platform, QDialog& dialog, unsigned long long id) : platform_(platform), id_(id)
    {
        dialog.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()) platform_.hiddenDuringRun(id_);
        return false;
    }

private:
    Platform& platform_;
    unsigned long long id_;
};

namespace {
template <class Runs>
auto findRun(Runs& runs, unsigned long long id)
{
    return std::find_if(runs.begin(), runs.end(), [id](const auto& r) { return r.id == id; });
}
}  // namespace

bool Platform::isModalOpen(const QDialog& dialog) const
{
    return std::any_of(stack_.begin(), stack_.end(), [&](const Run& r) { return r.dialog == &dialog; });
}

bool Platform::isModalRunning(const QDialog& dialog) const
{
    return isModalOpen(dialog) ||
           std::any_of(returning_.begin(), returning_.end(), [&](const Run& r) { return r.dialog == &dialog; });
}

std::vector<QDialog*> Platform::modalStack() const
{
    std::vector<QDialog*> dialogs;
    for (const Run& r : stack_) dialogs.push_back(r.dialog);
    return dialogs;
}

void Platform::hiddenDuringRun(unsigned long long id)
{
    const auto run = findRun(stack_, id);
    if (run == stack_.end()) return;
    Run hidden = *run;
    // Only the dialog on top uncovers another one as it goes.
    hidden.uncovers = run + 1 == stack_.end();
    stack_.erase(run);
    returning_.push_back(hidden);
}

int Platform::runModal(QDialog& dialog)
{
    if (isModalOpen(dialog)) return QDialog::Rejected;
    const unsigned long long id = nextRun_++;
    // A dialog opened over one that is on its way out: this one gives the focus back when it closes.
    for (Run& r : returning_) r.uncovers = false;
    stack_.push_back({&dialog, id});
    {
        StackWatch watch(*this, dialog, id);
        showModal(dialog);
        if (auto* hooks = dynamic_cast<ModalHooks*>(&dialog)) hooks->modalShown();
        // The shown hook may already have closed it.
        if (dialog.isVisible()) waitUntilHidden(dialog);
        dialog.removeEventFilter(&watch);
    }
    hiddenDuringRun(id);  // in case the hide went unseen
    bool uncovers = false;
    if (const auto run = findRun(returning_, id); run != returning_.end()) {
        uncovers = run->uncovers;
        returning_.erase(run);
    }
    // The dialog now on top gets the focus back, unless it has hidden itself
    // meanwhile (the offer search hides under the screen it opened).
    if (QDialog* top = topModal(); uncovers && top && top->isVisible())
        if (auto* hooks = dynamic_cast<ModalHooks*>(top)) hooks->modalReactivated();
    return dialog.result();
}

}  // namespace bp
