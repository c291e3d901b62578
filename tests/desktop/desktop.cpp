#include "desktop/desktop.h"

#include "app/platform_choice.h"
#include "media/media.h"
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "platform/title_bar.h"
#include "screens/main_window.h"
#include "widgets/look.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <map>
#include <optional>
#include <ostream>

namespace bp::desktop {

std::string str(const QString& s)
{
    return s.toStdString();
}

void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    for (int waited = 0; !done() && waited < ms; waited += 20) pump(20);
    return done();
}

namespace {

void runIn(const QProcessEnvironment& environment, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(10'000)) << str(program);
    ASSERT_EQ(p.exitCode(), 0) << str(program) << " " << str(args.join(QLatin1Char(' '))) << ": "
                               << p.readAllStandardError().toStdString();
}

// The player's pointer and keys: xdotool on the seat's X server, whatever
// window system the game itself is on.
void onSeat(const QStringList& args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (qEnvironmentVariableIsSet("BITOPLAV_SEAT_DISPLAY"))
        environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("BITOPLAV_SEAT_DISPLAY"));
    runIn(environment, QStringLiteral("xdotool"), args);
}

}  // namespace

void run(const QString& program, const QStringList& args)
{
    runIn(QProcessEnvironment::systemEnvironment(), program, args);
}

bool onWayland()
{
    return drawsOwnTitleBars();
}

QString desktopName()
{
    return qEnvironmentVariable("BITOPLAV_DESKTOP", onWayland() ? QStringLiteral("weston") : QStringLiteral("openbox"));
}

