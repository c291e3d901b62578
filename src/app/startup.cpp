#include "app/startup.h"

#include "app/platform_choice.h"
#include "media/late_media.h"
#include "media/sdl_media.h"
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "screens/welcome.h"
#include "widgets/image.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <malloc.h>
#include <thread>

namespace bp {

namespace {

// Shows the name entry and lets the window system draw it before anything
// else is built. Only window-system events run meanwhile: a key pressed this
// early waits until the game is complete.
void showFirstWindow(TForm1& main)
{
    main.show();
    main.Edit1->setFocus();
    QWindow* window = main.windowHandle();
    QElapsedTimer waited;
    waited.start();
    // Painted and sent when its first expose is handled; a second pass sends it.
    while (window && !window->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The pictures a game start shows (the main window's logo, the welcome's) are
// decoded on workers, and the texts of both screens drawn once off-screen, while
// the player types a name: pressing "Ввести" then waits for neither.
void prepareGameStart(Game& g)
{
    g.form1->Logo->prepare();
    g.form18->Image1->prepare();
    QTimer::singleShot(100, g.form1, [&g] {
        QImage scratch;
        const auto children = g.form1->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : children) {
            if (w == static_cast<QWidget*>(g.form1->Panel1) || w == static_cast<QWidget*>(g.form1->Logo)) continue;
            scratch = QImage(w->size(), QImage::Format_ARGB32_Premultiplied);
            w->render(&scratch);
        }
        scratch = QImage(g.form18->size(), QImage::Format_ARGB32_Premultiplied);
        g.form18->render(&scratch, QPoint(), QRegion(), QWidget::DrawChildren);
    });
}

// The program's icon, read from the resources whenever a window asks for it
// (once, when the window is made) and never kept: held all game long, the
// 256-pixel picture would cost more memory than all the game's labels. Read
// as the PNG it is: left to find a reader by itself, Qt would first load
// every picture plugin it has, to ask each whether it reads PNG.
class IconEngine final : public QIconEngine {
public:
    explicit IconEngine(QList<int> sizes) : sizes_(std::move(sizes)) {}
    QIconEngine* clone() const override { return new IconEngine(sizes_); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int s : sizes_) sizes << QSize(s, s);
        return sizes;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest stored size that is large enough, else the largest.
        int stored = sizes_.last();
        for (int s : sizes_)
            if (s >= size.width() && s >= size.height()) {
                stored = s;
                break;
            }
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/io.github.bitoplav.bitoplav.png").arg(stored), "png");
        reader.setAutoDetectImageFormat(false);
        if (size != QSize(stored, stored)) reader.setScaledSize(size);
        return QPixmap::fromImage(reader.read());
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    QList<int> sizes_;  // ascending
};

}  // namespace

void preparePlatform()
{
    // One heap for every thread: Qt's picture workers, the sound's and the
    // synthesiser's loader each left a heap of their own behind, mostly
    // free (half a megabyte in all), and none of them allocates often
    // enough for one heap to slow another down.
    mallopt(M_ARENA_MAX, 1);
    choosePlatform();
    // On X11, Qt hands each repaint to the server in shared memory and then
    // waits for the server's note that it is done: two more wake-ups of the
    // program for every tick of the clock. The few changed pixels of a tick
    // travel as cheaply through the connection itself. (A choice made
    // outside stands.)
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

std::unique_ptr<Game> startProgram(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Битоплав"));
    // Window captions are the game's own: no " — Битоплав" appended by the desktop.
    QGuiApplication::setApplicationDisplayName(QString());
    // The menu entry's name: the desktop matches the window to it (its icon, its launcher).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bitoplav.bitoplav"));
    // The window's own icon too, for desktops that read it from the window:
    // the size of a title bar's before the first window, the large one after it.
    QApplication::setWindowIcon(QIcon(new IconEngine({64})));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Qt keeps the helper threads of its picture work (decoding, scaling,
    // converting at start-up) for 30 s after their last job; then nothing
    // needs them for minutes.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    installFontSubstitutions();
    if (!installQtTranslations(app))
        std::fputs("Битоплав: русские тексты Qt не найдены (пакет qt6-translations-l10n), кнопки будут по-английски\n",
                   stderr);

    // The sound is opened once the first window is out, its libraries loaded
    // on a worker while the other screens are built; the intro's effect,
    // asked for by then, plays at that moment.
    auto late = std::make_unique<LateMedia>();
    LateMedia& media = *late;
    std::thread soundLibraries;
    auto game = std::make_unique<Game>(std::make_unique<QtPlatform>(), std::move(late), [&](Game& g) {
        showFirstWindow(*g.form1);
        soundLibraries = std::thread([] { loadSoundLibraries(); });
    });
    if (soundLibraries.joinable()) soundLibraries.join();
    media.attach(openAudio());
    prepareGameStart(*game);
    QApplication::setWindowIcon(QIcon(new IconEngine({64, 256})));
    return game;
}

}  // namespace bp
