/*
 * Plays whole sessions of the main form through TestGame, which supplies the clock, the recorded
 * sounds and tunes, the stubbed platform and the game state. A test sets state fields, queues the
 * modal dialogs and message box answers it expects, then acts by click, key or clock advance and
 * checks captions, enabled controls, timers and state. Expectations have to be queued before the
 * action, because the dialog opens and closes inside that call. Hourly rules such as pay, budget,
 * promotion and bankruptcy run from the main clock, so a stopped Timer1 freezes them, and several
 * tests use that as their proof.
 */
#include "screens/main_window.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "screens/budget.h"
#include "screens/promotion.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

// The reference f points into t, so t has to stay declared first. Each test gets a fresh fixture;
// tests that loop over independent starts build their own TestGame per case instead, because
// entering the name can be done once per game.
class MainWindow : public ::testing::Test {
protected:
    TestGame t;
    TForm1& f = t.form1;

    // Entering the name plays sounds and starts the main tune. Clearing the records afterwards
    // lets a test compare the complete sound list with what its own actions caused. The current
    // tune survives the clearing; only the history is emptied.
    void startGame(const QString& name = QStringLiteral("Тест"))
    {
        t.enterName(name);
        t.media.clear();
    }
};

TEST_F(MainWindow, StartsOnTheNameEntryWithTheIntro)
{
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nerovox: The Computer Game!"));
    EXPECT_FALSE(f.Panel1->isHidden());
    // 305 x 365 outer: less the frame and the caption; the menu bar is inside.
    EXPECT_EQ(f.size(), QSize(305 - 8, 365 - 27));
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("intro.wav")});
    EXPECT_FALSE(f.Timer1->Enabled());
    // During the name entry these items are locked, while N11, the new game, stays open. The name
    // entry test checks the same six items for the opposite.
    for (QAction* a : {f.N2, f.N3, f.N15, f.N20, f.N21, f.N24})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(f.N11->isEnabled());
    EXPECT_EQ(f.Lab_Money->Caption(), QStringLiteral("250$"));
    EXPECT_EQ(f.Lab_Work->Caption(), QStringLiteral("Безработный  /0$ в день"));
    EXPECT_EQ(f.Lab_Soft->Caption(), QStringLiteral("Пока нет"));

    // The two advances pin the delay to the millisecond: nothing has started at 2999 ms, and the
    // tune is there at 3000 ms. Timer2 must then be off, or it would fire again.
    t.advance(2999);
    EXPECT_TRUE(t.media.tunesStarted.isEmpty());
    t.advance(1);
    EXPECT_EQ(t.media.currentTune(), QStringLiteral("Intro.mid"));
    EXPECT_FALSE(f.Timer2->Enabled());
}

TEST_F(MainWindow, NameEntrySetsNameAndCaption)
{
    struct Case {
        QString typed, name, caption;
    };
    // An empty entry becomes the default name, and typing that default gives the same reversed
    // caption. Other names are taken untrimmed: " Вася " keeps both blanks, so the caption has two
    // spaces in the middle and one at the end.
    for (const Case& c :
         {Case{"", "Анонимный", "Анонимный битоплав"}, Case{"Анонимный", "Анонимный", "Анонимный битоплав"},
          Case{" Вася ", " Вася ", "Битоплав  Вася "}}) {
        TestGame g;
        g.enterName(c.typed);
        EXPECT_EQ(g.state.PlayerName, c.name);
        EXPECT_EQ(g.form1.windowTitle(), c.caption);
        EXPECT_TRUE(g.form1.Panel1->isHidden());
        EXPECT_EQ(g.form1.size(), QSize(572 - 8, 537 - 27));
        EXPECT_EQ(g.platform.modalsShown.value(0), QStringLiteral("Form18"));
        EXPECT_TRUE(g.form1.Timer1->Enabled());
        EXPECT_EQ(g.media.currentTune(), QStringLiteral("Music.mid"));
        for (QAction* a : {g.form1.N2, g.form1.N3, g.form1.N15, g.form1.N20, g.form1.N21, g.form1.N24})
            EXPECT_TRUE(a->isEnabled());
    }
}