namespace {

QString windowId(QWidget& w)
{
    return QString::number(w.winId());
}

TitleBar* titleBarOf(QWidget& w)
{
    return w.windowHandle() ? w.windowHandle()->findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Under Wayland a client never learns where its windows are. The pointer
// tells: it reports where it is inside a window, and the test knows where it
// put it on the screen.

// Where on the screen each window lies, once the pointer has found it.
std::map<const QWindow*, QPoint> origins;

void forget(const QWindow* window)
{
    origins.erase(window);
}

// Every pointer event, noted by window.
class PointerWatch final : public QObject {
public:
    struct Seen {
        QPoint local;  // in the top-level window's coordinates
        int count = 0;
    };
    std::map<const QWindow*, Seen> seen;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return false;
        if (event->type() == QEvent::Show) forget(window);  // placed anew
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return false;
        QPoint local = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        if (qobject_cast<TitleBar*>(window) && window->parent()) {
            local += window->position();  // the bar lies above its window
            window = window->parent();
        }
        Seen& s = seen[window];
        s.local = local;
        ++s.count;
        return false;
    }
};

PointerWatch& watch()
{
    static PointerWatch* w = [] {
        auto* p = new PointerWatch;
        qApp->installEventFilter(p);
        return p;
    }();
    return *w;
}

void warp(QPoint p)
{
    // The last step relative: mutter, nested, passes a jump of the pointer on
    // to its clients only once the pointer has moved by itself.
    onSeat({QStringLiteral("mousemove"), QString::number(p.x() - 1), QString::number(p.y()),
            QStringLiteral("mousemove_relative"), QStringLiteral("1"), QStringLiteral("0")});
}

// Puts the pointer at `screen` and waits a moment for `window` to report it; where it said it is.
std::optional<QPoint> probe(const QWindow* window, QPoint screen, int ms)
{
    const int before = watch().seen[window].count;
    warp(screen);
    if (!waitFor([&] { return watch().seen[window].count != before; }, ms)) return std::nullopt;
    return watch().seen[window].local;
}

// Whether `window` lies at `origin`. (A window that appears under the pointer
// reports where the pointer was before: a first guess can be wrong.)
bool confirm(const QWindow* window, QPoint origin, QSize size)
{
    // Two points, so that the pointer moves even if it was at the first already.
    for (const QPoint local :
         {QPoint(size.width() / 2, size.height() / 2), QPoint(size.width() / 3, size.height() / 3)}) {
        if (!QGuiApplication::primaryScreen()->geometry().contains(origin + local)) return false;
        const auto seen = probe(window, origin + local, 300);
        if (!seen || *seen != local) return false;
    }
    return true;
}

QPoint originOf(QWidget& w)
{
    const QWindow* window = w.windowHandle();
    const QSize size = w.size();
    if (auto known = origins.find(window); known != origins.end()) return known->second;
    // A sweep of the screen in steps smaller than the window, so one lands on it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int step = std::max(16, std::min(size.width(), size.height()) * 4 / 5);
    for (int y = step / 2; y < screen.height(); y += step)
        for (int x = step / 2; x < screen.width(); x += step) {
            const QPoint at(x, y);
            if (const auto seen = probe(window, at, 25)) {
                const QPoint origin = at - *seen;
                if (confirm(window, origin, size)) return origins[window] = origin;
            }
        }
    ADD_FAILURE() << "the pointer never found " << str(w.objectName());
    return {};
}

// The left button pressed at `from` on the screen, the pointer moved `by` in
// a few steps, the button let go; with `modifier` held (a key name), if any.
void dragOnSeat(QPoint from, QPoint by, const QString& modifier = {})
{
    const QString button = QStringLiteral("1");
    if (!modifier.isEmpty()) onSeat({QStringLiteral("keydown"), modifier});
    warp(from);
    pump(200);  // the compositor has the pointer there before the button goes down
    onSeat({QStringLiteral("mousedown"), button});
    pump(100);
    for (int step = 1; step <= 4; ++step) {
        warp(from + by * step / 4);
        pump(30);
    }
    onSeat({QStringLiteral("mouseup"), button});
    if (!modifier.isEmpty()) onSeat({QStringLiteral("keyup"), modifier});
    pump(100);
}

// Weston places a window where it likes and keeps its corner when it grows,
// so part of it may lie off the screen: the test moves it into view with
// weston's own Super and a drag on what shows of it.
void dragIntoView(QWidget& w)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint origin = originOf(w);
    const QRect whole(origin - QPoint(0, TitleBar::kHeight), w.size() + QSize(0, TitleBar::kHeight));
    QPoint by;
    if (whole.left() < screen.left())
        by.rx() = screen.left() - whole.left();
    else if (whole.right() > screen.right())
        by.rx() = screen.right() - whole.right();
    if (whole.top() < screen.top())
        by.ry() = screen.top() - whole.top();
    else if (whole.bottom() > screen.bottom())
        by.ry() = screen.bottom() - whole.bottom();
    if (by.isNull()) return;
    dragOnSeat(QRect(origin, w.size()).intersected(screen).center(), by, QStringLiteral("super"));
    forget(w.windowHandle());
}

}  // namespace

void pointerTo(QWidget& window, QPoint local)
{
    if (!onWayland()) {
        // An X11 client knows where its windows are; the seat's screen is the X server's.
        warp(window.mapToGlobal(local));
        return;
    }
    for (int tries = 0; tries < 3 && !QGuiApplication::primaryScreen()->geometry().contains(originOf(window) + local);
         ++tries)
        dragIntoView(window);
    warp(originOf(window) + local);
}

void clickAt(QWidget& window, QPoint local)
{
    pointerTo(window, local);
    onSeat({QStringLiteral("click"), QStringLiteral("1")});
}

void key(const QString& keys)
{
    onSeat({QStringLiteral("key"), keys});
}

void type(const QString& text)
{
    onSeat({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void activate(QWidget& w)
{
    if (onWayland()) {
        clickAt(w, QPoint(w.width() / 2, -TitleBar::kHeight / 2));  // the caption
    } else {
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), windowId(w)});
    }
    EXPECT_TRUE(waitFor([&w] { return QApplication::activeWindow() == &w; })) << str(w.objectName()) << " not active";
}

