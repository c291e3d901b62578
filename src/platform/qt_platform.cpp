#include "platform/qt_platform.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <malloc.h>
#include <memory>
#include <vector>

namespace bp {

namespace {

class QtTimerBackend;

// Timers of one interval tick together where they can, on one beat: one
// precise QTimer whose every tick posts the handler of each timer on it, so
// that they wake the program once, at one instant. (Two QTimers of one
// interval started apart fall due a fraction of a millisecond apart, and the
// event loop, which sleeps in whole milliseconds, then often wakes for each.)
// The screens' timers are started one after another as start-up builds
// them, however long that takes on a busy machine: the jobs and virus
// screens' 700 ms timers, running all game long, share a beat from there. A
// timer started away from every beat of its interval begins one of its own.
struct Beat {
    explicit Beat(int intervalMs) : interval(intervalMs)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.start(intervalMs);
    }
    // A timer was put on it: until the event loop next runs, timers started
    // are started one after another with it.
    void joined()
    {
        joinedInThisRun = true;
        QMetaObject::invokeMethod(
            &timer, [this] { joinedInThisRun = false; }, Qt::QueuedConnection);
    }
    const int interval;
    QTimer timer;
    bool joinedInThisRun = false;
    std::vector<QtTimerBackend*> members;
};

class Beats {
public:
    // Puts `timer`, starting now, on a beat of its interval.
    void join(QtTimerBackend* timer, int intervalMs);
    void leave(QtTimerBackend* timer);

private:
    std::vector<std::unique_ptr<Beat>> beats_;
};

Beats& beats()
{
    static Beats* const b = new Beats;  // outlives every timer, however late it goes
    return *b;
}

// QTimer refuses to re-enter a timer whose handler is still running (Qt guards
// timer events against recursion). The game's clock must keep ticking under a
// dialog its own tick opened, so each tick only posts the handler as a
// queued call: posted calls are delivered inside nested event loops too.
class QtTimerBackend final : public TimerBackend {
public:
    explicit QtTimerBackend(std::function<void()> fire) : fire_(std::move(fire)) {}
    ~QtTimerBackend() override { beats().leave(this); }
    void start(int intervalMs) override
    {
        ++generation_;
        beats().leave(this);
        beats().join(this, intervalMs);
    }
    void stop() override
    {
        ++generation_;
        beats().leave(this);
    }
    // A tick of its beat.
    void post()
    {
        const unsigned generation = generation_;
        QMetaObject::invokeMethod(
            &context_,
            [this, generation] {
                if (generation == generation_) fire_();
            },
            Qt::QueuedConnection);
    }

private:
    std::function<void()> fire_;
    QObject context_;  // its posted calls die with it
    unsigned generation_ = 0;
};

void Beats::join(QtTimerBackend* timer, int intervalMs)
{
    for (const std::unique_ptr<Beat>& beat : beats_) {
        if (beat->interval != intervalMs) continue;
        const int sinceTick = intervalMs - std::max(0, beat->timer.remainingTime());
        if (!sharesBeat(intervalMs, sinceTick, beat->joinedInThisRun)) continue;
        beat->members.push_back(timer);
        beat->joined();
        return;
    }
    auto beat = std::make_unique<Beat>(intervalMs);
    QObject::connect(&beat->timer, &QTimer::timeout, &beat->timer, [b = beat.get()] {
        for (QtTimerBackend* member : b->members) member->post();
    });
    beat->members.push_back(timer);
    beat->joined();
    beats_.push_back(std::move(beat));
}

void Beats::leave(QtTimerBackend* timer)
{
    for (auto it = beats_.begin(); it != beats_.end(); ++it) {
        std::vector<QtTimerBackend*>& members = (*it)->members;
        const auto found = std::find(members.begin(), members.end(), timer);
        if (found == members.end()) continue;
        members.erase(found);
        if (members.empty()) beats_.erase(it);  // its QTimer stops with it
        return;
    }
}

// Ends a local event loop when the watched dialog is hidden. A minimised
// window gets a hide event from the window system too, but it is still open:
// only a hide of our own (the dialog's hidden flag set) ends the modal run.
class HideWatcher final : public QObject {
public:
    HideWatcher(QDialog& dialog, QEventLoop& loop) : loop_(loop) { dialog.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// The dialog's start: the folder, with the proposed name in it when there is one.
QString startPath(const FileDialogRequest& request)
{
    if (request.directory.isEmpty()) return request.defaultName;
    if (request.defaultName.isEmpty()) return request.directory;
    return QDir(request.directory).filePath(request.defaultName);
}

// The game writes and reads nothing but its saves (the folder used last is
// remembered for the run only). Qt's file dialog, though, keeps its history
// in the user's QtProject.conf and writes it on every close, with no option
// to stop it; so the settings files are placed where nothing can be created,
// not even by root, and the dialog neither reads nor leaves any.
void keepNoSettings()
{
    static const bool kept = [] {
        const QString nowhere = QStringLiteral("/dev/null/bitoplav-keeps-no-settings");
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
                QSettings::setPath(format, scope, nowhere);
        return true;
    }();
    (void)kept;
}

// Qt's own file dialog opens narrow and sizes its detail columns for short
// English texts, so a save's size, type and date came out cut ("561…tes",
// "Bit…ame"). The detail columns now take the width of what they show, the
// name takes the rest, and the dialog opens wide enough for a name of some
// forty letters beside them. (A desktop's own dialog, where Qt uses one, has
// no such view and sizes itself.)
void fitColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (!view) return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The letters of the sidebar, a name, a size ("1023 bytes"), a type
    // ("Bitoplav saved game") and a date with its time, with their margins.
    const int width = view->fontMetrics().averageCharWidth() * 125;
    const QSize room = dialog.screen()->availableSize() * 9 / 10;
    const QSize least = dialog.sizeHint();
    dialog.resize(std::max(least.width(), std::min(width, room.width())),
                  std::max(least.height(), std::min(width * 3 / 5, room.height())));
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    keepNoSettings();
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    fitColumns(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The type box shows the description alone, without the pattern.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!request.defaultName.isEmpty()) dialog.selectFile(startPath(request));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

std::unique_ptr<TimerBackend> QtPlatform::createTimer(std::function<void()> fire)
{
    return std::make_unique<QtTimerBackend>(std::move(fire));
}

void QtPlatform::showModal(QDialog& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void QtPlatform::waitUntilHidden(QDialog& dialog)
{
    QPointer<QDialog> guard(&dialog);
    QEventLoop loop;
    HideWatcher watcher(dialog, loop);
    loop.exec(QEventLoop::DialogExec);
    if (!guard) return;
    guard->removeEventFilter(&watcher);
    if (!guard->isHidden()) return;
    // A closed dialog would keep its window's picture of itself (its size in
    // memory, hundreds of kilobytes) until it is shown again, and drawn anew
    // then anyway: Qt makes it again at the dialog's size when it next draws.
    if (QBackingStore* store = guard->backingStore()) store->resize(QSize(1, 1));
    // And what it and its showing freed goes back to the system, not kept
    // in the heap's gaps (a fraction of a millisecond).
    malloc_trim(0);
}

MessageResult QtPlatform::messageBox(QWidget* parent, const QString& text, const QString& caption,
                                     MessageButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text,
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    parent);
    return box.exec() == QMessageBox::Cancel ? MessageResult::Cancel : MessageResult::Ok;
}

QString QtPlatform::openFileName(QWidget* parent, const FileDialogRequest& request)
{
    // The game's own open dialog neither insists that the file exist (the load reports it) ...
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtPlatform::saveFileName(QWidget* parent, const FileDialogRequest& request)
{
    // ... nor asks before a save replaces a file.
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

QPoint QtPlatform::cursorPos() const
{
    return QCursor::pos();
}

bool QtPlatform::startFreshCopy(QString& error)
{
    // Always this program's own executable, never a file of that name in the working directory.
    const QString program = QCoreApplication::applicationFilePath();
    qint64 pid = 0;
    if (QProcess::startDetached(program, {}, QString(), &pid)) return true;
    // The reason only: the main window says that the new game did not start.
    const QFileInfo file(program);
    const QString shown = QDir::toNativeSeparators(program);
    if (!file.exists())
        error = QStringLiteral("файла программы %1 больше нет").arg(shown);
    else if (!file.isExecutable())
        error = QStringLiteral("нет прав на запуск программы %1").arg(shown);
    else
        error = QStringLiteral("программа %1 не запускается").arg(shown);
    return false;
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::endProgram()
{
    QCoreApplication::quit();
}

}  // namespace bp
