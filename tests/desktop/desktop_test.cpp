// The dialogs under a real desktop: closes, minimises and maximises come from
// the window system, as a player's do (see desktop.h).
#include "desktop/desktop.h"

#include "screens/budget.h"
#include "screens/entertainment.h"
#include "screens/game_info.h"
#include "screens/hacker_hub.h"
#include "screens/hardware_shop.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "screens/welcome.h"
#include "testkit/qstring_printer.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace bp::desktop {
namespace {

// Started as its session starts programs, the game takes the window system
// on which its windows come out right there: X11 on an X11 desktop and under
// GNOME's mutter (through Xwayland), Wayland elsewhere in a Wayland session.
TEST_F(Desktop, TheGameIsOnTheWindowSystemItsSessionCallsFor)
{
    const QString expected = qEnvironmentVariable("BITOPLAV_EXPECT_PLATFORM");
    ASSERT_FALSE(expected.isEmpty()) << "the run names no window system to expect";
    EXPECT_EQ(QGuiApplication::platformName(), expected) << str(desktopName());
}

// A window lies whole on the screen, its title bar included.
void expectWholeOnScreen(QWidget& w)
{
    if (placesWindowsAnywhere()) return;
    const QRect screen = QGuiApplication::primaryScreen()->geometry(), at = onScreen(w);
    EXPECT_TRUE(screen.contains(at)) << str(w.objectName()) << " lies at " << at.x() << "," << at.y() << " "
                                     << at.width() << "x" << at.height();
}

// A dialog appears centred on the screen, as the game places it where it
// can (X11), or over the main window, where the desktop places it (kwin
// under Wayland). In the corner it would be hundreds of pixels off.
void expectCentredOver(QWidget& dialog, QWidget& main)
{
    if (placesWindowsAnywhere()) return;
    const QPoint centre = onScreen(dialog).center();
    const QPoint offMain = centre - onScreen(main).center();
    const QPoint offScreen = centre - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::min(offMain.manhattanLength(), offScreen.manhattanLength()), 4)
        << str(dialog.objectName()) << " is off the main window's centre by " << offMain.x() << "," << offMain.y()
        << " and off the screen's by " << offScreen.x() << "," << offScreen.y();
}

// The name entry, the welcome and the main window, with the player's keys:
// the clock waits for the welcome to close and runs from then on, under any
// dialog that does not stop it and while the window is minimised. Each is
// whole on the screen, the welcome and the shop over the main window.
TEST_F(Desktop, AGameStartsFromTheKeyboardAndItsClockRuns)
{
    TForm1& main = *game.form1;
    EXPECT_EQ(titleButtons(main), (TitleButtons{true, false, true}));
    expectWholeOnScreen(main);
    screenshot(QStringLiteral("name_entry"));
    activate(main);
    main.Edit1->setFocus();
    type(QStringLiteral("Vasya"));
    ASSERT_TRUE(waitFor([&] { return main.Edit1->text() == QStringLiteral("Vasya"); }));

    // The welcome's checks run inside its modal run, from a timer that waits for it.
    bool welcomed = false;
    TForm18& welcome = *game.form18;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &main, [&] {
        if (!welcome.windowHandle() || !welcome.windowHandle()->isExposed()) return;
        poll.stop();
        pump(200);
        welcomed = true;
        EXPECT_EQ(titleButtons(welcome), (TitleButtons{false, false, true}));
        EXPECT_FALSE(main.Timer1->Enabled());
        expectWholeOnScreen(welcome);
        expectCentredOver(welcome, main);
        screenshot(QStringLiteral("welcome"));
        activate(welcome);
        key(QStringLiteral("Escape"));  // the welcome's cancel button, "Okey"
        EXPECT_TRUE(waitFor([&] { return !welcome.isVisible(); }));
    });
    poll.start(20);
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return welcomed && !welcome.isVisible(); }));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Битоплав Vasya"));
    ASSERT_TRUE(main.Timer1->Enabled());
    ASSERT_TRUE(waitFor([&] { return main.width() == 572 - kOuterFrameWidth; }));
    pump(300);  // placed anew at its new size
    expectWholeOnScreen(main);
    screenshot(QStringLiteral("main_window"));

    // The shop, the first screen a player opens.
    TForm3& shop = *game.form3;
    runModal(shop, [&] {
        expectWholeOnScreen(shop);
        expectCentredOver(shop, main);
        screenshot(QStringLiteral("shop"));
        shop.Button1->click();  // "Вернуться"
    });

    // The about box leaves the clock running.
    const QString hour = main.Panel7->Caption();
    QDialog& about = *game.screen(Form::About);
    runModal(about, [&] {
        EXPECT_TRUE(waitFor([&] { return main.Panel7->Caption() != hour; }, 3000)) << "the clock stood still";
        about.hide();
    });

    // Minimised by its title bar's minimise box or the window manager, the window keeps its clock.
    ASSERT_TRUE(minimiseFromDesktop(main));
    const QString minimisedAt = main.Panel7->Caption();
    EXPECT_TRUE(waitFor([&] { return main.Panel7->Caption() != minimisedAt; }, 3000)) << "the clock stopped";
    EXPECT_TRUE(main.Timer1->Enabled());
}

