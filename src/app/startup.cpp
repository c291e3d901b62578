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
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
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

// The icon at one of its sizes. Read as the PNG it is: left to find a reader
// by itself, Qt would first load every picture plugin it has, to ask each
// whether it reads PNG.
QPixmap iconPixmap(int size)
{
    QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/io.github.bitoplav.bitoplav.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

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
    QIcon icon(iconPixmap(64));
    QApplication::setWindowIcon(icon);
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
    icon.addPixmap(iconPixmap(256));
    QApplication::setWindowIcon(icon);
    return game;
}

}  // namespace bp
