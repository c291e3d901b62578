#include "app/startup.h"

#include "media/sdl_media.h"
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/look.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <cstdio>

namespace bp {

std::unique_ptr<Game> startProgram(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Битоплав"));
    // Window captions are the game's own: no " — Битоплав" appended by the desktop.
    QGuiApplication::setApplicationDisplayName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("bitoplav"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutions();
    if (!installQtTranslations(app))
        std::fputs("Битоплав: русские тексты Qt не найдены (пакет qt6-translations-l10n), кнопки будут по-английски\n",
                   stderr);

    auto game = std::make_unique<Game>(std::make_unique<QtPlatform>(), openAudio());
    game->form1->show();
    game->form1->Edit1->setFocus();
    return game;
}

}  // namespace bp
