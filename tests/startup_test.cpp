// Start-up shows the name entry before it builds the game screen under it:
// the game screen must come out as if it had been built first, shown, under
// the name entry, with FormCreate's start values, and look the same.
#include "screens/game.h"
#include "screens/main_window.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

// What a player could tell apart: every control's visibility and place.
QStringList controls(TForm1& main)
{
    QStringList seen;
    for (const QWidget* w : main.centralWidget()->findChildren<QWidget*>()) {
        const QRect g = w->geometry();
        seen << QStringLiteral("%1 %2 %3,%4 %5x%6")
                    .arg(w->objectName(), w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height());
    }
    seen.sort();
    return seen;
}

struct Seen {
    QStringList entryControls, gameControls;
    QImage entry, game;
};

// The game with its main window shown where start-up shows it (before the
// game screen and the dialogs are built), or only once it is complete; what
// its window shows at the name entry and once a name is entered.
Seen play(bool shownFirst)
{
    ScriptedRandom random;
    RandomInstaller installer(random);
    auto platformOwner = std::make_unique<VirtualPlatform>();
    VirtualPlatform& platform = *platformOwner;
    auto show = [](Game& g) {
        g.form1->show();
        g.form1->Edit1->setFocus();
        QApplication::processEvents();
    };
    Game game(std::move(platformOwner), std::make_unique<RecordingMedia>(),
              shownFirst ? std::function<void(Game&)>(show) : std::function<void(Game&)>());
    if (!shownFirst) show(game);
    TForm1& main = *game.form1;

    Seen seen;
    seen.entryControls = controls(main);
    seen.entry = main.grab().toImage();
    // The name entry lies over the game screen.
    EXPECT_TRUE(main.Panel1->isAncestorOf(main.centralWidget()->childAt(150, 150)));
    EXPECT_EQ(main.Lab_Money->Caption(), QStringLiteral("250$"));
    EXPECT_EQ(main.Lab_Status->Caption(), QStringLiteral("Чайник"));

    platform.expectModal(QStringLiteral("Form18"), [](QDialog& d) { closeDialog(d); });
    main.Edit1->setText(QStringLiteral("Тест"));
    main.Button1->click();
    QApplication::processEvents();
    seen.gameControls = controls(main);
    seen.game = main.grab().toImage();
    return seen;
}

}  // namespace

TEST(StartUp, TheGameScreenBuiltUnderTheShownNameEntryIsAsIfBuiltFirst)
{
    const Seen early = play(true);
    const Seen late = play(false);
    EXPECT_EQ(early.entryControls, late.entryControls);
    EXPECT_TRUE(early.entryControls.contains(QStringLiteral("Panel4 shown 4,156 315x82")))
        << "built under a shown window, yet never shown";
    EXPECT_TRUE(early.entryControls.contains(QStringLiteral("Panel17 hidden 88,120 310x100")));
    EXPECT_EQ(early.entry, late.entry) << "the name entry looks different";
    EXPECT_EQ(early.gameControls, late.gameControls);
    EXPECT_EQ(early.game, late.game) << "the game screen looks different";
}

}  // namespace bp