// The title bar moves its window, the game's own as well as a window
// manager's, and the window stays where the player put it.
TEST_F(Desktop, AWindowIsDraggedByItsTitleBar)
{
    TForm1& main = *game.form1;
    const QRect before = onScreen(main);
    const QPoint by(-80, 60);
    dragByTitleBar(main, by);
    QRect after;
    EXPECT_TRUE(waitFor([&] { return (after = onScreen(main)).topLeft() == before.topLeft() + by; }, 3000))
        << "from " << before.x() << "," << before.y() << " to " << after.x() << "," << after.y();
}

// The paddle follows the pointer's movement over the game.
TEST_F(Desktop, ThePaddleFollowsThePointer)
{
    game.state.Money = 100;
    TForm5& fun = *game.form5;
    runModal(fun, [&] {
        pointerTo(fun, QPoint(300, 130));
        fun.Button3->click();  // "Игра арканоид - 30$"
        ASSERT_TRUE(fun.Timer2->Enabled());
        screenshot(QStringLiteral("bat_and_ball"));
        // The first game starts with a jump by the pointer's whole x: let it settle at the right.
        ASSERT_TRUE(waitFor([&] { return fun.Panel2->x() == 200 - fun.Panel2->width(); }, 2000)) << fun.Panel2->x();
        const int start = fun.Panel2->x();
        for (int x = 300; x >= 200; x -= 10) {
            pointerTo(fun, QPoint(x, 130));
            pump(60);
        }
        EXPECT_TRUE(waitFor([&] { return fun.Panel2->x() <= start - 90; }, 1000))
            << "the paddle stood at " << fun.Panel2->x() << ", from " << start;
        fun.Timer2->setEnabled(false);
        fun.Panel1->hide();
        fun.Button4->setEnabled(true);
        fun.Button4->click();  // "Вернуться"
    });
}

TEST_F(Desktop, AltF4LeavesADialogWithoutACloseBoxOpen)
{
    // The promotion stops the clock; closing it behind its button's back would freeze the game.
    runModal(*game.form17, [&] {
        // It asks for a bare title bar: nothing to close, minimise or maximise
        // (openbox draws its buttons anyway).
        EXPECT_EQ(titleButtons(*game.form17), kBare);
        EXPECT_FALSE(game.form1->Timer1->Enabled());
        closeFromDesktop(*game.form17);
        EXPECT_TRUE(game.form17->isVisible());
        game.form17->Button1->click();  // "Продолжить"
    });
    EXPECT_TRUE(game.form1->Timer1->Enabled());

    // The information card is left only by a click.
    QDialog& card = *game.screen(Form::GameInfo);
    runModal(card, [&] {
        closeFromDesktop(card);
        EXPECT_TRUE(card.isVisible());
        static_cast<TForm14&>(card).FormClick();
    });
}

TEST_F(Desktop, TheHackerHubIsLeftOnlyThroughVernutsya)
{
    TForm10& hub = *game.form10;
    runModal(hub, [&] {
        EXPECT_EQ(titleButtons(hub), kBare);
        hub.Button3->click();  // the exchange: "Назад" takes the place of "Вернуться"
        closeFromDesktop(hub);
        EXPECT_TRUE(hub.isVisible());
        EXPECT_FALSE(hub.Panel4->isHidden());
        hub.Button1->click();
        EXPECT_TRUE(hub.isVisible());
        closeFromDesktop(hub);
        EXPECT_TRUE(hub.isVisible());
        hub.Button1->click();  // "Вернуться"
        EXPECT_FALSE(hub.isVisible());
    });
}