TEST_F(MainWindow, ClockStartsOnlyAfterTheWelcomeCloses)
{
    // Starts as true so that the test also fails if the dialog handler never runs and leaves the
    // value untouched.
    bool clockRanDuringWelcome = true;
    t.expectModal(QStringLiteral("Form18"), [&](QDialog& d) {
        clockRanDuringWelcome = f.Timer1->Enabled();
        closeDialog(d);
    });
    f.Button1->click();
    EXPECT_FALSE(clockRanDuringWelcome);
    EXPECT_TRUE(f.Timer1->Enabled());
}

TEST_F(MainWindow, EnterStartsTheGameOnlyDuringTheNameEntry)
{
    // The letter p is also the key of the exit confirmation. While the name is being typed it has
    // to reach the edit field and leave Panel17 hidden.
    t.typeText(QStringLiteral("p"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("p"));
    EXPECT_TRUE(f.Panel17->isHidden());

    t.expectModalClosed(QStringLiteral("Form18"));
    t.pressKey(Qt::Key_Return);
    EXPECT_TRUE(f.Panel1->isHidden());
    EXPECT_EQ(t.state.PlayerName, QStringLiteral("p"));

    t.pressKey(Qt::Key_Return);  // a second welcome would fail the test as unexpected
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form18")), 1);
}

TEST_F(MainWindow, LongestValuesFitTheirBoxes)
{
    // Every text each value label can show stays inside its box's border,
    // with the fonts the player gets.
    startGame();
    struct Case {
        Label* label;
        QString text;
    };
    std::vector<Case> cases;
    // The ladders' texts, from their tables.
    Label* const hardwareLabels[] = {f.Lab_Computer, f.Lab_Memory, f.Lab_HDD, f.Lab_Modem, f.Lab_CD_ROM, f.Lab_SB};
    // The enum value of the part is the index into hardwareLabels, so that array has to follow the
    // order of HardwarePart and needs an entry for each part in kHardwareParts.
    for (HardwarePart part : kHardwareParts)
        for (const HardwareRung& rung : hardwareLadder(part).rungs)
            cases.push_back({hardwareLabels[static_cast<int>(part)], rung.to});
    for (const QString& system : {os::Win95, os::Win98, os::WinNT, os::Os2Warp})
        cases.push_back({f.Lab_Systema, systemaShort(system)});
    for (const QString& tool : {tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi})
        cases.push_back({f.Lab_Language, languageShort(tool)});
    for (const QString& status :
         {status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker, status::FbiAgent})
        cases.push_back({f.Lab_Status, status});
    // The widest of the open-ended values, by hand: a date, a collection, the
    // job captions of the jobs screen and of a load, the lowest cash.
    for (const Case& c :
         {Case{f.Lab_Anti_Virus, QStringLiteral("30.12.1998")}, Case{f.Lab_Soft, QStringLiteral("99999Mb")},
          Case{f.Lab_Work, QStringLiteral("Web-Дизайнер / 50$ в день")},
          Case{f.Lab_Work, QStringLiteral("Безработный  /0$ в день")},
          Case{f.Lab_Money, QStringLiteral("-2147483648$")}})
        cases.push_back(c);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        c.label->setCaption(c.text);
        const QWidget* box = c.label->parentWidget();
        // Both rectangles are in the box's coordinates, since a child's geometry is relative to
        // its parent. For a box 100 pixels wide, the allowed columns run from 2 to 97.
        const QRect inside = box->rect().adjusted(2, 0, -2, 0);  // within the bevel or frame line
        EXPECT_TRUE(inside.contains(c.label->geometry()))
            << c.label->geometry().right() << " beyond " << inside.right();
        // Labels size themselves: the whole text is shown.
        EXPECT_GE(c.label->width(), c.label->fontMetrics().horizontalAdvance(c.text));
    }
}

