// The break-in terminal: the dialling, the program browser and the password
// box; each of the nine targets played to success and, where it can happen,
// to being caught, in virtual time; the countdown. The escape and the restart
// under a clock dialog are in terminal_escape_test.cpp.
#include "screens/terminal.h"
#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/budget.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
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

// ------------------------------------------------------------ opening and dialling

TEST_F(Terminal, TheWindowAndItsDesign)
{
    EXPECT_EQ(f.Caption(), QStringLiteral("Terminal"));
    EXPECT_EQ(f.size(), QSize(498, 287));
    EXPECT_EQ(f.BorderIcons(), 0);
    EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("Фирма 'MagicSoft Corporation'"));
    EXPECT_EQ(f.Label2->Caption(), TForm11::kDesignAddress);
    EXPECT_EQ(f.Key3->text(), QStringLiteral("100000$"));
    // Both timers must be idle until the terminal is opened, or the dialling would run behind a
    // closed window.
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());
}

TEST_F(Terminal, EveryTargetHasItsOwnMadeUpAddress)
{
    // Starts with the design address, so a target that merely repeats it fails the uniqueness
    // check too.
    QStringList seen{TForm11::kDesignAddress};
    for (int i = 0; i < TForm11::kTargetCount; ++i) {
        const QString address = TForm11::target(i).address;
        if (i == 0) {
            EXPECT_TRUE(address.isEmpty()) << "the firm keeps the address shown last";
            continue;
        }
        EXPECT_FALSE(seen.contains(address)) << address.toStdString();
        seen << address;
    }
    for (const QString& address : seen) {
        // Reserved for examples: no such host can exist.
        EXPECT_TRUE(address.endsWith(QStringLiteral(".example"))) << address.toStdString();
        const bool ftp = address.startsWith(QStringLiteral("ftp://"));
        EXPECT_TRUE(ftp || address.startsWith(QStringLiteral("http://"))) << address.toStdString();
    }
    // Targets are counted from zero: Task2 is target(1) and Task4, the FTP server, is target(3).
    for (int i : {3, 4, 7}) EXPECT_TRUE(TForm11::target(i).address.startsWith(QStringLiteral("ftp://")));
    // Two digits, three times, with dashes make eight characters. The dialling test relies on that
    // length when it uncovers the number one character per tick.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d$")).match(TForm11::kDialNumber).hasMatch());
}

// Follows one whole dialling run tick by tick, then a second visit to show which settings outlive
// the first. Timer2 drives the dialling and Timer1 the break-in's steps; they must not run
// together, and the prompt is where one hands over to the other.
TEST_F(Terminal, DialsTheProviderThenAsksForThePassword)
{
    own(2);
    h.Task2 = task::Taken;
    visit([&] {
        EXPECT_TRUE(f.Timer2->Enabled());
        EXPECT_FALSE(f.Timer1->Enabled());
        for (Label* l : {f.Label1, f.Label2, f.Label3, f.Label10}) EXPECT_TRUE(l->isHidden());
        EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("Банк NMN"));
        EXPECT_EQ(f.Label2->Caption(), TForm11::target(1).address);
        EXPECT_EQ(h.HackStep, 1);

        // The first tick of the program's run after a second, then every 100 ms.
        const long long start = t.platform.now();
        // Advances to an absolute moment rather than by a fixed amount, so the checks between
        // steps can't add up to a drift. Step 1 falls at 1000 ms, step 2 at 1100 and step 46 at
        // 5500 after the start. Steps must be asked for in rising order.
        const auto atStep = [&](int step) { t.advance(start + 1000 + 100LL * (step - 1) - t.platform.now()); };
        atStep(1);
        EXPECT_EQ(f.DialStep, 1);
        EXPECT_TRUE(f.Label10->isHidden());
        atStep(2);
        EXPECT_FALSE(f.Label10->isHidden());
        atStep(3);
        EXPECT_EQ(f.Label10->Caption(), QStringLiteral("ATDT"));
        // Step 4 shows the first character of the number and step 11 all eight, hence step - 3.
        for (int step = 4; step <= 11; ++step) {
            atStep(step);
            EXPECT_EQ(f.Label10->Caption(), QStringLiteral("ATDT ") + TForm11::kDialNumber.left(step - 3));
        }
        EXPECT_EQ(f.Label10->Caption(), QStringLiteral("ATDT ") + TForm11::kDialNumber);
        // Steps are checked in pairs, one tick before a change and on it, so a line that appears
        // too early fails as surely as one that is late.
        atStep(19);
        EXPECT_TRUE(f.Label1->isHidden());
        atStep(20);
        EXPECT_FALSE(f.Label1->isHidden());
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Соединение с Интернетом..."));
        atStep(27);
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Соединение с Интернетом...OK"));
        atStep(35);
        EXPECT_TRUE(f.Label2->isHidden());
        atStep(36);
        EXPECT_FALSE(f.Label2->isHidden());
        // Emptied so that the list compared at the prompt holds just what was played from here on:
        // exactly one click.
        t.media.sounds.clear();
        f.Button2->click();  // pressed while dialling: forgotten when the prompt comes
        // The press does register during the dialling. It is the prompt that resets it to 0,
        // otherwise the cracker would act on the first tick of Timer1 without being asked.
        EXPECT_EQ(h.ProgApplied, 1);
        atStep(45);
        EXPECT_TRUE(f.Label3->isHidden());
        EXPECT_TRUE(f.Memo1->isHidden());
        atStep(46);
        EXPECT_FALSE(f.Label3->isHidden());
        EXPECT_FALSE(f.Memo1->isHidden());
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
        EXPECT_FALSE(f.Timer2->Enabled());
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_EQ(h.ProgApplied, 0);
    });
    // Closing puts the first two lines back and stops both timers.
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Соединение с Интернетом..."));
    EXPECT_EQ(f.Label10->Caption(), QStringLiteral("ATDT"));
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());

    // The dial timer keeps its 100 ms: a later visit dials from its first tick on.
    visit([&] {
        const long long start = t.platform.now();
        // The first visit needed 5500 ms because its first tick came after a second. With the
        // interval already at 100 ms, 46 ticks take 4600.
        t.advance(46 * 100);
        EXPECT_FALSE(f.Label3->isHidden());
        EXPECT_EQ(t.platform.now() - start, 4600);
    });
}

