// The break-in terminal's escape with its career check, and the restart of a
// break-in under a dialog of the clock (the fixture is in terminal_session.h).
#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/budget.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/terminal.h"
#include "testkit/terminal_player.h"
#include "testkit/test_game.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include "terminal_session.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace bp {
namespace {

// ------------------------------------------------------------ escape

const Integer HackerState::*const kProTasks[] = {&HackerState::ProTask1, &HackerState::ProTask2, &HackerState::ProTask3,
                                                 &HackerState::ProTask4, &HackerState::ProTask5};

// The script applies programs 1 and 3 but stops short of the Press{1} that ends the finished
// break-ins further down, so the task is still under way when the terminal is left.
TEST_F(Terminal, EscapingMidTaskGivesTheProfessionalTaskUp)
{
    own(7);
    // The neighbouring tasks and flags get a mix of set and unset values, so a reset that reached
    // beyond ProTask3 would show in the checks below.
    h.ProTask1 = task::Done;
    h.ProTask4 = task::Done;
    h.ProDone4 = 1;
    h.ProDone2 = 1;
    breakIn(&HackerState::ProTask3, {Apply{1}, Apply{3}});
    EXPECT_EQ(h.ProTask3, task::NotOffered);
    EXPECT_EQ(h.ProTask1, task::Done);
    EXPECT_EQ(h.ProTask4, task::Done);
    EXPECT_EQ(h.ProDone2, 1);
    EXPECT_EQ(h.ProDone3, 0);
    EXPECT_EQ(h.ProDone4, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());

    breakIn(&HackerState::Task2, {Apply{1}});
    EXPECT_EQ(h.Task2, task::Taken) << "a first-level task is left alone";
    // Each break-in opens Form11 once; a promotion would have added a Form17 to the list.
    EXPECT_EQ(t.platform.modalsShown, QStringList({"Form11", "Form11"})) << "no promotion";
}

TEST_F(Terminal, OnlySmytsyaLeavesTheTerminal)
{
    // The lambda runs while the terminal is open, and both events go straight to the form, so
    // visibility can be checked right after each one.
    visit([&] {
        QCloseEvent event;  // Alt+F4, or a close box the desktop draws anyway
        QApplication::sendEvent(&f, &event);
        EXPECT_TRUE(f.isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &escape);
        EXPECT_TRUE(f.isVisible());
    });
}

// The order inside the one escape matters: 181 alone is too little for the hacker promotion, so
// its test has to come after the sysadmin promotion has added its 20.
TEST_F(Terminal, TheFifthProfessionalTaskMakesASysadminAndAHackerInOnePress)
{
    t.enterName(QStringLiteral("Нео"));
    own(7);
    s.Systema = kOs2Warp;
    s.Bonus = 70;
    s.HackBonus = 163;  // 181 with the bank's 18, 201 with the promotion's 20
    // Four flags are preset and the fifth must come from the break-in itself, so the promotion
    // cannot be due before this visit.
    h.ProDone1 = h.ProDone2 = h.ProDone3 = h.ProDone4 = 1;
    // Both promotions use the same Form17, so the captions are collected in order to tell which
    // came first.
    QStringList promotedTo;
    t.platform.onEveryModal(QStringLiteral("Form17"), [&](QDialog& d) {
        auto& promotion = static_cast<TForm17&>(d);
        promotedTo << promotion.Label4->Caption();
        EXPECT_FALSE(t.form1.Timer1->Enabled()) << "the clock stands still";
        promotion.Button1->click();
    });
    // These checks run after the script but before the terminal is left: the task's 18 points are
    // already paid while the status is unchanged, which ties the promotions to leaving.
    breakIn(&HackerState::ProTask5, {Apply{1}, Apply{7}, Press{1}}, [&] {
        EXPECT_EQ(s.HackBonus, 181);
        EXPECT_EQ(s.Status, status::Programmer);
    });
    EXPECT_EQ(promotedTo, QStringList({status::Sysadmin, status::Hacker}));
    EXPECT_EQ(s.Status, status::Hacker);
    EXPECT_EQ(t.form1.Lab_Status->Caption(), status::Hacker);
    EXPECT_EQ(t.form1.windowTitle(), QStringLiteral("Хакер Нео"));
    EXPECT_EQ(s.VirusOdds, 500);
    EXPECT_EQ(s.HackBonus, 201);
    EXPECT_EQ(s.HackStatus, QStringLiteral("Гуру"));
    EXPECT_EQ(t.game.form10->Lab_Status->Caption(), QStringLiteral("Гуру"));
    EXPECT_EQ(t.game.form10->Lab_Bonus->Caption(), QStringLiteral("201"));
    EXPECT_EQ(s.Bonus, 70 + 15) << "the bank's points are not paid to a Программист";
    EXPECT_EQ(h.SysadminDone, 1);
    // The message still names the sysadmin promotion although the status is already the hacker's:
    // the second promotion does not overwrite it.
    EXPECT_EQ(t.form1.Lab_Mes1->Caption(), QStringLiteral("Вы достигли статуса"));
    EXPECT_EQ(t.form1.Lab_Mes2->Caption(), QStringLiteral("Сисадмина! Поздравляю !"));
    EXPECT_EQ(t.form1.Lab_Mes1->palette().color(QPalette::WindowText), kNavyText);
    EXPECT_EQ(s.MessageShown, 1);
    EXPECT_EQ(s.MessageTime, s.HoursPlayed);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());
    EXPECT_TRUE(t.form1.Timer1->Enabled()) << "the clock runs again";
}