TEST_F(MainWindow, LastActivityTouchedStaysHighlighted)
{
    startGame();
    // Going back to Panel11 shows that the highlight moves with each touch: Panel13 has to lose
    // it, and a panel that was lit before can be lit again.
    f.Panel11->OnMouseMove();
    f.Panel13->OnMouseMove();
    f.Panel11->OnMouseMove();
    for (Panel* p : f.activityPanels()) {
        const bool lit = p == f.Panel11;
        EXPECT_EQ(p->Colour(), lit ? kGrey : kBlack) << p->objectName().toStdString();
        EXPECT_EQ(p->FontColour(), lit ? QColor(Qt::black) : kLimeText);
    }
}

TEST_F(MainWindow, HackingIsClosedToANewbieAndTheNoticeEndsTheHints)
{
    startGame();
    // Any value other than zero would do here; it makes the reset by the refused click visible.
    t.state.EmocTimer = 7;
    f.Panel11Click();
    EXPECT_EQ(t.state.EmocTimer, 0);
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("Click.wav")});
    EXPECT_EQ(f.Lab_Mes1->Caption(), QStringLiteral("Вы должны иметь статус"));
    EXPECT_EQ(f.Lab_Mes2->Caption(), QStringLiteral("не ниже Юзера"));
    EXPECT_EQ(t.state.MessageShown, 1);

    t.advanceHours(4);  // hour 4 would show the first hint
    EXPECT_EQ(f.Lab_Mes1->Caption(), QStringLiteral("Вы должны иметь статус"));
    t.advanceHours(6);  // ten hours after the notice it clears itself
    EXPECT_EQ(f.Lab_Mes1->Caption(), QString());
    t.advanceHours(3);  // hour 13's hint never comes
    EXPECT_EQ(f.Lab_Mes1->Caption(), QString());
}

TEST_F(MainWindow, ActivitiesResetTheIdleTimerAndSetTheSearchTarget)
{
    startGame();
    // Set again before the second activity, because the first click has already brought it to zero
    // and a missing reset would go unnoticed.
    t.state.EmocTimer = 50;
    t.expectModalClosed(QStringLiteral("Form15"));  // the offer search, cancelled
    f.Panel9Click();
    EXPECT_EQ(t.state.EmocTimer, 0);
    EXPECT_EQ(t.state.SearchTarget, 1);
    t.state.EmocTimer = 50;
    t.expectModalClosed(QStringLiteral("Form15"));
    f.Panel13Click();
    EXPECT_EQ(t.state.EmocTimer, 0);
    EXPECT_EQ(t.state.SearchTarget, 2);
    t.state.SoundOn = 0;
    // The two earlier activities left their clicks in the record, so it has to be emptied before
    // silence can be checked.
    t.media.clear();
    t.expectModalClosed(QStringLiteral("Form5"));
    f.Panel14Click();
    EXPECT_TRUE(t.media.sounds.isEmpty());
}