// With no task taken HackStep is 0, and the step timer then has no stage to advance. The player
// can still press buttons and enter the password box, but neither may touch money or points.
TEST_F(Terminal, WithNoTaskTakenOnlyTheDiallingAndThePromptRun)
{
    own(7);
    // A copy, not a reference, so the comparison after the visit is with the values from before
    // it.
    const GameState before = s;
    visit([&] {
        EXPECT_EQ(h.HackStep, 0);
        dial();
        f.Button2->click();
        // Sixty ticks are more than the longest countdown, forty, so a countdown wrongly started
        // here would have ended in a fine.
        tick(60);
        for (Label* l : {f.Label4, f.Label5, f.Label6, f.Label7, f.Label8, f.Label9}) EXPECT_TRUE(l->isHidden());
        f.Memo1->setFocus(Qt::MouseFocusReason);
        // The event is sent directly as well, so the box's handler runs even if the test platform
        // gives the window no real focus.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(f.Memo1, &focus);
        // The box's scolding answer belongs to step 1, where a password is still to be cracked. At
        // step 0 it gives the same reply as after the cracker.
        EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("Пароль успешно взломан !"));
    });
    EXPECT_EQ(s.Money, before.Money);
    EXPECT_EQ(s.HackBonus, before.HackBonus);
}

TEST_F(Terminal, ThePasswordBoxOnlyAnswersBack)
{
    own(2);
    h.Task1 = task::Taken;
    visit([&] {
        dial();
        // The event lives on the stack and sendEvent doesn't take ownership, so the same object
        // can be sent again further down.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(f.Memo1, &focus);
        EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("А пароль тебе бабушка скажет ? :)"));
        // The window getting the focus back is not the player entering the box.
        f.Panel2->setCaption(QStringLiteral("Фирма Eston AirComplex"));
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(f.Memo1, &back);
        EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("Фирма Eston AirComplex"));

        // Whatever is typed, the password falls only to the cracker.
        f.Memo1->setFocus();
        // The last string is the cracker's own button caption: even typing the program's name
        // doesn't count as applying it.
        for (const QString& typed :
             {QStringLiteral("qwerty"), QStringLiteral("'; rm -rf / #"), QStringLiteral("Крякалка паролей")}) {
            f.Memo1->setText(typed);
            QApplication::sendEvent(f.Memo1, &focus);
            t.pressKey(Qt::Key_Return);
            // The step timer is what acts on a break-in, so it gets a few ticks to react before
            // the test concludes that nothing happened.
            tick(3);
            EXPECT_EQ(h.HackStep, 1);
            EXPECT_TRUE(f.Label4->isHidden());
        }
        play({Apply{1}});
        EXPECT_EQ(h.HackStep, 2);
        QApplication::sendEvent(f.Memo1, &focus);
        EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("Пароль успешно взломан !"));
    });
}

// ------------------------------------------------------------ the program browser

TEST_F(Terminal, TheBrowserStepsThroughTheProgramsOwned)
{
    // `program` tells whether the apply button is enabled, `browse` whether the two browsing
    // buttons are. A single program can be applied but leaves nothing to browse, so the two differ
    // for one owned.
    struct Case {
        int owned;
        bool program, browse;
        QString caption;
    };
    for (const Case& c : {Case{0, false, false, QStringLiteral("Нет программ")},
                          Case{1, true, false, QStringLiteral("Крякалка паролей")},
                          Case{4, true, true, QStringLiteral("Крякалка паролей")}}) {
        SCOPED_TRACE(c.owned);
        own(c.owned);
        visit([&] {
            EXPECT_EQ(f.Button2->isEnabled(), c.program);
            EXPECT_EQ(f.Button3->isEnabled(), c.browse);
            EXPECT_EQ(f.Button4->isEnabled(), c.browse);
            EXPECT_EQ(f.Button2->text(), c.caption);
            EXPECT_EQ(h.ProgCount, c.owned);
            // Positions count from 1. An index of 0 stands for having no program to select.
            EXPECT_EQ(h.ProgIndex, c.owned > 0 ? 1 : 0);
        });
    }
    EXPECT_EQ(f.Button3->toolTip(), QStringLiteral("Листать программы"));

    own(7);
    visit([&] {
        // Each round presses the current program and then moves on, so it checks both that the
        // press is taken back and that the index advances by exactly one.
        for (int p = 2; p <= 7; ++p) {
            f.Button2->click();
            EXPECT_EQ(h.ProgApplied, 1);
            f.Button4->click();
            EXPECT_EQ(h.ProgApplied, 0) << "browsing takes the press back";
            EXPECT_EQ(h.ProgIndex, p);
            EXPECT_EQ(f.Button2->text(), hackerProgram(p).buttonName);
        }
        f.Button4->click();
        EXPECT_EQ(h.ProgIndex, 7) << "not beyond the programs owned";
        // Six clicks lead from 7 back to 1. The other two check that browsing stops there instead
        // of wrapping round or reaching 0.
        for (int k = 0; k < 8; ++k) f.Button3->click();
        EXPECT_EQ(h.ProgIndex, 1);
        EXPECT_EQ(f.Button2->text(), QStringLiteral("Крякалка паролей"));
    });
    // The loop above compares the button with hackerProgram(), so it would accept a wrong name in
    // that table. Here the names and their order are pinned to literal text.
    EXPECT_EQ(QStringList({hackerProgram(2).buttonName, hackerProgram(3).buttonName, hackerProgram(4).buttonName,
                           hackerProgram(5).buttonName, hackerProgram(6).buttonName, hackerProgram(7).buttonName}),
              QStringList({"Получение доступа", "Маскировка хакерских атак", "Крутая маскировка атак", "Файл-бомба",
                           "Сетевой вирус", "Сетевой антивирус"}));
}

