// The offer search: how long it lasts, what it finds, how it is left, how a
// dialog of the clock over it starts it again, and the road from the main
// window through the search to a job and its wage.
#include "screens/offer_search.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "testkit/test_game.h"
#include "widgets/animation_clip.h"
#include "widgets/label.h"

#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace bp {
namespace {

// Random(4) draws the outcome. The tests below treat 0, 2 and 3 as finds, so 1 is the losing draw
// among the four.
constexpr std::int32_t kNothing = 1;  // the outcome draw that finds nothing

// The game is built anew for each test, but loops inside one test share it, so counters and lists
// of shown dialogs carry over between passes unless a test clears them.
class OfferSearch : public ::testing::Test {
protected:
    TestGame t;
    TForm15& f = *t.game.form15;

    OfferSearch()
    {
        // Unscripted, Random(7) answers 6, so the first search needs six seconds. Its draws are
        // then forgotten, so that draws() counts just those of the search under test.
        t.advance(6000);  // the unseen search of start-up is over
        t.random.asked.clear();
    }

    // Counts draws by their bound: 7 stands for a search being started, 4 for an outcome being
    // decided.
    long draws(std::int32_t n) const { return std::count(t.random.asked.begin(), t.random.asked.end(), n); }
    bool searching() const { return f.Label1->Caption() == QStringLiteral("Идет поиск разли-"); }
    bool foundNothing() const
    {
        return f.Caption() == QStringLiteral("Поиск предложений закончен") &&
               f.Button1->text() == QStringLiteral("Выход") &&
               f.Label1->Caption() == QStringLiteral("К сожалению пока") &&
               f.Label2->Caption() == QStringLiteral("ничего нет !") && !f.Animate1->Active();
    }
    // "Поиск работы" on the main window, with `script` run while the search is shown.
    void searchForWork(std::function<void(QDialog&)> script)
    {
        // The script must be registered before the click, because the click shows the dialog
        // modally and returns after it closes. The script therefore has to leave the dialog hidden
        // itself.
        t.expectModal(QStringLiteral("Form15"), std::move(script));
        t.form1.Panel13Click();
    }
};

TEST(OfferSearchAtStartUp, RunsUnseenAndEndsShowingNothing)
{
    for (const std::int32_t outcome : {kNothing, 0}) {
        SCOPED_TRACE(outcome);
        TestGame t;
        TForm15& f = *t.game.form15;
        EXPECT_EQ(f.Caption(), QStringLiteral("Поиск предложений..."));
        EXPECT_EQ(f.BorderIcons(), biMinimize);
        EXPECT_EQ(f.size(), QSize(215, 101));
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_TRUE(f.Animate1->Active());
        EXPECT_EQ(f.Animate1->CommonAVI(), CommonAvi::FindComputer);
        EXPECT_EQ(f.SearchDuration, 6);  // unscripted, Random(7) answered 6
        // The duration was already drawn when the game was built, so the queue holds the outcome
        // alone.
        t.random.queue(outcome);
        // Ticks come once a second: at 5999 ms five have passed and the outcome is still queued.
        // The sixth, one millisecond later, draws it.
        t.advance(5999);
        EXPECT_EQ(f.SearchTicks, 5);
        EXPECT_FALSE(t.random.empty());
        t.advance(1);
        EXPECT_TRUE(t.random.empty()) << "the outcome was drawn";
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(t.platform.modalsShown.isEmpty());
        // With no target set, even a find has no screen to open, which is why both outcomes show
        // nothing.
        EXPECT_EQ(t.state.SearchTarget, 0);
        EXPECT_EQ(f.Timer1->Enabled(), outcome == kNothing) << "a search that found something closes";
        t.advance(5000);
        EXPECT_TRUE(t.platform.modalsShown.isEmpty());
    }
}

TEST_F(OfferSearch, LastsThreeToSixSeconds)
{
    struct Case {
        std::int32_t draw;
        int seconds;
    };
    // The duration is the draw raised to at least 3: draws 0 to 3 all give 3 seconds, while 5
    // gives 5.
    for (const Case& c : {Case{0, 3}, Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 6}}) {
        SCOPED_TRACE(c.draw);
        // Order matters: the duration is drawn when the dialog is shown, the outcome at the last
        // tick.
        t.random.queue({c.draw, kNothing});
        searchForWork([&](QDialog&) {
            EXPECT_EQ(f.SearchDuration, c.seconds);
            EXPECT_EQ(f.SearchTicks, 0);
            t.advance(c.seconds * 1000LL - 1);
            EXPECT_TRUE(searching());
            EXPECT_EQ(draws(4), 0);
            t.advance(1);
            EXPECT_TRUE(foundNothing());
            f.Button1->click();
        });
        EXPECT_FALSE(f.isVisible());
        // Otherwise the outcome drawn in this pass would break the next pass's check that none has
        // been drawn yet.
        t.random.asked.clear();
    }
}

TEST_F(OfferSearch, NothingFoundStaysUntilExit)
{
    t.random.queue({0, kNothing});
    searchForWork([&](QDialog& d) {
        t.advance(3000);
        EXPECT_TRUE(foundNothing());
        t.advance(10000);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(foundNothing());
        EXPECT_EQ(draws(4), 1) << "the outcome is drawn once";
        f.Button1->click();
    });
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(t.state.SearchTarget, 2) << "only a successful search resets the target";
    EXPECT_EQ(t.platform.modalsShown, QStringList{QStringLiteral("Form15")});
}

