#pragma once
// What the desktop gives the game, behind one small interface: timers, modal
// dialogs, message boxes, file dialogs, the mouse cursor, starting a fresh copy
// of the program and the beep. QtPlatform is the real one; VirtualPlatform
// runs on virtual time with scripted answers, for tests.

#include "platform/timer.h"

#include <QPoint>
#include <QString>
#include <vector>

class QDialog;
class QWidget;

namespace bp {

// A dialog that wants to know when it is shown modally and when it is on top
// again after a dialog opened over it has closed. (Window-manager activation
// events are not used: they also fire on alt-tab and differ without a WM.)
class ModalHooks {
public:
    virtual ~ModalHooks() = default;
    virtual void modalShown() {}
    virtual void modalReactivated() {}
};

enum class MessageButtons { Ok, OkCancel };
enum class MessageResult { Ok, Cancel };

struct FileDialogRequest {
    QString caption;
    QString filter;       // e.g. "Битоплав (*.sav)"
    QString defaultName;  // file name proposed
    QString directory;    // the folder the dialog opens in
};

class Platform : public Scheduler {
public:
    ~Platform() override = default;

    // Shows `dialog` modally: its shown hook runs, then it runs until it is
    // closed or hidden; then the reactivated hook of the dialog now on top,
    // if that one is still visible and nothing else opened meanwhile.
    // Showing a dialog that is already open modally does nothing.
    int runModal(QDialog& dialog);
    // The stack is what is on the screen: a dialog leaves it the moment it is
    // hidden, although its run can return only once every dialog opened over
    // it has closed (a virus attack that ends itself under the shop that the
    // search opened over it; the search itself, hidden under the shop).
    QDialog* topModal() const { return stack_.empty() ? nullptr : stack_.back().dialog; }
    bool isModalOpen(const QDialog& dialog) const;
    // The dialogs open modally, the first one shown first.
    std::vector<QDialog*> modalStack() const;
    // Open, or hidden with its run still waiting to return.
    bool isModalRunning(const QDialog& dialog) const;

    virtual MessageResult messageBox(QWidget* parent, const QString& text, const QString& caption,
                                     MessageButtons buttons) = 0;
    // Empty when the player cancels.
    virtual QString openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QPoint cursorPos() const = 0;
    // Starts a fresh copy of this program's own executable; false and a reason on failure.
    virtual bool startFreshCopy(QString& error) = 0;
    virtual void beep() = 0;
    // The main window has closed: end the program (every event loop returns).
    virtual void endProgram() = 0;

protected:
    // Makes the dialog visible and modal.
    virtual void showModal(QDialog& dialog) = 0;
    // Returns once the dialog has been closed or hidden.
    virtual void waitUntilHidden(QDialog& dialog) = 0;

private:
    struct Run {
        QDialog* dialog;
        unsigned long long id;  // a hidden dialog may be shown again before its earlier run has returned
        // Hidden on top with nothing opened since: its return gives the focus back.
        bool uncovers = false;
    };
    friend class StackWatch;
    void hiddenDuringRun(unsigned long long id);

    std::vector<Run> stack_;
    std::vector<Run> returning_;  // hidden, their runs not yet returned
    unsigned long long nextRun_ = 0;
};

}  // namespace bp