TEST_F(MainWindow, ExitConfirmationByButtonPopupAndKey)
{
    startGame();
    // Opening the confirmation pauses the game: the clock stops, Panel5 is disabled, and the
    // raised and lowered bevels of Panel15 and Panel16 change places. Cancelling has to undo all
    // of it. The test opens it by panel and by N24, cancels by key and by Button3, and at last
    // confirms with Button2.
    f.Panel15Click();
    EXPECT_FALSE(f.Panel17->isHidden());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Panel5->isEnabled());
    EXPECT_EQ(f.Panel15->BevelOuter(), Bevel::Lowered);
    EXPECT_EQ(f.Panel16->BevelOuter(), Bevel::Raised);
    for (QAction* a : {f.N2, f.N3, f.N19, f.N20, f.N21, f.N22}) EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(f.N24->isEnabled());

    t.typeText(QStringLiteral("P"));  // p again cancels
    EXPECT_TRUE(f.Panel17->isHidden());
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_TRUE(f.Panel5->isEnabled());
    EXPECT_EQ(f.Panel15->BevelOuter(), Bevel::Raised);
    EXPECT_EQ(f.Panel15->BevelInner(), Bevel::None);
    EXPECT_EQ(f.Panel16->BevelOuter(), Bevel::Lowered);
    for (QAction* a : {f.N2, f.N3, f.N19, f.N20, f.N21, f.N22}) EXPECT_TRUE(a->isEnabled());

    f.N24->trigger();
    EXPECT_FALSE(f.Panel17->isHidden());
    f.Button3->click();
    EXPECT_TRUE(f.Panel17->isHidden());

    f.Panel15Click();
    f.Button2->click();
    EXPECT_TRUE(t.platform.programEnded);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MainWindow, BankruptcyIsFinal)
{
    startGame();
    // The limit is exact: a debt of 100 survives the hourly check, and 101 ends the game. The
    // label shows the debt without its sign.
    t.state.Money = -100;
    t.advanceHours(1);
    EXPECT_FALSE(f.isGameOver());
    t.state.Money = -101;
    t.advanceHours(1);
    ASSERT_TRUE(f.isGameOver());
    EXPECT_EQ(f.Label3->Caption(), QStringLiteral("банку еще 101$ Чтобы расплатиться"));
    EXPECT_EQ(f.Label2->Caption(), QStringLiteral("Вы обанкротились, и задолжали"));
    EXPECT_EQ(f.Panel19->pos(), QPoint(80, 104));
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Panel5->isEnabled());
    EXPECT_FALSE(f.Panel15->isEnabled());
    for (QAction* a : {f.N2, f.N3, f.N20, f.N21, f.N24}) EXPECT_FALSE(a->isEnabled());
    for (QAction* a : {f.N11, f.N4, f.N6, f.N14, f.N9}) EXPECT_TRUE(a->isEnabled());

    t.typeText(QStringLiteral("p"));
    EXPECT_TRUE(f.Panel17->isHidden());

    // The dialogs that restart the clock when they close leave it stopped now.
    t.expectModal(QStringLiteral("Form8"), [](QDialog& d) { static_cast<TForm8&>(d).Button1->click(); });
    // Opened directly, because the stopped clock can no longer bring these dialogs up. Closing
    // either one normally restarts Timer1, which would revive a finished game.
    t.platform.runModal(*t.game.form8);
    EXPECT_FALSE(f.Timer1->Enabled());
    t.expectModal(QStringLiteral("Form17"), [](QDialog& d) { static_cast<TForm17&>(d).Button1->click(); });
    t.platform.runModal(*t.game.form17);
    EXPECT_FALSE(f.Timer1->Enabled());
    t.advanceHours(5);
    // The two single hours before the end were counted; the five asked for afterwards were not,
    // because the clock stands still.
    EXPECT_EQ(t.state.HoursPlayed, 2);
}