TEST_F(OfferSearch, FoundHidesItselfUnderTheJobsAndClosesAfterThem)
{
    for (const std::int32_t outcome : {0, 2, 3}) {
        SCOPED_TRACE(outcome);
        t.platform.modalsShown.clear();
        t.random.asked.clear();
        t.random.queue({0, outcome});
        bool jobsShown = false;
        // The jobs open from inside the search's third tick, so this script runs nested within the
        // advance(3000) below and must be registered before the search starts.
        t.expectModal(QStringLiteral("Form6"), [&](QDialog& jobs) {
            jobsShown = true;
            EXPECT_FALSE(f.isVisible()) << "the search hides under the screen it found";
            EXPECT_EQ(t.state.SearchTarget, 2) << "the target holds while its screen is open";
            t.advance(8000);  // the search counts on underneath, without a second outcome
            EXPECT_EQ(draws(4), 1);
            static_cast<TForm6&>(jobs).Button1->click();
        });
        searchForWork([&](QDialog& d) {
            // Returns after the jobs have been opened and closed, eight seconds of their own
            // included.
            t.advance(3000);
            EXPECT_TRUE(jobsShown);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(t.state.SearchTarget, 0);
        EXPECT_FALSE(f.Timer1->Enabled()) << "the close query ran on the hidden search";
        EXPECT_FALSE(f.Animate1->Active());
        // A dialog uncovered while still visible would draw a new duration, as the promotion test
        // shows, making this 2.
        EXPECT_EQ(draws(7), 1) << "the hidden search was not started again when the jobs closed";
        EXPECT_EQ(t.platform.modalsShown, (QStringList{QStringLiteral("Form15"), QStringLiteral("Form6")}));
    }
}

TEST_F(OfferSearch, CancelOrAWindowSystemCloseOpensNothing)
{
    const std::function<void()> ways[] = {[&] { f.Button1->click(); }, [&] { f.close(); }};
    for (const auto& leave : ways) {
        // Only a duration of 3 seconds is queued: leaving after 2 means no outcome is ever asked
        // for.
        t.random.queue(0);
        searchForWork([&](QDialog& d) {
            EXPECT_EQ(f.Button1->text(), QStringLiteral("Отмена"));
            t.advance(2000);
            leave();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_FALSE(f.Animate1->Active());
        EXPECT_EQ(t.state.SearchTarget, 2);
        // Well past the third second, so a timer left running would have drawn the outcome by now.
        t.advance(10000);
        EXPECT_EQ(draws(4), 0);
        EXPECT_FALSE(t.platform.modalsShown.contains(QStringLiteral("Form6")));
    }
}

TEST(OfferSearchUnderTheClock, APromotionOverItStartsTheSearchAgain)
{
    TestGame t;
    TForm15& f = *t.game.form15;
    t.random.fallback = [](std::int32_t n) { return n == 4 ? kNothing : n - 1; };  // searches of 6 s, finding nothing
    t.enterName();
    t.state.Bonus = 30;  // the first hour promotes
    t.random.asked.clear();
    t.expectModal(QStringLiteral("Form17"), [&](QDialog& d) {
        t.advance(4000);
        EXPECT_EQ(f.SearchTicks, 5) << "the search goes on under the promotion";
        static_cast<TForm17&>(d).Button1->click();
    });
    t.expectModal(QStringLiteral("Form15"), [&](QDialog& d) {
        t.advance(1000);  // the promotion comes and goes
        // One second to reach the promotion plus the four spent inside it: the nested advance
        // moves the same clock.
        EXPECT_EQ(t.platform.now(), 5000);
        EXPECT_EQ(f.SearchTicks, 0);
        // One duration for the first showing and one for the restart when the promotion uncovered
        // the search.
        EXPECT_EQ(std::count(t.random.asked.begin(), t.random.asked.end(), 7), 2);
        // The five ticks already counted are lost: the restarted search takes its full six seconds
        // again.
        t.advance(5999);
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Идет поиск разли-"));
        t.advance(1);
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("К сожалению пока"));
        f.Button1->click();
        EXPECT_FALSE(d.isVisible());
    });
    t.form1.Panel13Click();
    EXPECT_EQ(t.state.Status, status::User);
}

TEST(OfferSearchRoad, FromTheMainWindowToAJobAndItsWage)
{
    TestGame t;
    t.random.fallback = [](std::int32_t n) { return n == 7 || n == 4 ? 0 : n - 1; };  // 3 s, found
    t.enterName();
    t.expectModal(QStringLiteral("Form6"), [&](QDialog& d) {
        auto& jobs = static_cast<TForm6&>(d);
        jobs.Button2->click();
        EXPECT_EQ(t.form1.Lab_Work->Caption(), QStringLiteral("Оператор / 5$ в день"));
        jobs.Button1->click();
    });
    t.expectModal(QStringLiteral("Form15"), [&](QDialog&) { t.advance(3000); });
    // Differs from the 3 expected afterwards, so a missing reset would show.
    t.state.EmocTimer = 9;
    t.form1.Panel13Click();
    // The three seconds of searching are counted from the reset, not from 9.
    EXPECT_EQ(t.state.EmocTimer, 3) << "the activity reset it; the clock ran through the search";
    EXPECT_EQ(t.state.Work, job::Operator);
    EXPECT_EQ(t.state.WorkPay, 5);
    EXPECT_EQ(t.state.SearchTarget, 0);
    EXPECT_FALSE(t.game.form15->isVisible());
    EXPECT_FALSE(t.game.form6->isVisible());

    while (t.state.HoursPlayed < 23) t.advanceHours(1);
    // Wages are paid by the day: after 23 hours the money is untouched, and the 24th adds the
    // operator's 5, giving 255.
    EXPECT_EQ(t.state.Money, 250);
    t.advanceHours(1);
    EXPECT_EQ(t.state.Money, 255);
    EXPECT_EQ(t.form1.Lab_Money->Caption(), QStringLiteral("255$"));
}

}  // namespace
}  // namespace bp
