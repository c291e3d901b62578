#pragma once
// The desktop for tests: virtual milliseconds that only pass when a test says
// so, modal dialogs run by scripts, message boxes and file dialogs answered
// from queues. Anything nobody expected is reported through onFailure.

#include "platform/platform.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace bp {

class VirtualPlatform final : public Platform {
public:
    VirtualPlatform();
    ~VirtualPlatform() override;

    // --- time
    std::unique_ptr<TimerBackend> createTimer(std::function<void()> fire) override;
    // Lets `ms` pass, firing every due timer in time order. Re-entrant: a
    // handler (or a modal script) may advance time further; the outer call
    // then goes on from wherever the inner one left the clock.
    void advance(long long ms);
    long long now() const { return now_; }

    // --- modal dialogs, by objectName: each showing takes the next script
    // queued for that name, else the standing one; none is a failure.
    using ModalScript = std::function<void(QDialog&)>;
    void expectModal(const QString& objectName, ModalScript script);
    void onEveryModal(const QString& objectName, ModalScript script);
    QStringList modalsShown;  // objectNames in order of showing

    // --- message boxes
    void answerMessageBox(MessageResult answer) { messageAnswers_.push_back(answer); }
    QStringList messageBoxesShown;  // their texts
    // --- file dialogs ("" answers as a cancel)
    void answerFileDialog(const QString& path) { fileAnswers_.push_back(path); }
    // --- cursor, fresh copy, beep
    QPoint cursor;
    bool freshCopyStarts = true;
    int freshCopiesStarted = 0;
    int beeps = 0;
    bool programEnded = false;

    std::function<void(const QString&)> onFailure;

    // Answers for whatever nothing above expects (a player who does random
    // things); unset, the unexpected stays a failure.
    ModalScript anyModal;
    std::function<MessageResult(const QString& text)> anyMessageBox;
    std::function<QString()> anyFileDialog;

    MessageResult messageBox(QWidget* parent, const QString& text, const QString& caption,
                             MessageButtons buttons) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QPoint cursorPos() const override { return cursor; }
    bool startFreshCopy(QString& error) override;
    void beep() override { ++beeps; }
    void endProgram() override { programEnded = true; }

protected:
    void showModal(QDialog& dialog) override;
    void waitUntilHidden(QDialog& dialog) override;

private:
    struct VirtualTimer;
    friend class VirtualTimerBackend;
    void fail(const QString& message);
    QString nextFileAnswer(const char* what);

    long long now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<VirtualTimer*> timers_;
    std::map<QString, std::deque<ModalScript>> queuedScripts_;
    std::map<QString, ModalScript> standingScripts_;
    std::deque<MessageResult> messageAnswers_;
    std::deque<QString> fileAnswers_;
};

}  // namespace bp