TEST_F(Desktop, AltF4ClosesADialogWithACloseBoxAndPaysTheBudget)
{
    QDialog& about = *game.screen(Form::About);
    runModal(about, [&] {
        closeFromDesktop(about);
        EXPECT_FALSE(about.isVisible());
    });

    // The budget has no close box, but closing it is paying, whichever way it closes.
    game.state.Money = 250;
    runModal(*game.form8, [&] {
        closeFromDesktop(*game.form8);
        EXPECT_FALSE(game.form8->isVisible());
    });
    EXPECT_EQ(game.state.Money, 238);
}

TEST_F(Desktop, AltF4WaitsForAnInstallationAndLeavesAScanRunning)
{
    GameState& s = game.state;
    s.Computer = QStringLiteral("Pentium 100");
    s.Memory = QStringLiteral("8Mb");
    s.HDD = QStringLiteral("2.1Gb");
    s.Anti_Virus = QStringLiteral("1.1.1998");
    TForm4& software = *game.form4;
    runModal(software, [&] {
        software.Button1->click();  // "Windows 95": the progress holds the dialog
        closeFromDesktop(software);
        EXPECT_TRUE(software.isVisible());
        for (int wait = 0; wait < 100 && software.Timer1->Enabled(); ++wait) pump(100);
        ASSERT_FALSE(software.Timer1->Enabled());
        s.HDD = kNone;               // a disk the scan does not know: it runs until "Выйти"
        software.Button11->click();  // "Антивирус"
        closeFromDesktop(software);
        EXPECT_FALSE(software.isVisible());
    });
    EXPECT_EQ(s.Systema, QStringLiteral("Windows 95"));
    EXPECT_FALSE(software.Panel1->isHidden());
    EXPECT_TRUE(software.Timer2->Enabled());
    EXPECT_TRUE(game.form1->antivirusScanShowing());
}

TEST_F(Desktop, AltF4OnTheVirusAttackIsTheCheat)
{
    GameState& s = game.state;
    s.Soft = 6;
    s.VirusActive = 1;
    TForm9& virus = *game.form9;
    runModal(virus, [&] {
        EXPECT_EQ(titleButtons(virus), kBare);
        closeFromDesktop(virus);
        EXPECT_FALSE(virus.isVisible());
    });
    EXPECT_EQ(s.Soft, 0);
    EXPECT_EQ(game.form1->Lab_Soft->Caption(), kNone);
    EXPECT_EQ(game.form1->Lab_Mes1->Caption(), QStringLiteral("Так! Схитрить пытался ? :)"));
    EXPECT_EQ(game.form1->Lab_Mes2->Caption(), QStringLiteral("Вирус пожрал 6Mb софта"));
    EXPECT_EQ(s.VirusActive, 1);  // closed before a choice: the attack never ends
}

TEST_F(Desktop, AltF4LeavesTheTerminalOpenAndItsTimersRunningUntilSmytsya)
{
    // A break-in is left only by "Смыться", which also settles the professional tasks.
    game.hacker.ProTask2 = 1;
    TForm11& terminal = *game.form11;
    runModal(terminal, [&] {
        EXPECT_EQ(titleButtons(terminal), kBare);
        closeFromDesktop(terminal);
        EXPECT_TRUE(terminal.isVisible());
        EXPECT_TRUE(terminal.Timer2->Enabled());
        terminal.Button1->click();  // "Смыться"
    });
    EXPECT_FALSE(terminal.Timer1->Enabled());
    EXPECT_FALSE(terminal.Timer2->Enabled());
    EXPECT_EQ(game.hacker.ProTask2, 0);
}