// The button is disabled when no program is owned, so its click sets no press and the password
// stage can't be left. No countdown runs at that stage either, and the visit ends by the escape
// with the task still taken.
TEST_F(Terminal, WithoutTheCrackerNothingHappensButTheEscape)
{
    h.Task1 = task::Taken;
    visit([&] {
        dial();
        f.Button2->click();  // disabled: no press
        tick(20);
        EXPECT_EQ(h.HackStep, 1);
        EXPECT_TRUE(f.Label4->isHidden());
    });
    EXPECT_EQ(h.Task1, task::Taken);
}

// ------------------------------------------------------------ the nine targets

struct Success {
    const char* name;
    Integer HackerState::*task;
    // Passed to own(), so it means the programs at positions 1 to this number, not just a count. A
    // target that needs program 7 therefore brings the six before it too.
    int owned;
    std::vector<Move> moves;
    Integer money;      // what the target pays
    Integer hackBonus;  // hacker points it adds
    Integer points;     // Bonus it adds (professional: from "Сисадмин" on)
    bool professional;
    bool bank;
    // Rows that vary an earlier one list only the lines in question. The cracked-password message
    // on Label4 is missing from the table because the test checks it for each row.
    std::vector<std::pair<Label * TForm11::*, QString>> lines;  // what the screen shows at the end
};

