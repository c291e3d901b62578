// The whole hacker career, played through the real screens: from "Юзер" to
// "Хакер" by the break-in route. Programs are bought and swapped in the hub's
// exchange, every task is taken with "Рискнем" and played in the terminal,
// and the last professional task's escape makes a "Сисадмин" and then a
// "Хакер" in one press.
#include "core/arith.h"
#include "core/hacker.h"
#include "core/ladders.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/terminal.h"
#include "testkit/terminal_player.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

class HackerCareer : public ::testing::Test {
protected:
    TestGame t;
    GameState& s = t.state;
    HackerState& h = t.game.hacker;
    TForm10& hub = *t.game.form10;
    TerminalPlayer terminal{t};
    QStringList promotions;  // the statuses the promotion dialog showed

    HackerCareer()
    {
        t.platform.onEveryModal(QStringLiteral("Form17"), [this](QDialog& d) {
            auto& promotion = static_cast<TForm17&>(d);
            promotions << promotion.Label4->Caption();
            promotion.Button1->click();
        });
        t.enterName(QStringLiteral("Нео"));
        t.form1.N17->trigger();  // the month settles itself: no budget over a break-in
    }

    // One visit to the hub from the main window's "Хакерство", `script` inside.
    void inHub(const std::function<void()>& script)
    {
        t.expectModal(QStringLiteral("Form10"), [this, script](QDialog& d) {
            script();
            for (int k = 0; k < 2 && d.isVisible(); ++k) hub.Button1->click();  // "Назад", "Вернуться"
        });
        t.form1.Panel11Click();
    }

    // The exchange shows the offer the draw picks; the player takes it.
    void deal(Integer draw, const QString& firstLine)
    {
        t.random.queue(draw);
        (hub.Panel4->isHidden() ? hub.Button3 : hub.Button7)->click();
        ASSERT_EQ(hub.Label5->Caption(), firstLine);
        const Integer before = h.ownedCount();
        hub.Button6->click();
        EXPECT_EQ(h.ownedCount(), before + 1) << hub.Label1->Caption().toStdString();
    }

    void leaveSubView() { hub.Button1->click(); }

    // The break-in view's offer, "Рискнем" and the break-in with `moves`.
    // A professional offer is the draw's task (1..5).
    void takeTask(const std::vector<Move>& moves, Integer professional = 0)
    {
        if (professional != 0) t.random.queue(professional - 1);
        hub.Button4->click();
        terminal.expectVisit(
            moves, [this] { EXPECT_EQ(terminal.f.Panel2->Caption(), QStringLiteral("Задание успешно выполнено !")); });
        hub.Button9->click();
        EXPECT_FALSE(terminal.f.isVisible());
        EXPECT_TRUE(hub.isVisible());
        EXPECT_TRUE(hub.Panel6->isHidden()) << "back in the main view";
    }
};

