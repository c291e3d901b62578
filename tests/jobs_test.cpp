// The jobs screen: which jobs a status opens, taking one up to the 15th, the
// title that blinks with the job, and what the rest of the game makes of it.
#include "screens/jobs.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/main_window.h"
#include "testkit/test_game.h"
#include "widgets/image.h"
#include "widgets/label.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

constexpr long long kFirstTick = 1000;  // the timer's interval until its first tick
// The first tick comes at 1000 ms and the next ones at 1700, 2400, 3100 and so on.
constexpr long long kTick = 700;

class Jobs : public ::testing::Test {
protected:
    TestGame t;
    TForm6& f = *t.game.form6;

    // Ordered by rising pay, so index i means the same job in the captions, the expected states
    // and the table of wages. Button1 is left out because it closes the screen.
    std::array<QPushButton*, 5> buttons() const { return {f.Button2, f.Button3, f.Button4, f.Button5, f.Button6}; }
    std::vector<bool> enabled() const
    {
        std::vector<bool> on;
        for (QPushButton* b : buttons()) on.push_back(b->isEnabled());
        return on;
    }
    // Shows the screen modally and runs `script` while it is on screen; the
    // script leaves it open and this closes it with "Вернуться".
    void show(const std::function<void()>& script)
    {
        // Capturing by reference is fine here: the script runs inside runModal below, while
        // `script` is still alive.
        t.expectModal(QStringLiteral("Form6"), [&](QDialog&) {
            script();
            f.Button1->click();
        });
        t.platform.runModal(f);
        EXPECT_FALSE(f.isVisible());
    }
};

TEST_F(Jobs, AtStartUpOnlyTheOperatorJobIsOpen)
{
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа"));
    EXPECT_EQ(f.BorderIcons(), biMinimize);
    EXPECT_EQ(f.size(), QSize(431, 204));
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false}));
    // The button for "СисАдмин" has two spaces before the slash, while the text the main window
    // shows after taking the job has one. The two must not be built from the same string.
    const QStringList captions{"Оператор / 5$ в день", "СисАдмин  / 20$ в день", "Web-Дизайнер / 50$ в день",
                               "Программист / 70$ в день", "Агент ФБР / 200$ в день"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons()[i]->text(), captions[i]);
        // The buttons stand 40 pixels apart from 8 downwards, so the last one, i = 4, is at 8 +
        // 160 = 168.
        EXPECT_EQ(buttons()[i]->geometry(), QRect(143, 8 + 40 * i, 154, 25));
    }
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Вернуться"));
    EXPECT_EQ(f.Button1->pos(), QPoint(32, 160));
    // The text as it stands before any tick, with the smiley; the first tick replaces it by the
    // shorter "свалите отсюда".
    EXPECT_EQ(f.Label4->Caption(), QStringLiteral("свалите отсюда :)"));
    EXPECT_TRUE(f.Timer1->Enabled());
    // The pictures are there, each filling its place.
    EXPECT_EQ(f.Image1->pictureSize(), f.Image1->size());
    EXPECT_EQ(f.Image2->pictureSize(), f.Image2->size());
}

// From Newbie to Hacker each status keeps the jobs of the one before and adds more. FbiAgent
// breaks the pattern: the status by itself does not open Button6, so a player who reaches it has
// that job open only from before.
TEST_F(Jobs, TheTimerOpensTheJobsOfTheStatus)
{
    struct Case {
        QString status;
        std::vector<bool> open;  // Button2 .. Button6
    };
    for (const Case& c :
         {Case{status::Newbie, {true, false, false, false, false}},
          Case{status::User, {true, true, false, false, false}},
          Case{status::Programmer, {true, true, true, false, false}},
          Case{status::Sysadmin, {true, true, true, true, false}}, Case{status::Hacker, {true, true, true, true, true}},
          Case{status::FbiAgent, {true, true, true, true, false}}}) {
        SCOPED_TRACE(c.status.toStdString());
        // A new game for each status, because a button that has been opened is not closed again
        // and would spoil the next case.
        TestGame g;
        TForm6& jobs = *g.game.form6;
        g.state.Status = c.status;
        g.advance(kFirstTick - 1);
        EXPECT_FALSE(jobs.Button3->isEnabled()) << "nothing opens before the first tick";
        g.advance(1);
        const std::vector<bool> on{jobs.Button2->isEnabled(), jobs.Button3->isEnabled(), jobs.Button4->isEnabled(),
                                   jobs.Button5->isEnabled(), jobs.Button6->isEnabled()};
        EXPECT_EQ(on, c.open);
    }
}