// Some targets appear twice, with another masking program or another key. Apply{1} comes first in
// each row, since the password stage accepts nothing but the cracker. The waits of 24 and 49 make
// up the rest of a download after the key press: 25 ticks of 4 percent, or 50 ticks of 2.
std::vector<Success> successes()
{
    using L = std::pair<Label * TForm11::*, QString>;
    const QString masked = QStringLiteral("Запущена программа маскировки...Ok");
    const QString coolMasked = QStringLiteral("Запущена крутая программа маскировки...Ok");
    const QString toArchives = QStringLiteral("Щас надо бы получить доступ архивам компьютера");
    const QString identification = QStringLiteral("Внимание! Обнаружена система идентификации");
    return {
        {"firm",
         &HackerState::Task1,
         2,
         {Apply{1}, Apply{2}},
         0,
         3,
         0,
         false,
         false,
         {L{&TForm11::Label5, toArchives},
          L{&TForm11::Label6, QStringLiteral("Вы получили доступ к программному архиву и")},
          L{&TForm11::Label7, QStringLiteral("cкачали программу для маскировки хакерских атак.")}}},
        {"bank NMN",
         &HackerState::Task2,
         3,
         {Apply{1}, Apply{3}, Press{1}},
         30,
         3,
         0,
         false,
         true,
         {L{&TForm11::Label5, identification},
          L{&TForm11::Label6, QStringLiteral("пользователей, надо применить маскировку")}, L{&TForm11::Label7, masked},
          L{&TForm11::Label8, kMoneyQuestion},
          L{&TForm11::Label9, QStringLiteral("30$ переведены на ваш счет, пора сматываться")}}},
        {"bank NMN, cool masking",
         &HackerState::Task2,
         4,
         {Apply{1}, Apply{4}, Wait{30}, Press{1}},
         30,
         3,
         0,
         false,
         true,
         {L{&TForm11::Label7, coolMasked}}},
        {"US Security, 50$",
         &HackerState::Task3,
         4,
         {Apply{1}, Apply{4}, Press{1}},
         50,
         5,
         0,
         false,
         true,
         {L{&TForm11::Label6, QStringLiteral("пользователей, надо применить крутую маскировку")},
          L{&TForm11::Label7, coolMasked},
          L{&TForm11::Label9, QStringLiteral("50$ переведены на ваш счет, пора сматываться")}}},
        {"US Security, 70$ reads the key and 200$ it sends",
         &HackerState::Task3,
         4,
         {Apply{1}, Apply{4}, Press{2}},
         200,
         5,
         0,
         false,
         true,
         {L{&TForm11::Label9, QStringLiteral("200$ переведены на ваш счет, пора сматываться")}}},
        {"FTP server",
         &HackerState::Task4,
         3,
         {Apply{1}, Apply{2}},
         0,
         5,
         5,
         false,
         false,
         {L{&TForm11::Label5, toArchives},
          L{&TForm11::Label6, QStringLiteral("Вы получили доступ к программному архиву и")},
          L{&TForm11::Label7, QStringLiteral("cкачали офигенно крутой антивирус !")}}},
        {"stolen program",
         &HackerState::ProTask1,
         2,
         {Apply{1}, Apply{2}, Press{3}, Wait{24}},
         30,
         10,
         3,
         true,
         false,
         {L{&TForm11::Label5, toArchives},
          L{&TForm11::Label6, QStringLiteral("Вы получили доступ к программному архиву")},
          L{&TForm11::Label8, QStringLiteral("Программа скачена. За нее вам дали 30$")}}},
        {"file-bomb",
         &HackerState::ProTask2,
         5,
         {Apply{1}, Apply{2}, Apply{5}},
         40,
         13,
         3,
         true,
         false,
         {L{&TForm11::Label5, QStringLiteral("Необходим доступ к управлению компьютером")},
          L{&TForm11::Label6, QStringLiteral("Теперь можно применить файл-бомбу")},
          L{&TForm11::Label7, QStringLiteral("OK! Удаленный компьютер выведен из строя")},
          L{&TForm11::Label8, QStringLiteral("За это задание вам дали 40$")}}},
        {"network virus",
         &HackerState::ProTask3,
         6,
         {Apply{1}, Apply{3}, Apply{6}},
         40,
         17,
         2,
         true,
         false,
         {L{&TForm11::Label5, identification}, L{&TForm11::Label7, masked},
          L{&TForm11::Label8, QStringLiteral("ОК! Удаленный компьютер заражен вирусом")},
          L{&TForm11::Label9, QStringLiteral("40$ переведены на ваш счет !")}}},
        {"network virus, cool masking",
         &HackerState::ProTask3,
         6,
         {Apply{1}, Apply{4}, Apply{6}},
         40,
         17,
         2,
         true,
         false,
         {L{&TForm11::Label7, coolMasked}}},
        {"secret file",
         &HackerState::ProTask4,
         2,
         {Apply{1}, Apply{2}, Press{3}, Wait{49}},
         25,
         15,
         1,
         true,
         false,
         {L{&TForm11::Label6, QStringLiteral("Вы получили доступ к секретному архиву")},
          L{&TForm11::Label8, QStringLiteral("Файл скачен. За него вам дали 25$")}}},
        {"bank Boun",
         &HackerState::ProTask5,
         7,
         {Apply{1}, Apply{7}, Press{2}},
         200,
         18,
         2,
         true,
         true,
         {L{&TForm11::Label5, QStringLiteral("Внимание! Ваш компьютер поразил сетевой вирус !")},
          L{&TForm11::Label6, QStringLiteral("Надо применить специальный сетевой антивирус")},
          L{&TForm11::Label7, QStringLiteral("Запущен антивирус...Вирус уничтожен!")},
          L{&TForm11::Label8, kMoneyQuestion},
          L{&TForm11::Label9, QStringLiteral("200$ переведены на ваш счет, пора сматываться")}}},
    };
}