void closeFromDesktop(QWidget& w)
{
    if (onWayland()) {
        // The close box is the title bar's last button; without one, its place is caption.
        const TitleBar* bar = titleBarOf(w);
        ASSERT_TRUE(bar) << str(w.objectName()) << " has no title bar";
        const QRect box = bar->closeBox();
        const QPoint at = box.isEmpty() ? QPoint(w.width() - 10, TitleBar::kHeight / 2) : box.center();
        clickAt(w, at - QPoint(0, TitleBar::kHeight));
        // There, the bar is caption. A compositor closes any window too
        // (GNOME's Alt+F4; weston has no such key), and Qt's Wayland plugin
        // answers its xdg_toplevel.close so.
        if (box.isEmpty() && !waitFor([&w] { return !w.isVisible(); }, 300) && w.windowHandle())
            w.windowHandle()->close();
    } else {
        activate(w);
        key(QStringLiteral("alt+F4"));
        // A window manager that honours a missing close box (mutter) ignores
        // the key; a task bar's close still reaches the window.
        if (!waitFor([&w] { return !w.isVisible(); }, 300) && w.isVisible())
            run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), windowId(w)});
    }
    waitFor([&w] { return !w.isVisible(); }, 800);
}

bool minimiseFromDesktop(QWidget& w)
{
    // Under Wayland the state does not last (a compositor never tells a
    // client it is minimised, and Qt takes the next configure's state), so
    // the change itself is what tells.
    struct Watch final : QObject {
        bool minimised = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(watched)->isMinimized())
                minimised = true;
            return false;
        }
    } watch;
    w.installEventFilter(&watch);
    if (onWayland()) {
        forget(w.windowHandle());  // a compositor may have moved it while dialogs came and went
        const TitleBar* bar = titleBarOf(w);
        EXPECT_TRUE(bar && !bar->minimiseBox().isEmpty()) << str(w.objectName()) << " has no minimise box";
        if (bar) clickAt(w, bar->minimiseBox().center() - QPoint(0, TitleBar::kHeight));
    } else {
        run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), windowId(w)});
    }
    waitFor([&] { return watch.minimised; });
    w.removeEventFilter(&watch);
    return watch.minimised;
}

void dragByTitleBar(QWidget& w, QPoint by)
{
    // The middle of the caption: the game's bar under Wayland, the window manager's frame under X11.
    const int caption = onWayland() ? TitleBar::kHeight : w.windowHandle()->frameMargins().top();
    pointerTo(w, QPoint(w.width() / 2, -caption / 2));
    const QPoint from = onWayland() ? originOf(w) + QPoint(w.width() / 2, -caption / 2)
                                    : w.mapToGlobal(QPoint(w.width() / 2, -caption / 2));
    dragOnSeat(from, by);
    forget(w.windowHandle());
}

void maximiseFromDesktop(QWidget& w)
{
    if (onWayland()) {
        // A double click on the caption, as on a classic title bar. (Weston's
        // own Super+Shift+M maximises any window, fixed or not, and then ends
        // a client that keeps its size, Qt's decorations or ours.)
        pointerTo(w, QPoint(w.width() / 2, -TitleBar::kHeight / 2));
        onSeat({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
    } else {
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), windowId(w), QStringLiteral("-b"),
                                       QStringLiteral("add,maximized_vert,maximized_horz")});
    }
    pump(400);
}

QRect onScreen(QWidget& w)
{
    if (!onWayland()) {
        // Qt learns the frame when the window manager publishes it, some time after the window showed.
        waitFor([&w] { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); }, 2000);
        return w.frameGeometry();
    }
    return {originOf(w) - QPoint(0, TitleBar::kHeight), w.size() + QSize(0, TitleBar::kHeight)};
}

bool placesWindowsAnywhere()
{
    return desktopName() == QLatin1String("weston");
}

namespace {

QString xprop(QWidget& w, const QString& property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(w), property});
    p.waitForFinished(10'000);
    return QString::fromLatin1(p.readAllStandardOutput());
}

}  // namespace

