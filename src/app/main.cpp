// Start-up: the application title, the main window (its FormCreate gives the
// game its start values), every dialog screen once, then the event loop.
#include "media/sdl_media.h"
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/look.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QStyleFactory>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Битоплав"));
    // Window captions are the game's own: no " — Битоплав" appended by the desktop.
    QGuiApplication::setApplicationDisplayName(QString());
    // The menu entry's name: the desktop matches the window to it (its icon, its launcher).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bitoplav.bitoplav"));
    // The window's own icon too, for desktops that read it from the window (loaded when first drawn).
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/64x64/apps/io.github.bitoplav.bitoplav.png"));
    icon.addFile(QStringLiteral(":/icons/256x256/apps/io.github.bitoplav.bitoplav.png"));
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    if (!bp::installQtTranslations(app))
        std::fputs("Битоплав: русские тексты Qt не найдены (пакет qt6-translations-l10n), кнопки будут по-английски\n",
                   stderr);

    bp::Game game(std::make_unique<bp::QtPlatform>(), bp::openAudio());
    game.form1->show();
    game.form1->Edit1->setFocus();
    return app.exec();
}