TEST_F(HackerCareer, FromUserToHackerByBreakingIn)
{
    // Points from work and play make a "Юзер" of him; the hub opens now.
    s.Bonus = 30;
    t.advanceHours(1);
    ASSERT_EQ(s.Status, status::User);
    s.Money = 2000;
    s.Systema = kOs2Warp;
    t.form1.showMoney();

    inHub([&] {
        EXPECT_EQ(hub.Label1->Caption(), QStringLiteral("Итак начинается ваша карьера хакера"));
        // The cracker for 30$, then the access program for it.
        deal(0, QStringLiteral("Продаю программу для взлома пароля"));
        deal(1, QStringLiteral("Меняю программу для нелегального"));
        leaveSubView();
        // First-level tasks, in their order.
        takeTask({Apply{1}, Apply{2}});  // the firm: the masking program
        EXPECT_EQ(h.ProgMask, 1);
        takeTask({Apply{1}, Apply{3}, Press{1}});               // bank NMN: 30$
        deal(2, QStringLiteral("Продаю программу для очень"));  // cool masking, open once the bank is done
        leaveSubView();
        takeTask({Apply{1}, Apply{4}, Press{2}});  // US Security: 200$
        takeTask({Apply{1}, Apply{2}});            // the FTP server: the hackers' antivirus
    });
    EXPECT_EQ(h.HackerPro, 1);
    EXPECT_EQ(s.Anti_Virus, QStringLiteral("Хакерский"));
    EXPECT_EQ(s.HackBonus, 20);
    EXPECT_EQ(s.Money, 2000 - 30 + 30 - 70 + 200);

    // A "Юзер" may not take professional tasks.
    inHub([&] {
        t.random.queue(0);
        hub.Button4->click();
        hub.Button9->click();
        EXPECT_EQ(hub.Label1->Caption(), QStringLiteral("Вы должны иметь статус"));
        EXPECT_EQ(hub.Label2->Caption(), QStringLiteral("не ниже Программиста"));
        EXPECT_EQ(h.ProTask1, task::NotOffered);
    });
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form11")), 4);

    // More points from work: a "Программист".
    ASSERT_EQ(s.Bonus, 35) << "the FTP server's 5";
    s.Bonus = add32(s.Bonus, 25);
    t.advanceHours(1);
    ASSERT_EQ(s.Status, status::Programmer);

    inHub([&] {
        deal(3, QStringLiteral("Продаю файл-бомбу"));
        deal(4, QStringLiteral("Меняю специальный сетевой"));
        deal(5, QStringLiteral("Продаю сетевой антивирус"));
        leaveSubView();
        EXPECT_EQ(h.ownedCount(), kProgramCount);
        const std::vector<Move> download = {Apply{1}, Apply{2}, Press{3}, Wait{24}};
        const std::vector<Move> secretFile = {Apply{1}, Apply{2}, Press{3}, Wait{49}};
        takeTask(download, 1);
        takeTask({Apply{1}, Apply{2}, Apply{5}}, 2);
        takeTask({Apply{1}, Apply{4}, Apply{6}}, 3);
        takeTask(secretFile, 4);
        // Done tasks pay again: the score grows while the bank waits.
        takeTask(secretFile, 4);
        takeTask(secretFile, 4);
        takeTask({Apply{1}, Apply{3}, Apply{6}}, 3);
        takeTask({Apply{1}, Apply{4}, Apply{6}}, 3);
        takeTask(download, 1);
        EXPECT_EQ(s.HackBonus, 167);
        EXPECT_EQ(s.Status, status::Programmer);
        EXPECT_TRUE(promotions == QStringList({status::User, status::Programmer}));
        // The last of the five: bank Boun, and the escape promotes twice.
        takeTask({Apply{1}, Apply{7}, Press{1}}, 5);
        EXPECT_EQ(hub.Lab_Status->Caption(), QStringLiteral("Гуру"));
    });

    EXPECT_EQ(promotions, QStringList({status::User, status::Programmer, status::Sysadmin, status::Hacker}));
    EXPECT_EQ(s.Status, status::Hacker);
    EXPECT_EQ(t.form1.Lab_Status->Caption(), status::Hacker);
    EXPECT_EQ(t.form1.windowTitle(), QStringLiteral("Хакер Нео"));
    EXPECT_EQ(s.HackBonus, 205);
    EXPECT_EQ(s.HackStatus, QStringLiteral("Гуру"));
    EXPECT_EQ(s.VirusOdds, 500);
    EXPECT_EQ(h.SysadminDone, 1);
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form11")), 4 + 10);
    for (Integer done : {h.ProDone1, h.ProDone2, h.ProDone3, h.ProDone4, h.ProDone5}) EXPECT_EQ(done, 1);
    EXPECT_EQ(s.Bonus, 60 + 15) << "the promotion's points; none for a Программист's tasks";
    EXPECT_EQ(t.form1.Lab_Money->Caption(), moneyText(s.Money));
    EXPECT_FALSE(t.form1.isGameOver());
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

}  // namespace
}  // namespace bp