TEST_F(Desktop, MinimisingADialogKeepsItsModalRun)
{
    // The check runs from a timer of its own: had minimising ended the modal
    // run, runModal would have returned before it.
    if (onWayland()) GTEST_SKIP() << "a bare title bar has no minimise box, and weston no minimise key";
    game.state.Money = 250;
    bool checked = false, refused = false;
    QDialog& budget = *game.form8;
    QTimer::singleShot(0, &budget, [&] {
        waitFor([&budget] { return budget.windowHandle() && budget.windowHandle()->isExposed(); });
        if (!minimiseFromDesktop(budget)) {
            // A window manager that honours the bare title bar (mutter) offers no minimise.
            refused = true;
            checked = true;
            game.form8->Button1->click();
            return;
        }
        QTimer::singleShot(500, &budget, [&] {
            checked = true;
            EXPECT_TRUE(budget.isMinimized());
            EXPECT_EQ(game.state.Money, 250) << "nothing paid yet";
            EXPECT_FALSE(game.form1->Timer1->Enabled());
            activate(budget);  // back from the task bar
            EXPECT_TRUE(budget.isVisible());
            EXPECT_FALSE(budget.isMinimized());
            game.form8->Button1->click();  // "Заплатить"
        });
    });
    game.platform.runModal(budget);
    EXPECT_TRUE(checked) << "minimising ended the budget's modal run";
    waitFor([&] { return checked; });  // let a check that came too late run out
    budget.hide();
    EXPECT_EQ(game.state.Money, 238);
    if (refused) GTEST_SKIP() << str(desktopName()) << " does not minimise a dialog that asks for no minimise box";
}

TEST_F(Desktop, TheFixedWindowsCannotBeMaximised)
{
    // The main window offers its system menu's close and minimise, no maximise.
    EXPECT_EQ(titleButtons(*game.form1), (TitleButtons{true, false, true}));
    const QSize before = game.form1->size();
    maximiseFromDesktop(*game.form1);
    EXPECT_EQ(game.form1->size(), before);
    EXPECT_FALSE(game.form1->isMaximized());

    runModal(*game.form8, [&] {
        EXPECT_EQ(titleButtons(*game.form8), kBare);
        const QSize dialogBefore = game.form8->size();
        maximiseFromDesktop(*game.form8);
        EXPECT_EQ(game.form8->size(), dialogBefore);
        EXPECT_FALSE(game.form8->isMaximized());
        game.form8->Button1->click();
    });
}

// The real file dialogs: each opens in the folder it is given with the name it
// proposes, a save goes over an existing file without asking, and the open
// dialog takes a name that does not exist (the load then reports it).
TEST_F(Desktop, TheFileDialogsStartWhereAskedAndNeitherAsksNorInsists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("game.sav"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QString startedIn, proposed, typeBox;
    bool asked = false;
    // Picks `file` in the dialog that is up, as a player's typing and Enter would.
    const auto choose = [&](const QString& file) {
        QTimer::singleShot(0, [&, file] {
            ASSERT_TRUE(waitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            startedIn = d->directory().absolutePath();
            proposed = d->selectedFiles().value(0);
            const auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            typeBox = types ? types->currentText() : QStringLiteral("(no type box)");
            // A question about overwriting would stop accept() until answered: answer it, and note it.
            QTimer::singleShot(500, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = true;
                    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
                }
            });
            d->selectFile(file);
            static_cast<QDialog*>(d)->accept();  // as Enter does
        });
    };
    const QString filter = QStringLiteral("Файл игры Битоплав (*.sav)");

    choose(existing);
    const QString saved = game.platform.saveFileName(
        game.form1, {QStringLiteral("Сохранить игру"), filter, QStringLiteral("bitoplav"), dir.path()});
    EXPECT_EQ(saved, existing);
    EXPECT_FALSE(asked) << "the save dialog asked before overwriting";
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
    EXPECT_EQ(proposed, QDir(dir.path()).absoluteFilePath(QStringLiteral("bitoplav")));

    const QString missing = dir.filePath(QStringLiteral("missing.sav"));
    choose(missing);
    const QString opened =
        game.platform.openFileName(game.form1, {QStringLiteral("Загрузить игру"), filter, QString(), dir.path()});
    EXPECT_EQ(opened, missing);
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
    EXPECT_EQ(typeBox, QStringLiteral("Файл игры Битоплав")) << "the type box shows the description alone";

    // The dialogs leave no history behind: the game writes nothing but its saves.
    const QStringList left = QDir(configHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << str(left.join(QLatin1Char(' ')));
}

}  // namespace
}  // namespace bp::desktop