// The limits apply to the bonus after the 20 is added: 180 gives 200 and fails, 181 gives 201 and
// passes, 229 gives 249 and passes, 230 gives 250 and fails. The last case reaches 220, inside the
// range, so only the system holds it back.
TEST(TerminalEscape, TheHackerPromotionNeedsMoreThan200AndLessThan250)
{
    struct Case {
        Integer hackBonus;  // before the promotion's 20
        QString system;
        QString status;  // where the escape leaves the player
        int promotions;
    };
    for (const Case& c : {Case{180, kOs2Warp, status::Sysadmin, 1}, Case{181, kOs2Warp, status::Hacker, 2},
                          Case{229, kOs2Warp, status::Hacker, 2}, Case{230, kOs2Warp, status::Sysadmin, 1},
                          Case{200, QStringLiteral("Windows NT"), status::Sysadmin, 1}}) {
        SCOPED_TRACE(c.hackBonus);
        // Each case needs a fresh session, because a sysadmin promotion is given once and its mark
        // would block the next case.
        Session g;
        g.s.Status = status::User;
        g.s.Systema = c.system;
        g.s.HackBonus = c.hackBonus;
        g.h.ProDone1 = g.h.ProDone2 = g.h.ProDone3 = g.h.ProDone4 = g.h.ProDone5 = 1;
        int promotions = 0;
        g.t.platform.onEveryModal(QStringLiteral("Form17"), [&](QDialog& d) {
            ++promotions;
            static_cast<TForm17&>(d).Button1->click();
        });
        g.visit([] {});
        EXPECT_EQ(g.s.Status, c.status);
        EXPECT_EQ(promotions, c.promotions);
        // The 20 is added once even when both promotions happen: 181 ends at 201, so the hacker
        // promotion adds nothing here.
        EXPECT_EQ(g.s.HackBonus, c.hackBonus + 20);
        EXPECT_EQ(g.s.HackStatus, hackStatusFor(c.hackBonus + 20));
        EXPECT_EQ(g.s.VirusOdds, c.promotions == 2 ? 500 : 330);
    }
}

TEST_F(Terminal, NoProfessionalTaskLeftUndoneNoPromotion)
{
    // Kept from before HackBonus changes, since the rank must stay as it was even though the bonus
    // is now 190.
    const QString before = s.HackStatus;
    h.ProDone1 = h.ProDone2 = h.ProDone3 = h.ProDone5 = 1;
    s.HackBonus = 190;
    visit([] {});
    EXPECT_EQ(s.Status, status::Programmer);
    EXPECT_EQ(s.HackStatus, before) << "the rank is left to the hub";
    EXPECT_EQ(h.SysadminDone, 0);
}

