/*
 * Plugs the running desktop into the Platform interface, so callers that hold a Platform reference
 * need not know whether this class or the scripted VirtualPlatform answers them.
 */
#pragma once
// The real desktop: Qt's event loop, dialogs and process start.

#include "platform/platform.h"

namespace bp {

class QtPlatform final : public Platform {
public:
    std::unique_ptr<TimerBackend> createTimer(std::function<void()> fire) override;
    MessageResult messageBox(QWidget* parent, const QString& text, const QString& caption,
                             MessageButtons buttons) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QPoint cursorPos() const override;
    bool startFreshCopy(QString& error) override;
    void beep() override;
    void endProgram() override;

protected:
    // Showing and waiting are separate hooks: the first puts the dialog up, the second waits.
    void showModal(QDialog& dialog) override;
    void waitUntilHidden(QDialog& dialog) override;
};

}  // namespace bp