TEST_F(MainWindow, DepressionEndsTheGame)
{
    startGame();
    // The next hour raises the idle count from 399 to 400, where the mood ends the game.
    // Activities set this count back to zero, so a player who stays busy does not get here.
    t.state.EmocTimer = 399;
    t.advanceHours(1);
    ASSERT_TRUE(f.isGameOver());
    EXPECT_EQ(t.state.Emoc, QStringLiteral("Скверное"));
    EXPECT_EQ(f.Label2->Caption(), QString());
    EXPECT_EQ(f.Label3->Caption(), QStringLiteral("У вас наисквернейшее настроение"));
    EXPECT_EQ(f.Label20->Caption(), QStringLiteral("И, невыдержав, такого испытания"));
    EXPECT_EQ(f.Label21->Caption(), QStringLiteral("вас хватил инфаркт. Игра закончена"));
    // The three lines form a staircase, each starting 6 pixels to the left of the one above.
    // Comparing differences keeps the check independent of where the panel stands.
    EXPECT_EQ(f.Label3->x() - f.Label20->x(), 6);
    EXPECT_EQ(f.Label20->x() - f.Label21->x(), 6);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(MainWindow, MoneyKeySequence)
{
    startGame();
    // The sequence is z, q, x, w. Here a, b and c are ignored and the capital W counts, so 250
    // becomes 300.
    t.typeText(QStringLiteral("zaqbxcW"));  // other keys in between, either case
    EXPECT_EQ(t.state.Money, 300);
    EXPECT_EQ(f.Lab_Money->Caption(), QStringLiteral("300$"));
    t.typeText(QStringLiteral("w"));  // the flags stay set: each further w within the window adds 50
    EXPECT_EQ(t.state.Money, 350);

    // A new z restarts the time window while the flags for q and x stay set, so w alone pays again
    // after three hours: 350 becomes 400. One hour later the window is over and the same key pays
    // nothing.
    t.typeText(QStringLiteral("z"));
    t.advanceHours(3);
    t.typeText(QStringLiteral("w"));
    EXPECT_EQ(t.state.Money, 400);
    t.advanceHours(1);  // four hours after the last z: too slow
    t.typeText(QStringLiteral("w"));
    EXPECT_EQ(t.state.Money, 400);
}

TEST_F(MainWindow, MoneyKeySequenceNeedsItsOrder)
{
    startGame();
    // The w, x and q come before any z and count for nothing, but the final z opens the sequence.
    // The next string therefore needs just q, x and w to complete it, for 250 + 50 = 300.
    t.typeText(QStringLiteral("wxqz"));
    EXPECT_EQ(t.state.Money, 250);
    t.typeText(QStringLiteral("qxw"));
    EXPECT_EQ(t.state.Money, 300);
}

TEST_F(MainWindow, MusicOptionsAndTheTuneSwitch)
{
    startGame();
    EXPECT_EQ(t.media.currentTune(), QStringLiteral("Music.mid"));

    f.N6->trigger();  // music off
    EXPECT_EQ(t.state.MusicOn, 0);
    EXPECT_FALSE(f.N6->isChecked());
    EXPECT_EQ(t.media.currentTune(), QString());
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});

    f.N15->trigger();  // switch tunes with the music off: caption only
    EXPECT_EQ(f.N15->text(), QStringLiteral("Музон №2"));
    EXPECT_TRUE(t.media.tunesStarted.isEmpty());
    // The track is stored counting from zero, while the menu text counts from one: 1 here is the
    // tune shown as №2, played from Music2.mid.
    EXPECT_EQ(t.state.MusicTrack, 1);

    f.N6->trigger();  // music on: the selected tune 2
    EXPECT_EQ(t.media.currentTune(), QStringLiteral("Music2.mid"));
    t.media.endTune();  // tune 2 plays once
    EXPECT_EQ(t.media.currentTune(), QString());

    f.N15->trigger();
    EXPECT_EQ(f.N15->text(), QStringLiteral("Музон №1"));
    EXPECT_EQ(t.media.currentTune(), QStringLiteral("Music.mid"));
    t.media.endTune();  // tune 1 loops
    EXPECT_EQ(t.media.currentTune(), QStringLiteral("Music.mid"));
}

TEST_F(MainWindow, OptionItemsClickWhateverTheSoundsAndFlipTheirFlags)
{
    startGame();
    f.N14->trigger();
    EXPECT_EQ(t.state.SoundOn, 0);
    EXPECT_FALSE(f.N14->isChecked());
    f.N17->trigger();
    EXPECT_EQ(t.state.AutoBudget, 1);
    EXPECT_TRUE(f.N17->isChecked());
    f.Livemode1->trigger();
    EXPECT_EQ(t.state.LiveMode, 0);
    EXPECT_FALSE(f.Livemode1->isChecked());
    // The first of the three triggers switched the sounds off, yet all three menu clicks are
    // recorded. Menu items use click.wav and activities Click.wav; the comparison is case
    // sensitive, so the two are counted apart.
    EXPECT_EQ(t.media.sounds.count(QStringLiteral("click.wav")), 3);
    t.expectModalClosed(QStringLiteral("Form15"));
    f.Panel9Click();  // the activity click obeys the sounds option
    EXPECT_EQ(t.media.sounds.count(QStringLiteral("Click.wav")), 0);
}