TEST_F(Jobs, AnOpenJobStaysOpen)
{
    t.state.Status = status::Hacker;
    t.advance(kFirstTick);
    EXPECT_EQ(enabled(), std::vector<bool>(5, true));
    // The final promotion keeps the FBI job, and nothing ever closes one again.
    for (const QString& later : {status::FbiAgent, status::Newbie}) {
        t.state.Status = later;
        t.advance(3 * kTick);
        EXPECT_EQ(enabled(), std::vector<bool>(5, true)) << later.toStdString();
    }
}

TEST_F(Jobs, AJobIsTakenUpToThe15thAndNeverLater)
{
    struct Row {
        QString work;
        Integer pay;
        QString labWork, title;
    };
    const Row rows[5] = {
        {"Оператор", 5, "Оператор / 5$ в день", "Работа - Оператор"},
        {"СисАдмин", 20, "СисАдмин / 20$ в день", "Работа - СисАдмин"},
        {"Web-Дизайнер", 50, "Web-Дизайнер / 50$ в день", "Работа - Web-Дизайнер"},
        {"Программист", 70, "Программист / 70$ в день", "Работа - Программист"},
        {"Агент ФБР", 200, "Агент ФБР / 200$ в день", "Работа - Агент ФБР"},
    };
    // Every job gets its own game with the status Hacker, which opens all five buttons at the
    // first tick. What is tested is therefore the day alone: 16 refuses, 15 accepts.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].work.toStdString());
        TestGame g;
        TForm6& jobs = *g.game.form6;
        QPushButton* const button[5] = {jobs.Button2, jobs.Button3, jobs.Button4, jobs.Button5, jobs.Button6};
        g.state.Status = status::Hacker;
        g.advance(kFirstTick);

        g.state.Day = 16;
        button[i]->click();
        // The refusal must leave no trace: job, pay, the line in the main window and the title all
        // keep their starting values.
        EXPECT_EQ(g.state.Work, job::Unemployed);
        EXPECT_EQ(g.state.WorkPay, 0);
        EXPECT_EQ(g.form1.Lab_Work->Caption(), QStringLiteral("Безработный  /0$ в день"));
        EXPECT_EQ(jobs.Caption(), QStringLiteral("Работа"));

        g.state.Day = 15;
        button[i]->click();
        EXPECT_EQ(g.state.Work, rows[i].work);
        EXPECT_EQ(g.state.WorkPay, rows[i].pay);
        EXPECT_EQ(g.form1.Lab_Work->Caption(), rows[i].labWork);
        EXPECT_EQ(jobs.Caption(), rows[i].title);
        EXPECT_EQ(g.state.Money, 250) << "taking a job neither costs nor pays";

        // On the 16th the job taken stays, whatever is clicked.
        g.state.Day = 30;
        // Clicks the neighbouring job, wrapping round at the end: for i = 4 it is (4 + 1) % 5 = 0,
        // the operator.
        button[(i + 1) % 5]->click();
        EXPECT_EQ(g.state.Work, rows[i].work);
        EXPECT_EQ(g.form1.Lab_Work->Caption(), rows[i].labWork);
    }
}

TEST_F(Jobs, AnotherJobReplacesTheCurrentOneAndTheScreenStaysOpen)
{
    t.state.Status = status::Programmer;
    t.advance(kFirstTick);
    show([&] {
        f.Button2->click();
        f.Button4->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(t.state.Work, job::WebDesigner);
        EXPECT_EQ(t.state.WorkPay, 50);
        // Programmer opens Button2 to Button4, so this button is disabled, and Qt ignores click()
        // on a disabled button.
        f.Button5->click();  // still closed to a "Программист"
        EXPECT_EQ(t.state.Work, job::WebDesigner);
    });
}

