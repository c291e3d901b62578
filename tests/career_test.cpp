// A first game played through the real main window, screen by screen, as a
// player plays it: buy a computer, take a job, install Windows 95, and watch
// the clock bring the wage and the points.
#include "core/ladders.h"
#include "screens/hardware_shop.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/software.h"
#include "testkit/test_game.h"
#include "widgets/label.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

// The offer search finds something (it lasts 3 s with the draw 0; any
// outcome but 1 is a find) and hands over to the screen that `inside` plays.
void searchFinds(TestGame& t, const QString& target, std::function<void(QDialog&)> inside)
{
    t.expectModal(QStringLiteral("Form15"), [&t](QDialog&) { t.advance(3000); });
    t.expectModal(target, std::move(inside));
    t.random.queue(0);  // the duration; the outcome falls back to 3, a find
}

TEST(Career, FirstComputerFirstJobFirstSystem)
{
    TestGame t;
    t.enterName(QStringLiteral("Вася"));
    t.advance(7000);  // the search made at start-up ends unseen
    TForm1& f = t.form1;
    TForm3& shop = *t.game.form3;
    TForm6& jobs = *t.game.form6;
    TForm4& software = *t.game.form4;

    // "Компьютерные дела": the search, then the shop.
    searchFinds(t, QStringLiteral("Form3"), [&](QDialog&) {
        shop.Button2->click();  // Pentium 100, 132$
        shop.Button3->click();  // 8Mb, 29$
        shop.Button4->click();  // 2.1Gb, 70$
        EXPECT_EQ(shop.Label1->Caption(), QStringLiteral("Вы купили винт на"));
        shop.Button1->click();
    });
    f.Panel9Click();
    EXPECT_EQ(t.state.SearchTarget, 0);
    EXPECT_EQ(t.state.Money, 250 - 132 - 29 - 70);
    EXPECT_EQ(f.Lab_Money->Caption(), QStringLiteral("19$"));
    EXPECT_EQ(f.Lab_Computer->Caption(), QStringLiteral("Pentium 100"));
    EXPECT_EQ(f.Lab_Memory->Caption(), QStringLiteral("8Mb"));
    EXPECT_EQ(f.Lab_HDD->Caption(), QStringLiteral("2.1Gb"));
    EXPECT_EQ(f.Lab_Bonus->Caption(), QStringLiteral("0"));  // the points show at the next tick

    // "Поиск работы": the search, then the jobs.
    searchFinds(t, QStringLiteral("Form6"), [&](QDialog&) {
        jobs.Button2->click();  // "Оператор / 5$ в день"
        jobs.Button1->click();
    });
    f.Panel13Click();
    EXPECT_EQ(t.state.Work, job::Operator);
    EXPECT_EQ(f.Lab_Work->Caption(), QStringLiteral("Оператор / 5$ в день"));

    // "Установка  программ": Windows 95 and its two seconds of progress.
    t.expectModal(QStringLiteral("Form4"), [&](QDialog&) {
        software.Button1->click();
        EXPECT_FALSE(software.Button9->isEnabled());  // the progress holds the dialog
        t.advance(1000 + 99 * 20);
        EXPECT_TRUE(software.Button9->isEnabled());
        software.Button9->click();
    });
    f.Panel10Click();
    EXPECT_EQ(t.state.Systema, QStringLiteral("Windows 95"));
    EXPECT_EQ(f.Lab_Systema->Caption(), QStringLiteral("Win 95"));

    // The clock: the points at the next tick, the wage at midnight.
    t.advanceHours(1);
    EXPECT_EQ(f.Lab_Bonus->Caption(), QStringLiteral("10"));  // 4 + 3 + 2 + 1
    const Integer before = t.state.Money;
    t.advanceHours(24 - t.state.Hour);
    EXPECT_EQ(t.state.Hour, 0);
    EXPECT_EQ(t.state.Money, before + 5);
    EXPECT_EQ(f.Lab_Money->Caption(), moneyText(before + 5));
}

}  // namespace
}  // namespace bp