TEST_F(MainWindow, NewGameStartsAFreshCopyOrKeepsThisOne)
{
    startGame();
    // Answers are used up in the order they are queued. Over the test the boxes shown are the
    // cancelled question at index 0, the accepted question at 1 and the error message at 2.
    t.platform.answerMessageBox(MessageResult::Cancel);
    f.N11->trigger();
    EXPECT_EQ(t.platform.freshCopiesStarted, 0);
    EXPECT_FALSE(t.platform.programEnded);
    EXPECT_EQ(t.platform.messageBoxesShown.value(0), QStringLiteral("Вы действительно хотите начать новую игру ?"));

    // When the fresh copy cannot start, this game has to go on with its clock running. Ending it
    // before the start is known to have worked would leave the player with no game at all.
    t.platform.freshCopyStarts = false;
    t.platform.answerMessageBox(MessageResult::Ok);
    t.platform.answerMessageBox(MessageResult::Ok);  // the error message
    f.N11->trigger();
    EXPECT_FALSE(t.platform.programEnded);
    EXPECT_TRUE(t.platform.messageBoxesShown.value(2).contains(QStringLiteral("the program could not be started")));
    EXPECT_TRUE(f.Timer1->Enabled());

    t.platform.freshCopyStarts = true;
    t.platform.answerMessageBox(MessageResult::Ok);
    f.N19->trigger();
    EXPECT_EQ(t.platform.freshCopiesStarted, 1);
    EXPECT_TRUE(t.platform.programEnded);
}

// ---- monthly budget

TEST_F(MainWindow, MonthlyBudgetFigures)
{
    struct Case {
        QString work;
        Integer money, expenses, tax, earned, remainder;
    };
    // Expenses are 5% of the cash, with halves rounded to the even number: 250 gives 12.5 and so
    // 12, 270 gives 13.5 and so 14, -50 gives -2.5 and so -2. Tax is 10% of the month's pay. The
    // remainder is cash less both, as in 250 - 12 - 30 = 208; the earnings are not added, since
    // they were paid day by day.
    for (const Case& c : {Case{"Безработный", 0, 0, 0, 0, 0}, Case{"Оператор", 250, 12, 30, 300, 208},
                          Case{"Программист", 2400, 120, 210, 2100, 2070}, Case{"Безработный", -50, -2, 0, 0, -48},
                          Case{"Оператор", 270, 14, 30, 300, 226}}) {
        SCOPED_TRACE(c.work.toStdString() + " " + std::to_string(c.money));
        TestGame g;
        g.enterName();
        g.state.Work = c.work;
        // One hour before the month ends, so a single advance crosses midnight, pays the wage and
        // opens the budget.
        g.state.Day = 30;
        g.state.Hour = 23;
        g.state.Money = c.money - dailyPay(c.work).pay;  // midnight pays the day's wage first
        QStringList shown;
        bool clockStopped = false;
        g.expectModal(QStringLiteral("Form8"), [&](QDialog& d) {
            auto& budget = static_cast<TForm8&>(d);
            clockStopped = !g.form1.Timer1->Enabled();
            // The labels are read in the order the figures are checked below, not by their
            // numbers, and before the click that closes the dialog.
            for (Label* l : {budget.Label4, budget.Label3, budget.Label1, budget.Label2, budget.Label5})
                shown << l->Caption();
            budget.Button1->click();
        });
        g.advanceHours(1);
        // Stops the test if the dialog did not open, before the indexed reads below would run past
        // an empty list.
        ASSERT_EQ(shown.size(), 5);
        EXPECT_TRUE(clockStopped);
        EXPECT_EQ(shown[0], QStringLiteral("Ваш бюджет равняется - %1$").arg(c.money));
        EXPECT_EQ(shown[1], QStringLiteral("Вы заработали за месяц - %1$").arg(c.earned));
        EXPECT_EQ(shown[2], QStringLiteral("Налог 10% с зарплаты и равняется - %1$").arg(c.tax));
        EXPECT_EQ(shown[3], QStringLiteral("Различные расходы равняются - %1$").arg(c.expenses));
        EXPECT_EQ(shown[4], QStringLiteral("После уплаты у вас останется - %1$").arg(c.remainder));
        EXPECT_EQ(g.state.Money, c.remainder);
        EXPECT_EQ(g.form1.Lab_Money->Caption(), moneyText(c.remainder));
        EXPECT_TRUE(g.form1.Timer1->Enabled());
        EXPECT_EQ(g.state.Month, 2);
    }
}

