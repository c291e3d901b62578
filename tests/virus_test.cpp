// The virus attack: the clock opens it, the player kills the virus or leaves
// it, the dialog closes itself after a pause, and closing it any other way is
// punished as cheating.
#include "screens/virus.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/main_window.h"
#include "screens/software.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

const QString kQuestion = QStringLiteral("Что делать то будем ?");
const QString kAttacked = QStringLiteral("атаковал ваш компьютер !");
const QString kDestroyed = QStringLiteral("обнаружен и уничтожен !");
const QString kDateAntivirus = QStringLiteral("14.2.1998");
const QString kBoard = QStringLiteral("Fido Station");

// Sends a bare close event, so the dialog sees an end that came neither from its buttons nor from
// its timer. That is how the tests below provoke the penalty for cheating.
void closeThroughWindowSystem(QWidget& w)
{
    QCloseEvent event;  // what Alt+F4 or the desktop's close box delivers
    QApplication::sendEvent(&w, &event);
}

// A left click at `at` of `w`, delivered as the window system would.
void click(QWidget* w, QPoint at)
{
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// One game, with its dialog and state, serves all the cases of a test. Whatever a case leaves
// behind, such as moods, beeps or an attack still open, is there when the next begins, so each
// case sets the values it checks or compares with a count taken beforehand.
class Virus : public ::testing::Test {
protected:
    TestGame t;
    TForm9& f = *t.game.form9;
    GameState& s = t.state;

    // The computer is in place before the clock starts, as a player's would be when an attack
    // comes. The tests of this fixture open the dialog through attack(), so they need no draw of
    // the clock for it.
    Virus()
    {
        s.Computer = QStringLiteral("Pentium 100");
        s.Memory = QStringLiteral("8Mb");
        s.HDD = QStringLiteral("2.1Gb");
        t.enterName();
    }

    // Shows the attack the way the clock does and runs `script` in it.
    void attack(const std::function<void()>& script)
    {
        t.expectModal(QStringLiteral("Form9"), [script](QDialog&) { script(); });
        // Set by hand because the clock is bypassed here; in an attack that the clock sends, the
        // flag is already 1 when the script runs.
        s.VirusActive = 1;
        t.platform.runModal(f);
    }

    // Lets time pass up to the dialog's next tick (its caption blinks on every one).
    void untilTick()
    {
        // Time moves one millisecond at a time, so this returns at the very millisecond of a tick
        // and the next one is a full 700 ms away. Tests that check the last millisecond of a pause
        // rely on that. The limit of 1000 is the longest gap between ticks, the one before the
        // first.
        const QString caption = f.Caption();
        for (int ms = 0; ms < 1000 && f.Caption() == caption; ++ms) t.advance(1);
        ASSERT_NE(f.Caption(), caption) << "no tick of the virus timer";
    }

    // After a choice: the pause runs out and the dialog closes itself (five
    // ticks at most, the first of a run coming after the design interval).
    void waitForSelfClose() { t.advance(4000); }
};

// ------------------------------------------------------------ the clock's attack

TEST(VirusAttack, TheClockAttacksOnlyWhenTheRulesAllowIt)
{
    // Each case after the first changes one condition of a set-up in which the attack does come,
    // so a failure points at a single rule. The expectation covers both the dialog and the
    // VirusActive flag.
    struct Case {
        const char* name;
        std::function<void(TestGame&)> arrange;
        bool attack;
    } const cases[] = {
        {"a computer", [](TestGame&) {}, true},
        {"an attack still open", [](TestGame& g) { g.state.VirusActive = 1; }, false},
        {"a Хакер", [](TestGame& g) { g.state.Status = status::Hacker; }, false},
        {"the scan panel shown", [](TestGame& g) { g.game.form4->Panel1->show(); }, false},
        {"no hard disk", [](TestGame& g) { g.state.HDD = kNone; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.state.Computer = QStringLiteral("Pentium 100");
        g.state.Memory = QStringLiteral("8Mb");
        g.state.HDD = QStringLiteral("2.1Gb");
        g.enterName();
        c.arrange(g);
        const Flag activeBefore = g.state.VirusActive;
        TForm9& dialog = *g.game.form9;
        bool shown = false;
        // The other cases queue no script, so a dialog that opened there anyway would fail the
        // test as unexpected.
        if (c.attack)
            g.expectModal(QStringLiteral("Form9"), [&](QDialog&) {
                shown = true;
                EXPECT_EQ(g.state.VirusActive, 1);
                EXPECT_EQ(dialog.size(), QSize(402, 136));
                EXPECT_EQ(dialog.BorderIcons(), int(biMinimize));
                EXPECT_EQ(dialog.Label1->Caption(), QStringLiteral("Злобный вирус"));
                EXPECT_EQ(dialog.Label2->Caption(), kAttacked);
                EXPECT_EQ(dialog.Label3->Caption(), kQuestion);
                EXPECT_EQ(dialog.Label3->x(), 66);
                EXPECT_TRUE(dialog.Button1->isEnabled());
                EXPECT_TRUE(dialog.Button2->isEnabled());
                // The game clock keeps running under the attack.
                EXPECT_TRUE(g.form1.Timer1->Enabled());
                // Leaving the virus makes a draw of its own, which takes the next queued answer; 0
                // spares a board.
                g.random.queue(0);
                dialog.Button1->click();
                // The pause after this choice is five ticks 700 ms apart: 5 * 700 = 3500.
                g.advance(3500);
            });
        // Every case gets the same draw, the one that brings the attack in the first case, so only
        // the arranged condition decides.
        g.random.queue(50);  // the tick's first draw, no antivirus to lose
        g.advanceHours(1);
        EXPECT_EQ(shown, c.attack);
        EXPECT_EQ(g.platform.modalsShown.count(QStringLiteral("Form9")), c.attack ? 1 : 0);
        // An attack that has run its course clears the flag. Where none was sent the flag keeps
        // its value, which is 1 in the case of the attack still open.
        EXPECT_EQ(g.state.VirusActive, c.attack ? 0 : activeBefore);
    }
}

TEST_F(Virus, TheCaptionBlinksFromTheFirstTickOn)
{
    EXPECT_EQ(f.Caption(), QStringLiteral("Внимание ! Вирус на диске!"));
    // No time has passed since the game was built, so the first tick falls at 1000 ms. From then
    // on the interval is 700, which puts the next ticks at 1700 and 2400. The dialog is never
    // shown here: its timer runs while it is hidden, and the endings on a hidden dialog further
    // down depend on that.
    EXPECT_EQ(t.platform.now(), 0);
    t.advance(1000);  // the design interval
    EXPECT_EQ(f.Caption(), QStringLiteral("Внимание !"));
    t.advance(699);
    EXPECT_EQ(f.Caption(), QStringLiteral("Внимание !"));
    t.advance(1);
    EXPECT_EQ(f.Caption(), QString());
    t.advance(700);
    EXPECT_EQ(f.Caption(), QStringLiteral("Внимание !"));
}

// ------------------------------------------------------------ killing the virus

TEST_F(Virus, AnAntivirusKillsItAndTheDialogClosesTwoTicksLater)
{
    struct Case {
        QString antivirus, reply;
    } const cases[] = {
        {kDateAntivirus, QStringLiteral("Староват антивирус, ну да ладно")},
        {kHackerAntivirus, QStringLiteral("Ты где такой антивирус достал ?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.antivirus.toStdString());
        s.Anti_Virus = c.antivirus;
        s.Soft = 7;
        s.BBS = kBoard;
        // Killing the virus must cost nothing, so the values after the attack are compared with
        // this copy.
        const GameState before = s;
        attack([&] {
            // Lines the choice up with a tick, so the two ticks of this shorter pause come exactly
            // 700 and 1400 ms later.
            untilTick();
            f.Button2->click();
            EXPECT_EQ(f.Label3->Caption(), c.reply);
            EXPECT_EQ(f.Label3->x(), 17);
            EXPECT_EQ(f.Label2->Caption(), kDestroyed);
            EXPECT_FALSE(f.Button1->isEnabled());
            EXPECT_FALSE(f.Button2->isEnabled());
            t.advance(1399);
            EXPECT_TRUE(f.isVisible());
            t.advance(1);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(s.VirusActive, 0);
        EXPECT_EQ(s.Soft, before.Soft);
        EXPECT_EQ(s.Money, before.Money);
        EXPECT_EQ(s.Bonus, before.Bonus);
        EXPECT_EQ(s.Emoc, before.Emoc);
        EXPECT_EQ(s.BBS, kBoard);
        EXPECT_EQ(t.platform.beeps, 0);
        // Ready for the next attack.
        EXPECT_EQ(f.Label2->Caption(), kAttacked);
        // The second case attacks through the same dialog, so a button left disabled or a tick
        // left counted would spoil it.
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("."));
        EXPECT_EQ(f.Label3->x(), 58);
        EXPECT_TRUE(f.Button1->isEnabled());
        EXPECT_TRUE(f.Button2->isEnabled());
        EXPECT_EQ(f.VirusTicks, 0);
    }
}

TEST_F(Virus, WithoutAnAntivirusTheDialogWaitsForTheOtherChoice)
{
    s.Soft = 4;
    attack([&] {
        f.Button2->click();
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Дык нет у вас антивируса!"));
        EXPECT_EQ(f.Label3->x(), 48);
        EXPECT_EQ(f.Label2->Caption(), kAttacked);
        EXPECT_TRUE(f.Button1->isEnabled());
        EXPECT_TRUE(f.Button2->isEnabled());
        click(&f, QPoint(200, 134));  // no choice yet: a click does not hurry anything
        // Far longer than any pause after a choice: while nothing has been chosen, ticks only
        // blink the caption and never close the dialog.
        t.advance(10'000);
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(s.VirusActive, 1);
        t.random.queue(0);
        f.Button1->click();
        waitForSelfClose();
        EXPECT_FALSE(f.isVisible());
    });
    // Only the second choice costs anything: half of 4 is eaten, 2 remain.
    EXPECT_EQ(s.Soft, 2);
    EXPECT_EQ(s.VirusActive, 0);
}

// ------------------------------------------------------------ leaving the virus

TEST_F(Virus, LeftAloneItEatsHalfTheSoftwareRoundedToEven)
{
    // A half goes to the even neighbour: 7 / 2 = 3.5 eats 4, 5 / 2 = 2.5 eats 2, 3 / 2 = 1.5 eats
    // 2, and 1 / 2 = 0.5 eats 0, so a last single megabyte survives. Plain rounding up would give
    // 3 for the 5 and 1 for the 1.
    struct Case {
        Integer soft, eaten;
        const char* shown;
    } const cases[] = {
        {7, 4, "3Mb"}, {5, 2, "3Mb"}, {3, 2, "1Mb"}, {1, 0, "1Mb"}, {0, 0, "Пока нет"}, {2, 1, "1Mb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soft);
        s.Soft = c.soft;
        s.BBS = kNone;
        attack([&] {
            t.random.queue(1);  // the board's draw, but there is no board
            f.Button1->click();
            EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Вирус пожрал %1Mb софта").arg(c.eaten));
            EXPECT_EQ(s.Soft, c.soft - c.eaten);
            EXPECT_EQ(t.form1.Lab_Soft->Caption(), QString::fromUtf8(c.shown));
            EXPECT_FALSE(f.Button1->isEnabled());
            EXPECT_FALSE(f.Button2->isEnabled());
            // The flag is up only during the pause: the choice raises it and the end of the attack
            // lowers it again.
            EXPECT_EQ(f.VirusLeft, 1);
            waitForSelfClose();
        });
        EXPECT_EQ(f.VirusLeft, 0);
        EXPECT_EQ(t.platform.beeps, 0);
    }
}

TEST_F(Virus, ItDestroysTheBoardOnADrawOfOne)
{
    // The board is lost only when there is one and the draw is exactly 1. The last case repeats
    // that draw without a board and must fall back to the software.
    struct Case {
        Integer draw;
        bool board;
        bool destroyed;
    } const cases[] = {
        {1, true, true},
        {0, true, false},
        {2, true, false},
        {1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        s.BBS = c.board ? kBoard : kNone;
        // The state is written directly here, so the main window's label has to be brought in line
        // by hand for the comparison after the attack.
        t.form1.Lab_BBS->setCaption(s.BBS);
        s.Soft = 6;
        s.Bonus = 20;
        // The board screen as a created board leaves it: name box locked.
        TForm7& board = *t.game.form7;
        board.Edit1->setEnabled(!c.board);
        board.Button1->setText(c.board ? QStringLiteral("Снести BBS") : QStringLiteral("Создать свою"));
        attack([&] {
            t.random.queue(c.draw);
            f.Button1->click();
            EXPECT_EQ(f.Label3->Caption() == QStringLiteral("Вирус грохнул вашу BBS !"), c.destroyed);
            waitForSelfClose();
        });
        EXPECT_EQ(s.BBS, c.destroyed || !c.board ? kNone : kBoard);
        EXPECT_EQ(t.form1.Lab_BBS->Caption(), s.BBS);
        EXPECT_EQ(s.Bonus, c.destroyed ? 19 : 20);
        // The virus takes the board or the software, not both: with the board destroyed all 6
        // stay, otherwise half goes and 3 are left.
        EXPECT_EQ(s.Soft, c.destroyed ? 6 : 3);
        // A destroyed board can be created anew on the board screen.
        EXPECT_EQ(board.Edit1->isEnabled(), s.BBS == kNone);
        EXPECT_EQ(board.Button1->text(),
                  s.BBS == kNone ? QStringLiteral("Создать свою") : QStringLiteral("Снести BBS"));
    }
}

TEST_F(Virus, LeavingItLowersTheMoodOneStepFromTheTop)
{
    struct Case {
        // Losing software lowers Excellent and Good by one step; losing the board lowers only
        // Excellent. Normal and anything below it stay as they are in both columns.
        QString before, afterSoftware, afterBoard;
    } const cases[] = {
        {mood::Excellent, mood::Good, mood::Good},  {mood::Good, mood::Normal, mood::Good},
        {mood::Normal, mood::Normal, mood::Normal}, {mood::Bad, mood::Bad, mood::Bad},
        {mood::Awful, mood::Awful, mood::Awful},
    };
    for (const Case& c : cases) {
        for (const bool board : {false, true}) {
            SCOPED_TRACE(c.before.toStdString() + (board ? ", the board" : ", the software"));
            s.Emoc = c.before;
            s.BBS = board ? kBoard : kNone;
            attack([&] {
                // The same draw serves both runs: with a board it destroys the board, without one
                // the software is eaten.
                t.random.queue(1);
                f.Button1->click();
                EXPECT_EQ(s.Emoc, board ? c.afterBoard : c.afterSoftware);
                waitForSelfClose();
            });
        }
    }
}

// ------------------------------------------------------------ the pause and its end

TEST_F(Virus, LeftAloneTheDialogClosesOnTheFifthTick)
{
    s.Soft = 2;
    attack([&] {
        untilTick();
        t.random.queue(0);
        f.Button1->click();
        // The choice was made right on a tick, so the five counted ones fall at 700, 1400, 2100,
        // 2800 and 3500 ms, and one millisecond before the last the dialog must still be open.
        t.advance(3499);
        EXPECT_TRUE(f.isVisible());
        // The attack counts as open through the whole pause, which keeps the clock from sending
        // another one meanwhile.
        EXPECT_EQ(s.VirusActive, 1);
        t.advance(1);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(s.VirusActive, 0);
    EXPECT_EQ(f.Label3->Caption(), QStringLiteral("."));
    EXPECT_EQ(t.platform.beeps, 0);
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

TEST_F(Virus, AClickOnTheTextsOrBackgroundEndsThePauseAtTheNextTick)
{
    // The frame and the texts are widgets of their own, so a click on them does not reach the
    // dialog first; each is tried separately.
    struct Case {
        const char* name;
        QWidget* target;
        QPoint at;
    } const cases[] = {
        {"the dialog", &f, QPoint(200, 134)}, {"the frame", f.Panel1, QPoint(10, 120)},
        {"Label1", f.Label1, QPoint(5, 5)},   {"Label2", f.Label2, QPoint(5, 5)},
        {"Label3", f.Label3, QPoint(5, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attack([&] {
            untilTick();
            t.random.queue(0);
            f.Button1->click();
            t.advance(700);  // one tick counted
            ASSERT_TRUE(f.isVisible());
            click(c.target, c.at);
            // The click only clears this flag; closing is left to the timer. The dialog therefore
            // goes at the second tick, 1400 ms after the choice, instead of at 3500.
            EXPECT_EQ(f.VirusAnswered, 0);
            t.advance(699);
            EXPECT_TRUE(f.isVisible());
            t.advance(1);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(s.VirusActive, 0);
        EXPECT_EQ(t.platform.beeps, 0);
    }
}

TEST_F(Virus, ItsCloseRestartsTheClockUnlessTheGameIsOver)
{
    attack([&] {
        t.form1.Timer1->setEnabled(false);  // whatever stopped the clock meanwhile
        t.random.queue(0);
        f.Button1->click();
        waitForSelfClose();
    });
    EXPECT_TRUE(t.form1.Timer1->Enabled());

    // The clock keeps ticking under the attack, so the game can end while the dialog is open. Its
    // closing must then leave the clock stopped, unlike in the first half.
    attack([&] {
        s.Money = -101;
        t.advanceHours(1);  // a tick inside the dialog: bankrupt
        ASSERT_TRUE(t.form1.isGameOver());
        // Queued only after the hour has passed, because the clock's tick draws from the same
        // queue and would have taken the answer.
        t.random.queue(0);
        f.Button1->click();
        waitForSelfClose();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(t.form1.Timer1->Enabled());
    t.advanceHours(3);
    EXPECT_FALSE(t.form1.Timer1->Enabled());
}

// Closed by the player after a choice, the attack ends unseen a few ticks
// later: if the player has asked to quit meanwhile, the clock stays stopped
// under the question, and "Нет" starts it again.
TEST_F(Virus, EndingUnseenItLeavesTheClockToTheExitQuestion)
{
    attack([&] {
        t.random.queue(0);
        f.Button1->click();
        closeThroughWindowSystem(f);
    });
    // Closing the window did not end the attack; the dialog's timer still has to count the pause
    // to its end.
    ASSERT_EQ(s.VirusActive, 1);
    t.form1.Panel15Click();
    ASSERT_TRUE(t.form1.exitAsked());
    waitForSelfClose();
    EXPECT_EQ(s.VirusActive, 0);
    // The attack has just ended, which would normally start the clock, as the test above shows;
    // the open question holds it back.
    EXPECT_FALSE(t.form1.Timer1->Enabled());
    t.form1.Button3->click();
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

TEST_F(Virus, ItsCloseUnderTheMonthlyBudgetLeavesTheClockToTheBudget)
{
    // The clock's month end opens the budget over the attack; the attack
    // closes itself underneath. The budget has stopped the clock and pays what
    // it computed: the clock must not tick (and pay wages) under it.
    s.Money = 250;
    attack([&] {
        t.random.queue(0);
        f.Button1->click();  // leave it: the pause runs
        t.expectModal(QStringLiteral("Form8"), [&](QDialog&) {
            waitForSelfClose();
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(s.VirusActive, 0);
            EXPECT_FALSE(t.form1.Timer1->Enabled());
            // The hour counter moves only with the clock, so an equal value after three hours of
            // virtual time shows that no tick came through.
            const Integer hours = s.HoursPlayed;
            t.advanceHours(3);
            EXPECT_EQ(s.HoursPlayed, hours);
            t.game.form8->Button1->click();
        });
        // Run from inside the attack's script, so the two modal dialogs are nested and the lower
        // one closes first.
        t.platform.runModal(*t.game.form8);
    });
    // The budget took 250 - 238 = 12. Wages paid by a ticking clock would have shown up as a
    // different sum.
    EXPECT_EQ(s.Money, 238);
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

// ------------------------------------------------------------ cheating

TEST_F(Virus, ClosedBeforeChoosingTheVirusEatsEverythingAndTheAttackNeverEnds)
{
    // These values make every effect visible: 7 must fall to 0 and not to half, the message must
    // carry hour 30, and both lines start navy so that the change to lime can be seen.
    s.Soft = 7;
    s.HoursPlayed = 30;
    setTextColour(t.form1.Lab_Mes1, kNavyText);
    setTextColour(t.form1.Lab_Mes2, kNavyText);
    attack([&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &escape);  // no way out but the buttons
        ASSERT_TRUE(f.isVisible());
        closeThroughWindowSystem(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(s.Soft, 0);
    EXPECT_EQ(t.form1.Lab_Soft->Caption(), kNone);
    EXPECT_EQ(t.form1.Lab_Mes1->Caption(), QStringLiteral("Так! Схитрить пытался ? :)"));
    EXPECT_EQ(t.form1.Lab_Mes2->Caption(), QStringLiteral("Вирус пожрал 7Mb софта"));
    for (Label* line : {t.form1.Lab_Mes1, t.form1.Lab_Mes2})
        EXPECT_EQ(line->palette().color(QPalette::WindowText), kLimeText);
    EXPECT_EQ(s.MessageShown, 1);
    EXPECT_EQ(s.MessageTime, 30);
    EXPECT_TRUE(t.form1.Timer1->Enabled());

    // Nothing counts any more: the attack stays open and the clock sends no other.
    t.random.queue(50);
    // The queued draw is the one that brings an attack in the first test, yet the flag left at 1
    // holds it back. No choice was made, so the dialog's timer does not clear the flag either,
    // however long it runs.
    t.advanceHours(20);
    EXPECT_EQ(s.VirusActive, 1);
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form9")), 1);
    EXPECT_EQ(t.platform.beeps, 1);
}

TEST_F(Virus, CheatingLowersTheMoodOneStep)
{
    // Cheating reaches one step lower than leaving the virus does: Normal falls to Bad here, while
    // leaving keeps it at Normal. Bad and Awful do not sink further.
    struct Case {
        QString before, after;
    } const cases[] = {
        {mood::Excellent, mood::Good}, {mood::Good, mood::Normal}, {mood::Normal, mood::Bad},
        {mood::Bad, mood::Bad},        {mood::Awful, mood::Awful},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        s.Emoc = c.before;
        // The attack of the case before never ended, but attack() shows the dialog itself, so the
        // clock's rule about an open attack does not apply.
        attack([&] { closeThroughWindowSystem(f); });
        EXPECT_EQ(s.Emoc, c.after);
    }
}

TEST_F(Virus, ClosedAfterAChoiceItEndsHiddenWithoutASecondPenalty)
{
    struct Case {
        const char* name;
        QString antivirus;
        // Killing the virus keeps all 9. Leaving it eats 4, since 4.5 goes to the even 4, and 5
        // remain. Closing the window then eats that remainder, and the message names it.
        Integer leftAfterChoice;  // software left when the player closes it
    } const cases[] = {
        {"after killing it", kDateAntivirus, 9},
        {"after leaving it", kNone, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Anti_Virus = c.antivirus;
        s.Soft = 9;
        s.Emoc = mood::Normal;
        // The platform's count runs on through both cases, so only the difference counts.
        const int beeps = t.platform.beeps;
        attack([&] {
            t.random.queue(0);
            (c.antivirus == kNone ? f.Button1 : f.Button2)->click();
            closeThroughWindowSystem(f);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(t.platform.beeps, beeps + 1);
        EXPECT_EQ(s.Soft, 0);
        EXPECT_EQ(t.form1.Lab_Mes2->Caption(), QStringLiteral("Вирус пожрал %1Mb софта").arg(c.leftAfterChoice));
        // Neither choice moves a Normal mood by itself, so this one step down comes from closing
        // the window.
        EXPECT_EQ(s.Emoc, mood::Bad);
        EXPECT_EQ(s.VirusActive, 1);

        // The timer still counts and ends the attack on the hidden dialog.
        s.Soft = 3;
        // The software was just set to 3 so that a second penalty would show: if the timer's
        // ending were taken for cheating too, it would fall to 0 and another beep would sound.
        waitForSelfClose();
        EXPECT_EQ(s.VirusActive, 0);
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("."));
        EXPECT_EQ(t.platform.beeps, beeps + 1);
        EXPECT_EQ(s.Soft, 3);
        EXPECT_EQ(s.Emoc, mood::Bad);
        EXPECT_FALSE(f.isVisible());
    }
}

}  // namespace
}  // namespace bp
