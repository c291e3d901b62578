#include "app/startup.h"

#include "media/sdl_media.h"
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "screens/welcome.h"
#include "widgets/image.h"
#include "widgets/panel.h"
#include "widgets/look.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTimer>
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
    // The pictures a game start shows (the main window's logo, the welcome's)
    // are decoded on workers meanwhile: pressing "Ввести" does not wait for them.
    Game* g = game.get();
    QTimer::singleShot(0, g->form1, [g] {
        g->form1->Logo->prepare();
        g->form18->Image1->prepare();
    });
    // Their texts are drawn once off-screen while the player types a name,
    // so the glyphs of their fonts are ready when the game screen first shows.
    QTimer::singleShot(100, g->form1, [g] {
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        for (QWidget* w : g->form1->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != static_cast<QWidget*>(g->form1->Panel1) && w != static_cast<QWidget*>(g->form1->Logo)) {
                scratch = QImage(w->size(), QImage::Format_ARGB32_Premultiplied);
                w->render(&scratch);
            }
        scratch = QImage(g->form18->size(), QImage::Format_ARGB32_Premultiplied);
        g->form18->render(&scratch, QPoint(), QRegion(), QWidget::DrawChildren);
    });
    return game;
}

}  // namespace bp