// Plays each row in a Session of its own, so money, points and ProDone flags from one run can't
// leak into the next. The six first-level rows run once and the six professional ones at both
// ranks, which makes eighteen runs.
TEST(TerminalTargets, EachPlayedToSuccess)
{
    for (const Success& c : successes()) {
        for (const QString& rank : {status::Programmer, status::Sysadmin}) {
            // The rank only changes the payment of professional targets, so first-level ones
            // needn't be repeated as Sysadmin.
            if (!c.professional && rank == status::Sysadmin) continue;
            SCOPED_TRACE(std::string(c.name) + " as " + rank.toStdString());
            Session g;
            // Must follow the Session's constructor, which sets the rank to Programmer.
            g.s.Status = rank;
            // Starting from values other than zero shows that the points are added to what was
            // there and don't replace it.
            g.s.HackBonus = 40;
            g.s.Bonus = 50;
            g.own(c.owned);
            // The checks in this lambda run while the terminal is still open, after the last move.
            // Those below the call run after the escape, which must not take anything back.
            g.breakIn(c.task, c.moves, [&] {
                EXPECT_EQ(g.h.HackStep, 0);
                EXPECT_EQ(g.h.*c.task, task::Done);
                EXPECT_EQ(g.f.Panel2->Caption(), kSucceeded);
                EXPECT_TRUE(g.t.media.sounds.contains(QStringLiteral("ok_hack.wav")));
                for (QPushButton* b : {g.f.Button2, g.f.Button3, g.f.Button4}) EXPECT_FALSE(b->isEnabled());
                // The bank flag sits in the loop condition, so for other targets the body never
                // runs and their keys aren't checked here.
                for (int k = 1; k <= 3 && c.bank; ++k) EXPECT_FALSE(g.key(k)->isEnabled()) << "key " << k;
                EXPECT_FALSE(g.f.Label4->isHidden());
                EXPECT_EQ(g.f.Label4->Caption(), kCracked);
                // Visibility is checked apart from the text, because a hidden label could carry
                // the right caption.
                for (const auto& [label, text] : c.lines) {
                    EXPECT_FALSE((g.f.*label)->isHidden()) << text.toStdString();
                    EXPECT_EQ((g.f.*label)->Caption(), text);
                }
                g.expectLinesInside();
                EXPECT_EQ(g.t.form1.Lab_Money->Caption(), moneyText(g.s.Money));
                EXPECT_EQ(g.t.game.form10->Lab_Bonus->Caption(), QString::number(g.s.HackBonus));
                if (c.task == &HackerState::ProTask3) {
                    // This target ends with its last line moved up to 151. The visit after the
                    // break-in checks that opening the terminal again restores 175.
                    EXPECT_EQ(g.f.Label9->y(), 151);
                }
                // The break-in is over: nothing the player presses changes anything.
                const Integer money = g.s.Money, hackBonus = g.s.HackBonus;
                // A click on a disabled button does nothing in Qt, and a click that does arrive
                // must find no stage to act on. The ticks are needed because presses take effect
                // on the step timer.
                for (QPushButton* b : {g.f.Button2, g.f.Key1, g.f.Key2, g.f.Key3}) b->click();
                g.tick(5);
                EXPECT_EQ(g.s.Money, money);
                EXPECT_EQ(g.s.HackBonus, hackBonus);
            });
            if (c.task == &HackerState::ProTask3) g.visit([&] { EXPECT_EQ(g.f.Label9->y(), 175) << "back in place"; });
            // The Bonus of a professional target waits for the higher rank, while money and hacker
            // points are paid at either. The stolen program leaves Bonus at 50 for a Programmer
            // and makes it 53 for a Sysadmin; the first-level FTP server gives a Programmer 55.
            const bool pointsPaid = !c.professional || rank == status::Sysadmin;
            EXPECT_EQ(g.s.Money, 100 + c.money);
            EXPECT_EQ(g.s.HackBonus, 40 + c.hackBonus);
            EXPECT_EQ(g.s.Bonus, 50 + (pointsPaid ? c.points : 0));
            EXPECT_EQ(g.h.*c.task, task::Done) << "the escape keeps a task done";
            // Read after the escape. Just the flag of the target played may be 1; after a
            // first-level target all five stay 0.
            const Integer done[] = {g.h.ProDone1, g.h.ProDone2, g.h.ProDone3, g.h.ProDone4, g.h.ProDone5};
            const Integer HackerState::*tasks[] = {&HackerState::ProTask1, &HackerState::ProTask2,
                                                   &HackerState::ProTask3, &HackerState::ProTask4,
                                                   &HackerState::ProTask5};
            for (int k = 0; k < 5; ++k) EXPECT_EQ(done[k], c.task == tasks[k] ? 1 : 0) << "ProDone" << k + 1;
        }
    }
}

// Two wins that give the player something besides points, played in one game because the last part
// depends on the address the second one leaves on the screen.
TEST_F(Terminal, TheFirmGivesTheMaskingProgramAndTheFtpServerTheProfessionalTasks)
{
    own(2);
    breakIn(&HackerState::Task1, {Apply{1}, Apply{2}});
    EXPECT_EQ(h.ProgMask, 1);
    // Two programs owned at the start and the masking program just won make three.
    EXPECT_EQ(h.ownedCount(), 3);
    EXPECT_EQ(h.HackerPro, 0);
    EXPECT_EQ(f.Label2->Caption(), TForm11::kDesignAddress) << "the firm leaves the address as it was";

    // Puts the label away from its final place first, so that finding it at 120 proves the win
    // moved it.
    t.form1.moveAntiVirusLabel(96);
    breakIn(&HackerState::Task4, {Apply{1}, Apply{2}});
    EXPECT_EQ(h.HackerPro, 1);
    EXPECT_EQ(s.Anti_Virus, QStringLiteral("Хакерский"));
    EXPECT_EQ(t.form1.Lab_Anti_Virus->Caption(), QStringLiteral("Хакерский"));
    EXPECT_EQ(t.form1.Lab_Anti_Virus->x(), 120);

    // The next firm visit shows the address the FTP server left.
    h.Task1 = task::Taken;
    visit([&] {
        EXPECT_EQ(f.Label2->Caption(), TForm11::target(3).address);
        EXPECT_EQ(f.Panel2->Caption(), QStringLiteral("Фирма Eston AirComplex"));
    });
}

// The step timer looks at the selected program and the pending press together. A press lasts over
// ticks until the player browses, so the cracker's press is still there at the next stage but is
// the wrong program for it.
TEST_F(Terminal, AppliedProgramsCountOnlyAfterBrowsingAndPressingAgain)
{
    own(2);
    h.Task1 = task::Taken;
    visit([&] {
        dial();
        play({Apply{1}});
        EXPECT_EQ(h.HackStep, 2);
        EXPECT_EQ(f.Label5->Caption(), QStringLiteral("Щас надо бы получить доступ архивам компьютера"));
        tick(3);  // the cracker's press keeps counting, but this stage wants access
        EXPECT_EQ(h.HackStep, 2);
        // Moves from the cracker to the access program, and in doing so cancels the pending press.
        f.Button4->click();
        tick(3);
        EXPECT_EQ(h.HackStep, 2) << "browsing alone applies nothing";
        EXPECT_TRUE(f.Label6->isHidden());
        f.Button2->click();
        EXPECT_EQ(h.HackStep, 2) << "the step timer acts, not the press";
        tick();
        EXPECT_EQ(h.Task1, task::Done);
    });
}