TitleButtons titleButtons(QWidget& w)
{
    if (onWayland()) {
        const TitleBar* bar = titleBarOf(w);
        EXPECT_TRUE(bar) << str(w.objectName()) << " has no title bar";
        if (!bar) return {};
        // Qt's own decorations would add a maximise box, and a close box everywhere.
        return {!bar->minimiseBox().isEmpty(), false, !bar->closeBox().isEmpty(), bar->showsWholeCaption()};
    }
    // What the window asks for: "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0, 0x0, 0x0"
    // (flags, functions, decorations, ...).
    const QStringList fields = xprop(w, QStringLiteral("_MOTIF_WM_HINTS")).section(QLatin1Char('='), 1).split(u',');
    bool ok = false;
    const unsigned functions = fields.value(1).trimmed().toUInt(&ok, 16);
    EXPECT_TRUE(ok) << "no motif hints on " << str(w.objectName());
    constexpr unsigned kMwmMinimize = 0x08, kMwmMaximize = 0x10, kMwmClose = 0x20;
    // What the window manager offers (all, where it publishes nothing): a
    // button counts where both agree. (openbox draws its buttons anyway.)
    const QString actions = xprop(w, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    const bool published = actions.contains(u'=');
    const auto offers = [&](const char* action) { return !published || actions.contains(QLatin1String(action)); };
    return {(functions & kMwmMinimize) && offers("_NET_WM_ACTION_MINIMIZE"),
            (functions & kMwmMaximize) && offers("_NET_WM_ACTION_MAXIMIZE_"),
            (functions & kMwmClose) && offers("_NET_WM_ACTION_CLOSE")};
}

std::ostream& operator<<(std::ostream& os, const TitleButtons& b)
{
    return os << "{minimise " << b.minimise << ", maximise " << b.maximise << ", close " << b.close
              << (b.wholeCaption ? "" : ", the caption cut") << "}";
}

namespace {

// The seat's screen as the X server keeps it in its file (Xvfb -fbdir): an
// XWD image, its header big-endian 32-bit fields, then the window's name and
// a colour table, then the pixels.
QImage seatScreen()
{
    QFile file(qEnvironmentVariable("BITOPLAV_SEAT_FRAMEBUFFER"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray xwd = file.readAll();
    constexpr int kFields = 25;
    if (xwd.size() < kFields * 4) return {};
    const auto field = [&xwd](int i) { return qFromBigEndian<quint32>(xwd.constData() + 4 * i); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0,
                  bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;  // an XWDColor is 12 bytes
    if (!lsbFirst || bitsPerPixel != 32 || pixels + qint64(bytesPerLine) * height > xwd.size()) return {};
    return QImage(reinterpret_cast<const uchar*>(xwd.constData() + pixels), int(width), int(height),
                  qsizetype(bytesPerLine), QImage::Format_RGB32)
        .copy();
}

}  // namespace

void screenshot(const QString& name)
{
    pump(300);  // the last frame drawn
    const QDir folder(qEnvironmentVariable("BITOPLAV_DESKTOP_SHOTS", QStringLiteral(".")));
    const QString file = folder.filePath(desktopName() + QLatin1Char('_') + name + QStringLiteral(".png"));
    QFile::remove(file);
    const QImage screen = seatScreen();
    ASSERT_FALSE(screen.isNull()) << "no picture of the seat's screen";
    EXPECT_TRUE(screen.save(file)) << str(file);
}

QString configHome()
{
    static QTemporaryDir home;
    return home.path();
}

Desktop::Desktop() : game(std::make_unique<QtPlatform>(), std::make_unique<SilentMedia>())
{
    game.form1->show();
    waitFor([this] { return game.form1->windowHandle() && game.form1->windowHandle()->isExposed(); });
}

Desktop::~Desktop()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
}

void Desktop::runModal(QDialog& dialog, const std::function<void()>& inside)
{
    QTimer::singleShot(0, &dialog, [&dialog, inside] {
        // Mapped and decorated by the window manager.
        EXPECT_TRUE(waitFor([&dialog] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
        pump(100);
        inside();
        if (dialog.isVisible()) ADD_FAILURE() << "the test left " << str(dialog.objectName()) << " open";
        dialog.hide();
    });
    game.platform.runModal(dialog);
}

}  // namespace bp::desktop

int main(int argc, char** argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(bp::desktop::configHome()));
    bp::choosePlatform();  // as the game chooses
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    bp::installQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
