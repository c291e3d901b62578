#include "platform/qt_platform.h"

#include <QApplication>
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

namespace bp {

namespace {

// The screens' timers are started one after another as the program builds
// them, a few milliseconds apart: the jobs and virus screens' 700 ms timers
// would each wake the program for themselves, all game long. Started that
// close to the beat of a running timer of its interval, a timer takes that
// beat (a shift smaller than the time it takes to build a screen), and both
// are served in one wake-up.
constexpr int kShareBeatMs = 50;

class Beats {
public:
    // The first delay for `timer` starting now with `intervalMs`.
    int firstDelay(const void* timer, int intervalMs)
    {
        if (!clock_.isValid()) clock_.start();
        const qint64 now = clock_.elapsed();
        const auto beat = beats_.constFind(intervalMs);
        if (beat != beats_.constEnd() && beat->timer != timer) {
            const int share = std::min(kShareBeatMs, intervalMs / 10);
            const int delay = delayToSharedBeat(now, beat->start, intervalMs, share);
            if (delay != intervalMs || (now - beat->start) % intervalMs == 0) return delay;
        }
        beats_.insert(intervalMs, {timer, now});
        return intervalMs;
    }
    // `timer` stopped: its beat is no one's any more.
    void stopped(const void* timer)
    {
        for (auto it = beats_.begin(); it != beats_.end();) it = it->timer == timer ? beats_.erase(it) : std::next(it);
    }

private:
    struct Beat {
        const void* timer;
        qint64 start;
    };
    QElapsedTimer clock_;
    QHash<int, Beat> beats_;  // by interval: a running timer's start
};

Beats& beats()
{
    static Beats* const b = new Beats;  // outlives every timer, however late it goes
    return *b;
}

// QTimer refuses to re-enter a timer whose handler is still running (Qt guards
// timer events against recursion). The game's clock must keep ticking under a
// dialog its own tick opened, so each timeout only posts the handler as a
// queued call: posted calls are delivered inside nested event loops too.
class QtTimerBackend final : public TimerBackend {
public:
    explicit QtTimerBackend(std::function<void()> fire) : fire_(std::move(fire))
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { post(); });
        first_.setTimerType(Qt::PreciseTimer);
        first_.setSingleShot(true);
        QObject::connect(&first_, &QTimer::timeout, &timer_, [this] {
            timer_.start(interval_);
            post();
        });
    }
    void start(int intervalMs) override
    {
        ++generation_;
        first_.stop();
        beats().stopped(this);
        interval_ = intervalMs;
        const int delay = beats().firstDelay(this, intervalMs);
        if (delay == intervalMs) {
            timer_.start(intervalMs);
        } else {
            timer_.stop();
            first_.start(delay);  // then every interval from there
        }
    }
    ~QtTimerBackend() override { beats().stopped(this); }
    void stop() override
    {
        ++generation_;
        first_.stop();
        timer_.stop();
        beats().stopped(this);
    }

private:
    void post()
    {
        const unsigned generation = generation_;
        QMetaObject::invokeMethod(
            &timer_,
            [this, generation] {
                if (generation == generation_) fire_();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> fire_;
    QTimer timer_;
    QTimer first_;  // the first delay, when the timer shares another's beat
    int interval_ = 0;
    unsigned generation_ = 0;
};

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
    if (guard) guard->removeEventFilter(&watcher);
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