TEST_F(MainWindow, BudgetDialogFiguresForTheCashAtHand)
{
    // Straight from the dialog, with the cash the month ends with.
    struct Case {
        QString work;
        Integer money, remainder;
        QString taxLine;
    };
    startGame();
    // No midnight passes here, so the cash is used as set. The agent has no cash and hence no
    // expenses, but still owes 600 tax and ends at -600. The hacker pays no tax, just 12 in
    // expenses: 250 - 12 = 238. The same form serves all four cases, so it has to work out its
    // figures anew at each opening.
    for (const Case& c : {Case{"Оператор", 250, 208, "Налог 10% с зарплаты и равняется - 30$"},
                          Case{"Программист", 2400, 2070, "Налог 10% с зарплаты и равняется - 210$"},
                          Case{"Агент ФБР", 0, -600, "Налог 10% с зарплаты и равняется - 600$"},
                          Case{"Хакер", 250, 238, "Налог 10% с зарплаты и равняется - 0$"}}) {
        t.state.Work = c.work;
        t.state.Money = c.money;
        t.expectModal(QStringLiteral("Form8"), [&](QDialog& d) {
            auto& budget = static_cast<TForm8&>(d);
            EXPECT_EQ(budget.BudgetRemainder, c.remainder);
            EXPECT_EQ(budget.Label1->Caption(), c.taxLine);
            EXPECT_FALSE(budget.BorderIcons() & biSystemMenu);
            budget.Close();  // closing is paying, whichever way it closes
        });
        t.platform.runModal(*t.game.form8);
        EXPECT_EQ(t.state.Money, c.remainder);
    }
}

TEST_F(MainWindow, AutomaticBudgetOpensNoDialog)
{
    startGame();
    f.N17->trigger();
    t.state.Work = QStringLiteral("Программист");
    t.state.Day = 30;
    t.state.Hour = 23;
    t.state.Money = 930;  // + 70 at midnight = 1000
    // Switching N17 has already played click.wav. Cleared here, the one click found later can come
    // only from the budget being paid.
    t.media.clear();
    t.advanceHours(1);
    // 1000 less 50 for expenses and 210 tax leaves 740, the same sum the dialog would take.
    EXPECT_EQ(t.state.Money, 740);
    EXPECT_EQ(f.Lab_Money->Caption(), QStringLiteral("740$"));
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
}

// ---- promotion

TEST_F(MainWindow, PromotionToUser)
{
    startGame();
    t.state.Bonus = 30;
    QString redLine;
    bool clockStopped = false;
    t.expectModal(QStringLiteral("Form17"), [&](QDialog& d) {
        auto& p = static_cast<TForm17&>(d);
        redLine = p.Label4->Caption();
        clockStopped = !f.Timer1->Enabled();
        EXPECT_EQ(p.Caption(), QStringLiteral("Повышение статуса"));
        EXPECT_TRUE(p.Button2->isHidden());
        // With no border icons and Button2 hidden, Button1 is the way on from an ordinary
        // promotion.
        EXPECT_EQ(p.BorderIcons(), 0);
        p.Button1->click();
    });
    t.advanceHours(1);
    EXPECT_EQ(redLine, QStringLiteral("Юзер"));
    EXPECT_TRUE(clockStopped);
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Юзер Тест"));
    EXPECT_EQ(f.Lab_Status->Caption(), QStringLiteral("Юзер"));
    EXPECT_TRUE(f.Timer1->Enabled());
}