// A refused sum costs nothing and leaves the choice open at step 3, so the player can try another
// key until one is accepted.
TEST_F(Terminal, TheNmnBankRefusesTheBigSumsAndTheKeyReading50SendsThirty)
{
    own(3);
    breakIn(&HackerState::Task2, {Apply{1}, Apply{3}, Press{2}}, [&] {
        EXPECT_EQ(f.Label9->Caption(), QStringLiteral("Многовато будет :)"));
        EXPECT_EQ(h.HackStep, 3);
        EXPECT_EQ(f.Key1->text(), QStringLiteral("50$"));
        play({Press{3}});
        EXPECT_EQ(f.Label9->Caption(), kGreedy);
        EXPECT_EQ(h.HackStep, 3);
        // Five times the forty ticks of the masking countdown, which must be over once the masking
        // has worked.
        play({Wait{200}});
        EXPECT_EQ(h.HackStep, 3) << "no time limit at the money choice";
        EXPECT_EQ(s.Money, 100);
        play({Press{1}});
        // The first key pays 30 whatever its caption says: 100 becomes 130.
        EXPECT_EQ(s.Money, 130);
        EXPECT_EQ(h.HackStep, 0);
    });
}

// Key presses wait for the next tick, so two can be pending at once. They are looked at in key
// order, not in the order clicked: Key2 is pressed first here, yet Key1's 50 is sent. Paying both
// would add the 200 of Key2 as well.
TEST_F(Terminal, TwoKeysInOneTickSendMoneyOnce)
{
    own(4);
    breakIn(&HackerState::Task3, {Apply{1}, Apply{4}}, [&] {
        f.Key2->click();
        f.Key1->click();
        tick();
        EXPECT_EQ(s.Money, 150) << "the first key sends, the choice is over";
        EXPECT_EQ(f.Label9->Caption(), QStringLiteral("50$ переведены на ваш счет, пора сматываться"));
    });
}

// Both break-ins use the same window, and opening it doesn't reset the key captions. The bank Boun
// therefore shows what US Security wrote, while the sum sent depends on the target and the key.
TEST_F(Terminal, KeyCaptionsStayAsAnEarlierBreakInLeftThem)
{
    own(7);
    breakIn(&HackerState::Task3, {Apply{1}, Apply{4}, Press{1}});
    EXPECT_EQ(f.Key2->text(), QStringLiteral("70$"));
    EXPECT_EQ(s.Money, 150);
    breakIn(&HackerState::ProTask5, {Apply{1}, Apply{7}}, [&] {
        EXPECT_EQ(f.Key2->text(), QStringLiteral("70$"));
        EXPECT_EQ(f.Key3->text(), QStringLiteral("999$"));
        EXPECT_EQ(f.Key3->geometry(), QRect(136, 153, 57, 20));
        play({Press{3}});
        EXPECT_EQ(f.Label9->Caption(), kGreedy);
        // The refusal just before left the choice open, so the second key still works: 150 + 200 =
        // 350.
        play({Press{2}});
    });
    EXPECT_EQ(s.Money, 350) << "70$ on the key, 200$ sent";
}

// Step times ticks is 100 for both downloads, 4 x 25 and 2 x 50, so the gauge ends exactly at its
// limit. The third key serves as the download button and is moved and renamed for it, which the
// next visit has to undo.
TEST_F(Terminal, ADownloadRunsItsGaugeToExactlyOneHundred)
{
    struct Case {
        Integer HackerState::*task;
        int step, ticks;
        QString caption;
    };
    own(2);
    for (const Case& c : {Case{&HackerState::ProTask1, 4, 25, QStringLiteral("Скачать программу")},
                          Case{&HackerState::ProTask4, 2, 50, QStringLiteral("Скачать файл")}}) {
        SCOPED_TRACE(c.caption.toStdString());
        breakIn(c.task, {Apply{1}, Apply{2}}, [&] {
            EXPECT_EQ(h.HackStep, 3);
            EXPECT_FALSE(f.Key3->isHidden());
            EXPECT_EQ(f.Key3->geometry(), QRect(8, 120, 120, 20));
            EXPECT_EQ(f.Key3->text(), c.caption);
            EXPECT_TRUE(f.Key1->isHidden());
            EXPECT_TRUE(f.Gauge1->isHidden());
            // Ticks alone mustn't start the download; this stage waits for the key without a time
            // limit.
            tick(10);
            EXPECT_EQ(f.Gauge1->Progress(), 0) << "nothing until the button is pressed";
            f.Key3->click();
            tick();
            EXPECT_FALSE(f.Gauge1->isHidden());
            EXPECT_FALSE(f.Key3->isEnabled()) << "no second press";
            // The tick that starts the download already adds the first step, so the gauge never
            // shows 0 once it is visible.
            EXPECT_EQ(f.Gauge1->Progress(), c.step);
            // One tick has passed and one is kept back. For the first case that makes 24 ticks and
            // 96 percent, for the second 49 ticks and 98, the last moment at which the target must
            // still be open.
            tick(c.ticks - 2);
            EXPECT_EQ(f.Gauge1->Progress(), 100 - c.step);
            EXPECT_EQ(h.HackStep, 3);
            EXPECT_TRUE(f.Label8->isHidden());
            tick();
            EXPECT_EQ(f.Gauge1->Progress(), 100);
            // The result line is shifted down to 141 here; the visit below expects it back at 136.
            EXPECT_EQ(f.Label8->y(), 141);
            EXPECT_EQ(h.HackStep, 0);
        });
        // The next visit puts the key and the lines back.
        visit([&] {
            EXPECT_TRUE(f.Key3->isHidden());
            EXPECT_TRUE(f.Key3->isEnabled());
            EXPECT_EQ(f.Key3->geometry(), QRect(136, 153, 57, 20));
            EXPECT_EQ(f.Key3->text(), c.caption) << "the caption stays";
            EXPECT_TRUE(f.Gauge1->isHidden());
            EXPECT_EQ(f.Gauge1->Progress(), 0);
            EXPECT_EQ(f.Label8->y(), 136);
        });
    }
}