// What blocks a second promotion is the mark kept in the hacker state, not the current status. The
// first visit ends at 120, too low for the hacker promotion.
TEST_F(Terminal, AfterTheSysadminPromotionALoadedLowerStatusGetsNoSecondOne)
{
    h.ProDone1 = h.ProDone2 = h.ProDone3 = h.ProDone4 = h.ProDone5 = 1;
    s.Systema = kOs2Warp;
    s.HackBonus = 100;
    t.expectModal(QStringLiteral("Form17"), [](QDialog& d) { static_cast<TForm17&>(d).Button1->click(); });
    visit([] {});
    EXPECT_EQ(s.Status, status::Sysadmin);
    EXPECT_EQ(s.HackBonus, 120);

    // As after loading an older game in the same run.
    s.Status = status::Programmer;
    // Only the player's state is put back; h keeps its five finished tasks and the promotion mark.
    // Any points wrongly added would show against 140 and 0.
    s.HackBonus = 140;
    s.Bonus = 0;
    visit([] {});
    EXPECT_EQ(s.Status, status::Programmer);
    EXPECT_EQ(s.HackBonus, 140);
    EXPECT_EQ(s.Bonus, 0);
    EXPECT_EQ(s.HackStatus, QStringLiteral("Профи")) << "the rank is still worked out";

    // 222 lies between the limits without the 20, which is not added this time.
    s.HackBonus = 222;
    t.expectModal(QStringLiteral("Form17"), [](QDialog& d) { static_cast<TForm17&>(d).Button1->click(); });
    visit([] {});
    EXPECT_EQ(s.Status, status::Hacker) << "the hacker test still runs";
    // Three visits give three Form11, with a Form17 after the first and the third only.
    EXPECT_EQ(t.platform.modalsShown, QStringList({"Form11", "Form17", "Form11", "Form11", "Form17"}));
}

// ------------------------------------------------------------ activation

TEST_F(Terminal, AClockDialogOverTheTerminalStartsTheBreakInAgainFromTheDialling)
{
    t.enterName();
    own(3);
    s.Day = 30;
    s.Hour = 16;  // the month ends at the clock's eighth tick, 8 s from now
    int budgets = 0;
    t.platform.onEveryModal(QStringLiteral("Form8"), [&](QDialog& d) {
        ++budgets;
        static_cast<TForm8&>(d).Button1->click();
    });
    h.Task2 = task::Taken;
    // Taken after the budget dialog, so that whatever the month's end does to the money stays out
    // of the final check.
    Integer moneyAfterBudget = 0;
    visit([&] {
        dial();                     // 5.5 s
        play({Apply{1}, Wait{2}});  // 7.5 s: cracked, the countdown runs
        EXPECT_EQ(h.HackStep, 2);
        EXPECT_EQ(f.MaskTicks, 3);
        EXPECT_EQ(budgets, 0);
        // 7.5 s plus 0.5 s reaches the eighth tick, so the budget dialog opens and is closed
        // within this call.
        t.advance(500);
        ASSERT_EQ(budgets, 1);
        moneyAfterBudget = s.Money;
        // The cracked password is lost: the step falls from 2 to 1, the countdown's ticks return
        // to 0, and only the dialling timer runs.
        EXPECT_EQ(h.HackStep, 1);
        EXPECT_EQ(f.MaskTicks, 0);
        EXPECT_EQ(f.DialStep, 0);
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_TRUE(f.Timer2->Enabled());
        for (Label* l : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7, f.Label10})
            EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
        EXPECT_TRUE(f.Memo1->isHidden());
        EXPECT_EQ(f.Button2->text(), QStringLiteral("Крякалка паролей"));
        // The whole script has to be played again, Apply{1} included, because nothing from the
        // first attempt survives.
        dial();
        play({Apply{1}, Apply{3}, Press{1}});
    });
    EXPECT_EQ(h.Task2, task::Done);
    // The task pays its 30 once, for the second attempt alone.
    EXPECT_EQ(s.Money, moneyAfterBudget + 30);
}

}  // namespace
}  // namespace bp