// Two things change at different moments. The texts follow the day at every tick, but the left
// edge is chosen when the screen is shown: 8 up to the 15th and 16 after it. A change of day while
// the screen is open therefore swaps the words and leaves the edge until the next showing.
TEST_F(Jobs, TextsFollowTheDayAndTheirLeftEdgeTheDayOfShowing)
{
    const QStringList open{"Выберите интересу-", "ющую вас работу или", "свалите отсюда"};
    const QStringList closed{"Сменить работу", "можно только до", "15 числа месяца"};
    auto texts = [&] { return QStringList{f.Label2->Caption(), f.Label3->Caption(), f.Label4->Caption()}; };
    auto lefts = [&] { return std::vector<int>{f.Label2->x(), f.Label3->x(), f.Label4->x()}; };

    t.state.Day = 15;
    show([&] {
        EXPECT_EQ(lefts(), std::vector<int>(3, 8));
        t.advance(kFirstTick);
        EXPECT_EQ(texts(), open);
        t.state.Day = 16;
        t.advance(kTick);
        EXPECT_EQ(texts(), closed);
        EXPECT_EQ(lefts(), std::vector<int>(3, 8)) << "the edges move only when the screen is shown";
    });
    show([&] {
        EXPECT_EQ(lefts(), std::vector<int>(3, 16));
        EXPECT_EQ((std::vector<int>{f.Label2->y(), f.Label3->y(), f.Label4->y()}), (std::vector<int>{96, 110, 124}));
        t.state.Day = 1;  // a new month while the screen is open
        t.advance(kTick);
        EXPECT_EQ(texts(), open);
    });
    t.state.Day = 1;
    show([&] { EXPECT_EQ(lefts(), std::vector<int>(3, 8)); });
}

TEST_F(Jobs, TheTitleBlinksWithTheJobEvery700ms)
{
    // Ends exactly on the fourth tick, at 3100 ms, so the next one is a full 700 ms away.
    t.advance(kFirstTick + 3 * kTick);
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа")) << "an unemployed player sees no blinking";

    f.Button2->click();  // between two ticks
    // Taking the job sets the title at once, without waiting for a tick. The next tick then
    // switches to the plain title, which is why the expected list starts with it.
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа - Оператор"));
    const QString expected[] = {"Работа", "Работа - Оператор", "Работа", "Работа - Оператор"};
    for (const QString& caption : expected) {
        // Reading the title 1 ms before the tick and again on it shows that the change falls on
        // the 700th millisecond and not earlier.
        t.advance(kTick - 1);
        const QString before = f.Caption();
        t.advance(1);
        EXPECT_NE(f.Caption(), before);
        EXPECT_EQ(f.Caption(), caption);
    }
    // A job text outside the table (the status, not the job) shows no job.
    t.state.Work = status::Sysadmin;
    // The last title seen was the one with the job, so the first tick gives the plain title and
    // the second reaches the phase where a known job would be named. Checking after one tick would
    // prove nothing.
    t.advance(2 * kTick);
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа"));
}

TEST_F(Jobs, IsLeftOnlyThroughReturn)
{
    // Neither attempt may close the screen; show() then leaves it through Button1 and checks that
    // this works.
    show([&] {
        f.close();  // Alt+F4 or a close box the desktop draws anyway
        EXPECT_TRUE(f.isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &escape);
        EXPECT_TRUE(f.isVisible());
    });
}

// The job is "СисАдмин" (capital А), not the status "Сисадмин": the title, the
// midnight wage and both budgets must all know it.
TEST_F(Jobs, TheSysAdminJobIsRecognisedEverywhere)
{
    // The hours counted at the end need the game to be under way, so the name is entered first.
    t.enterName();
    t.state.Status = status::User;
    t.advance(kFirstTick);
    f.Button3->click();
    EXPECT_EQ(t.state.Work, QStringLiteral("СисАдмин"));
    EXPECT_EQ(t.state.Work.size(), 8);
    EXPECT_EQ(budgetDialogWage(t.state.Work), 20);
    Integer wage = 0;
    EXPECT_TRUE(autoBudgetWage(t.state.Work, wage));
    EXPECT_EQ(wage, 20);

    // The click has just put the job into the title, so this tick shows the plain one and the next
    // must find the job again by its text.
    t.advance(kTick);
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа"));
    t.advance(kTick);
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа - СисАдмин"));

    while (t.state.HoursPlayed < 23) t.advanceHours(1);
    // After 23 hours nothing has been paid. The 24th hour brings midnight and the wage, 250 + 20 =
    // 270.
    EXPECT_EQ(t.state.Money, 250);
    t.advanceHours(1);
    EXPECT_EQ(t.state.Money, 270);
    EXPECT_EQ(t.form1.Lab_Money->Caption(), QStringLiteral("270$"));
}

}  // namespace
}  // namespace bp