// Tries the wrong programs at a stage without a countdown and at one with it. They must neither
// advance the stage nor end the break-in.
TEST_F(Terminal, ProgramsAStageDoesNotWantDoNothing)
{
    own(7);
    breakIn(&HackerState::ProTask2, {Apply{1}, Apply{2}}, [&] {
        EXPECT_EQ(h.HackStep, 3);
        for (int p : {1, 3, 4, 6, 7}) play({Apply{p}, Wait{2}});
        EXPECT_EQ(h.HackStep, 3) << "only the file-bomb";
        EXPECT_TRUE(f.Label7->isHidden());
        // Winning afterwards shows that the wrong attempts left the stage usable.
        play({Apply{5}});
    });
    EXPECT_EQ(h.ProTask2, task::Done);
    breakIn(&HackerState::ProTask5, {Apply{1}}, [&] {
        // These few attempts stay well inside the virus's limit of twenty ticks, so step 2 at the
        // end means ignored and not caught.
        for (int p : {2, 3, 4, 5, 6}) play({Apply{p}});
        EXPECT_EQ(h.HackStep, 2) << "only the network antivirus";
    });
}

// ------------------------------------------------------------ the countdown and being caught

TEST_F(Terminal, TheCountdownDots)
{
    struct Case {
        Integer HackerState::*task;
        Integer limit;
        // The bank's forty ticks lose one dot for every two: integer division gives 18 at ticks 4
        // and 5, and 1 at tick 39. Tick 1 would come to 20 by that rule but shows 19, which is why
        // the first ticks have a branch of their own. The virus takes a dot each tick, 19 at the
        // first and 0 at the twentieth.
        std::function<int(int)> dots;  // after tick n
    };
    own(7);
    const Case cases[] = {
        {&HackerState::Task2, 40, [](int n) { return n == 40 ? 0
                                                     : n < 4 ? 19
                                                             : 20 - n / 2; }},
        {&HackerState::ProTask5, 20, [](int n) { return 20 - n; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // No moves are passed, because Apply would run the first tick unseen. The lambda presses
        // the cracker itself so that tick 1 can be checked like the others.
        breakIn(c.task, {}, [&] {
            browseTo(1);
            f.Button2->click();
            for (int n = 1; n <= c.limit; ++n) {
                // Cleared before each tick, so the comparison below means one click for this tick
                // and not a growing list.
                t.media.sounds.clear();
                tick();
                if (n == 1) f.Button4->click();  // the cracker's press ends
                // A failing ASSERT returns only from the enclosing lambda. The loop stops at the
                // first wrong tick and the visit still closes the window.
                ASSERT_EQ(h.HackStep, 2) << "tick " << n;
                EXPECT_EQ(f.MaskTicks, n);
                EXPECT_FALSE(f.Label7->isHidden());
                EXPECT_EQ(f.Label7->Caption(), QString(c.dots(n), QLatin1Char('.'))) << "tick " << n;
                EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")}) << "tick " << n;
            }
            tick();
            EXPECT_EQ(h.HackStep, 0);
            EXPECT_EQ(f.Panel2->Caption(), kFailed);
        });
        // Without this the first bank's task would still be taken when the second case opens the
        // terminal, and two targets would be open at once.
        h.*c.task = task::NotOffered;  // a first-level task caught stays taken
    }
}

// The pressed program is considered before the time limit. Forty ticks have passed, and the next
// would get the player caught if the masking didn't take effect on that same tick.
TEST_F(Terminal, TheRightProgramOnTheLastTickStillSucceeds)
{
    own(3);
    breakIn(&HackerState::Task2, {Apply{1}}, [&] {
        // The cracker's tick was the first of the countdown, so 39 more bring the counter to 40.
        tick(39);
        EXPECT_EQ(f.MaskTicks, 40);
        // Browsing takes no tick, so the counter is still at 40 when the program is pressed.
        browseTo(3);
        f.Button2->click();
        tick();
        EXPECT_EQ(h.HackStep, 3);
        EXPECT_EQ(f.MaskTicks, 0);
        EXPECT_EQ(f.Label7->Caption(), QStringLiteral("Запущена программа маскировки...Ok"));
        EXPECT_FALSE(f.Key1->isHidden());
    });
    // Reaching the money choice pays nothing by itself. Leaving from there keeps the money at 100
    // and the task open.
    EXPECT_EQ(s.Money, 100);
    EXPECT_EQ(h.Task2, task::Taken);
}

// One way to lose a target: the moves that lead there, the two lines explaining it and what it
// costs. `fine` and `hackBonusLost` are positive amounts to be subtracted.
struct Caught {
    const char* name;
    Integer HackerState::*task;
    int owned;
    std::vector<Move> moves;
    QString line7, line8;
    Integer fine, hackBonusLost;
};

// Rows that run out of time stop exactly on the limit: Apply's tick and Wait{39} make 40, or with
// Wait{19} the virus's 20. The test adds the tick that goes over. Plain masking at US Security
// needs no waiting, as the wrong program gets the player caught at once.
std::vector<Caught> catches()
{
    const QString fine = QStringLiteral("вы заплатили штраф в размере ");
    return {
        {"bank NMN, time up", &HackerState::Task2, 4, {Apply{1}, Wait{39}}, kSpotted, fine + "50$", 50, 1},
        {"US Security, plain masking", &HackerState::Task3, 4, {Apply{1}, Apply{3}}, kSpotted, fine + "2000$", 2000, 2},
        {"US Security, time up", &HackerState::Task3, 4, {Apply{1}, Wait{39}}, kSpotted, fine + "2000$", 2000, 2},
        {"network virus, time up", &HackerState::ProTask3, 6, {Apply{1}, Wait{39}}, kSpotted, fine + "200$", 200, 4},
        {"bank Boun, the virus wins",
         &HackerState::ProTask5,
         7,
         {Apply{1}, Wait{19}},
         QStringLiteral("Опс! Злой и страшный сетевой вирус погрыз"),
         QStringLiteral("программы на вашем винчестере ! :)"),
         0,
         5},
    };
}

TEST(TerminalTargets, EachPlayedToBeingCaught)
{
    for (const Caught& c : catches()) {
        SCOPED_TRACE(c.name);
        Session g;
        g.s.HackBonus = 3;  // the loss may take it below zero
        g.s.Soft = 30;
        g.own(c.owned);
        g.breakIn(c.task, c.moves, [&] {
            // Recognises the rows that run out of time by their second move being a Wait. A new
            // row of that kind must keep this two-move shape, or the extra tick won't be given.
            if (c.moves.size() == 2 && std::holds_alternative<Wait>(c.moves[1])) {
                EXPECT_NE(g.h.HackStep, 0) << "not yet: the limit is reached, not exceeded";
                g.tick();
            }
            EXPECT_EQ(g.h.HackStep, 0);
            EXPECT_EQ(g.f.Panel2->Caption(), kFailed);
            EXPECT_EQ(g.f.Label7->Caption(), c.line7);
            EXPECT_EQ(g.f.Label8->Caption(), c.line8);
            EXPECT_FALSE(g.f.Label7->isHidden());
            EXPECT_FALSE(g.f.Label8->isHidden());
            for (QPushButton* b : {g.f.Button2, g.f.Button3, g.f.Button4}) EXPECT_FALSE(b->isEnabled());
            EXPECT_FALSE(g.t.media.sounds.contains(QStringLiteral("ok_hack.wav")));
            // Nothing stops the balance at zero: US Security's 2000 leaves 100 - 2000 = -1900, and
            // the label has to show it.
            EXPECT_EQ(g.t.form1.Lab_Money->Caption(), moneyText(100 - c.fine)) << "taken without a check";
            EXPECT_EQ(g.t.game.form10->Lab_Bonus->Caption(), QString::number(3 - c.hackBonusLost));
            g.expectLinesInside();
        });
        EXPECT_EQ(g.s.Money, 100 - c.fine);
        // Hacker points may go negative as well: the virus takes 5 of 3 and leaves -2.
        EXPECT_EQ(g.s.HackBonus, 3 - c.hackBonusLost);
        EXPECT_EQ(g.s.Bonus, 0);
        // Names just the professional targets found in catches(). A row for another one has to be
        // added here too, or the test would expect its task to stay taken.
        const bool professional = c.task == &HackerState::ProTask3 || c.task == &HackerState::ProTask5;
        EXPECT_EQ(g.h.*c.task, professional ? task::NotOffered : task::Taken)
            << "a first-level task is offered again, a professional one is no longer taken";
    }
}

// Losing to the virus costs software instead of money, by an amount that depends on how much there
// is. The cases run in one game, and breakIn takes the task anew each time, since being caught
// drops it.
TEST_F(Terminal, TheNetworkVirusEatsTheSoftware)
{
    own(7);
    struct Case {
        Integer before, after;
    };
    // The pairs lie on both sides of each change in the rule. From 2 to 11 the samples fall to 1
    // or 3, but 12 is kept; 15 to 19 fall to 10, but 20 and 25 are kept; 26 and 40 lose 7. With 0
    // or 1 there is nothing to take, so the amount can't go below zero.
    for (const Case& c :
         {Case{2, 1}, Case{7, 3}, Case{9, 3}, Case{11, 3}, Case{12, 12}, Case{15, 10}, Case{17, 10}, Case{19, 10},
          Case{20, 20}, Case{25, 25}, Case{26, 19}, Case{40, 33}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.before);
        s.Soft = c.before;
        // Brings the label in line with the amount just set, so its check below starts from a
        // matching display.
        t.form1.showSoft();
        // Twenty-one ticks in all, the cracker's and twenty more: one beyond the virus's limit.
        breakIn(&HackerState::ProTask5, {Apply{1}, Wait{20}});
        EXPECT_EQ(s.Soft, c.after);
        EXPECT_EQ(t.form1.Lab_Soft->Caption(),
                  c.after == 0 ? QStringLiteral("Пока нет") : QString::number(c.after) + "Mb");
    }
    // Checked once after all fourteen defeats, so even a single fine among them would show.
    EXPECT_EQ(s.Money, 100) << "no fine";
}

}  // namespace
}  // namespace bp