TEST_F(MainWindow, PromotionToHackerAndTheFinalScreen)
{
    startGame();
    t.state.Status = status::Programmer;
    t.state.Systema = kOs2Warp;
    t.state.Bonus = 121;
    t.expectModal(QStringLiteral("Form17"), [&](QDialog& d) {
        auto& p = static_cast<TForm17&>(d);
        EXPECT_EQ(p.Label4->Caption(), QStringLiteral("Хакер"));
        EXPECT_FALSE(p.Label4->isHidden());
        p.Button1->click();
    });
    t.advanceHours(1);
    EXPECT_EQ(t.media.sounds.value(0), QStringLiteral("ok_hack.wav"));
    EXPECT_EQ(t.state.Status, QStringLiteral("Хакер"));

    // The same form object now shows the final screen, so what the hacker promotion set has to be
    // changed back: Label4 disappears, and Button2 appears beside Button1.
    t.state.Bonus = 200;
    t.expectModal(QStringLiteral("Form17"), [&](QDialog& d) {
        auto& p = static_cast<TForm17&>(d);
        EXPECT_EQ(p.Caption(), QStringLiteral("Вы прошли игру !"));
        EXPECT_EQ(p.Label2->Caption(), QStringLiteral("Вас пригласили на"));
        EXPECT_EQ(p.Label3->Caption(), QStringLiteral("работу в отдел"));
        EXPECT_EQ(p.Label5->Caption(), QStringLiteral("\"The Nerovox\"!"));
        EXPECT_TRUE(p.Label4->isHidden());
        EXPECT_FALSE(p.Button2->isHidden());
        EXPECT_EQ(p.Button1->x(), 54);
        EXPECT_EQ(p.Button2->x(), 150);
        // Checked inside the handler: the new status is already in place while the dialog is still
        // open.
        EXPECT_EQ(t.state.Status, QStringLiteral("Агент ФБР"));
        p.Button1->click();
    });
    t.advanceHours(1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Агент ФБР Тест"));
    EXPECT_EQ(f.Lab_Status->Caption(), QStringLiteral("Агент ФБР"));
    EXPECT_TRUE(f.Timer1->Enabled());
    t.advanceHours(3);  // an "Агент ФБР" is never promoted again
    // The two are the hacker promotion and the final screen. The bonus is still 200 in the last
    // three hours, so it is the status that prevents another one.
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form17")), 2);
}

TEST_F(MainWindow, HackerWithTwoHundredPointsSeesOneDialogAndMayQuit)
{
    startGame();
    t.state.Status = status::User;
    t.state.Systema = kOs2Warp;
    // Enough points for the last step while the status is still far below it. One hourly check has
    // to climb the whole way and show the final screen alone, without a dialog for each rank
    // passed. Leaving by Button2 must not restart the clock as Button1 does.
    t.state.Bonus = 250;
    t.expectModal(QStringLiteral("Form17"), [&](QDialog& d) {
        auto& p = static_cast<TForm17&>(d);
        EXPECT_EQ(p.Caption(), QStringLiteral("Вы прошли игру !"));
        p.Button2->click();
    });
    t.advanceHours(1);
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form17")), 1);
    EXPECT_TRUE(t.platform.programEnded);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgramCleanly)
{
    startGame();
    f.close();
    EXPECT_TRUE(t.platform.programEnded);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(t.media.currentTune(), QString());
    // Closing has to stop the clock as well as the tune; otherwise hours would go on being counted
    // for a window that is gone.
    t.advanceHours(3);
    EXPECT_EQ(t.state.HoursPlayed, 0);
}

}  // namespace
}  // namespace bp
