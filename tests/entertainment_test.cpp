// The entertainment screen: a visit and a sauna for money and mood, and the
// bat-and-ball game with its paddle following the mouse.
#include "screens/entertainment.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/main_window.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <array>
#include <gtest/gtest.h>

namespace bp {
namespace {

// Drives the entertainment screen inside a simulated game whose clock, random draws, cursor,
// sounds and beeps the tests control. A script handed to open() runs while the dialog is up and
// leaves through Button4, which is disabled during a ball game, so a script that starts a game
// must also end it. Ball tests start a game, overwrite the ball, paddle or shrink counter
// directly, and let one tick show the rule in question. Tests that need untouched state for each
// row build their own TestGame instead of using the fixture's.
const QString kAsk = QStringLiteral("Как вы хотите развлечься ?");
const QString kChoose = QStringLiteral("Выберите нужный пункт меню");
const QString kGoal1 = QStringLiteral("Ваша цель не дать коснуться пола");
const QString kLost1 = QStringLiteral("Опс, вы проиграли !");
const QString kLost2 = QStringLiteral("Попробуйте еще раз сыграть");
const QString kWon1 = QStringLiteral("Ееес! Вы выиграли !");
const QString kWon2 = QStringLiteral("И ваше настроение улучшилось");

// f and s are references into t, so t has to stay declared before them: members are initialised in
// declaration order.
class Entertainment : public ::testing::Test {
protected:
    TestGame t;
    TForm5& f = *t.game.form5;
    GameState& s = t.state;

    // Starting values with room on both sides: the mood can go up or down, hour 10 plus two stays
    // under the limit of 22, and the money covers many pastimes. Sound is on so that clicks and
    // the winning tune are recorded.
    Entertainment()
    {
        s.Money = 1000;
        s.SoundOn = 1;
        s.Hour = 10;
        s.Emoc = mood::Normal;
        t.media.clear();  // the start-up's intro
    }

    // Opens the screen from the main window, as the player does, runs
    // `script` inside it and leaves through "Вернуться".
    void open(const std::function<void()>& script)
    {
        // The script has to be registered before the click below, because it runs while the dialog
        // is open. Code after open() therefore sees the screen already closed. A script may also
        // close the dialog itself, in which case there is nothing left to leave.
        t.expectModal(QStringLiteral("Form5"), [this, script](QDialog& d) {
            script();
            if (!d.isVisible()) return;
            EXPECT_TRUE(f.Button4->isEnabled()) << "the script left a game running";
            f.Button4->click();
        });
        t.form1.Panel14Click();
    }

    // Starts a game with the ball at (left, top).
    void startGame(int left, int top)
    {
        // The screen adds its own offsets to two draws, Random(150) for the left and Random(50)
        // for the top, so the offsets are taken off here. startGame(40, 8) queues 20 and 0. Valid
        // positions are 20 to 169 across and 8 to 57 down.
        t.random.queue({left - 20, top - 8});
        f.Button3->click();
        // A failed ASSERT in a helper returns from the helper only; the calling script carries on.
        ASSERT_TRUE(f.Timer2->Enabled());
        ASSERT_EQ(f.Label4->pos(), QPoint(left, top));
    }
    // One game tick as time brings it: the first of a program run after the
    // timer's design interval, later ones after 50 ms.
    void tick() { t.advance(f.Timer2->Interval()); }
    bool playing() const { return f.Timer2->Enabled(); }
    QPoint ball() const { return f.Label4->pos(); }
    // Places the ball and its direction in a running game.
    void putBall(int left, int top, int stepX, int stepY)
    {
        // Only position and direction change. The shrink counter, paddle width and ceiling keep
        // the values the game has reached, so earlier ticks still count.
        f.Label4->move(left, top);
        f.BallStepX = stepX;
        f.BallStepY = stepY;
    }
    // Moves the cursor so that the next tick puts the paddle under the ball
    // where the ball will be after its move.
    void followBall()
    {
        // A paddle at p catches a ball whose left is from p-8 to p+width-6, and the middle of that
        // span is p+width/2-7. Solved for p this gives the target. With the ball at 100, step 2
        // and width 46, the target is 86, which catches 78 to 126, with 102 in the middle.
        const int target = ball().x() + f.BallStepX + 7 - f.PaddleWidth / 2;
        // The paddle moves by the cursor's change since the last tick, not to the cursor's
        // position, so the wanted shift is added to the last x the screen saw.
        t.platform.cursor.setX(f.MouseLast.x() + target - f.Panel2->x());
    }
};

// ------------------------------------------------------------ the screen

TEST_F(Entertainment, OpensWithTheMenuAndIsLeftOnlyThroughReturn)
{
    EXPECT_EQ(f.BorderIcons(), int(biMinimize));
    EXPECT_TRUE(f.Panel1->isHidden());
    // The playing field is parked to the right of the 336 wide window until a game moves it to
    // 8,8.
    EXPECT_EQ(f.Panel1->x(), 392);
    EXPECT_EQ(f.Label4->size(), QSize(12, 16));
    EXPECT_EQ(f.Label4->Caption(), QStringLiteral("O"));
    EXPECT_FALSE(f.Timer1->Enabled());
    open([&] {
        EXPECT_EQ(f.Caption(), QStringLiteral("Развлечения"));
        EXPECT_EQ(f.size(), QSize(344 - 8, 158));
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Ваше настроение - Нормальное"));
        EXPECT_TRUE(f.Timer1->Enabled());
        QCloseEvent event;  // Alt+F4
        // The close event goes straight to the dialog, and the screen must refuse it even with no
        // game running.
        QApplication::sendEvent(&f, &event);
        EXPECT_TRUE(f.isVisible());
        // A visit changes both lines and moves them to x 8, so the checks after closing prove that
        // the prompt and its position are restored, not merely untouched.
        f.Button1->click();
        EXPECT_NE(f.Label1->Caption(), kAsk);
    });
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.Label1->Caption(), kAsk);
    EXPECT_EQ(f.Label2->Caption(), kChoose);
    EXPECT_EQ(f.Label1->x(), 27);
    EXPECT_EQ(f.Label2->x(), 27);
}

TEST_F(Entertainment, TheMoodLineFollowsTheClock)
{
    t.enterName();
    s.LiveMode = 1;
    s.Emoc = mood::Excellent;
    open([&] {
        s.EmocTimer = 99;  // the next game hour takes the mood a step down
        // One second is one game hour, which brings the mood timer to its step; the further 100 ms
        // lets the screen's own timer refresh the line.
        t.advance(1000 + 100);
        EXPECT_EQ(s.Emoc, mood::Good);
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Ваше настроение - Хорошее"));
        s.Emoc = mood::Bad;
        // Nothing tells the screen about this change. It has to pick the mood up from the state by
        // itself within 100 ms.
        t.advance(100);
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Ваше настроение - Плохое"));
    });
}

TEST(MoodLadder, RaisingGoesOneStepUpAndStopsAtTheTop)
{
    // The last pair is a text that matches no rung, here one in lower case, and it must come back
    // unchanged. The top rung also maps to itself.
    const std::pair<QString, QString> cases[] = {
        {mood::Awful, mood::Bad},           {mood::Bad, mood::Normal},
        {mood::Normal, mood::Good},         {mood::Good, mood::Excellent},
        {mood::Excellent, mood::Excellent}, {QStringLiteral("нормальное"), QStringLiteral("нормальное")},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(moodRaised(from), to) << from.toStdString();
}

// ------------------------------------------------------------ visit and sauna

TEST_F(Entertainment, VisitAndSaunaCostMoneyAndTwoHoursAndSometimesLiftTheMood)
{
    // A visit draws Random(7) and is lucky on 1; a sauna draws Random(4) and is lucky on 2. Only
    // luck leads to a second draw, Random(10) or Random(7), where 2 adds a point. The `asked`
    // column pins both the ranges and the absence of a second draw without luck.
    struct Case {
        const char* what;
        int button;
        std::vector<int> draws;  // what Random answers, in order
        std::vector<int> asked;  // the draws' ranges
        Integer money;
        QString emoc;
        Integer bonus;
        int left;
        QString line1, line2;
    };
    const QString visit1 = QStringLiteral("Итак, вы сходили в гости и ваше");
    const QString visitUp = QStringLiteral("настроение несколько улучшилось");
    const QString visitSame = QStringLiteral("настроение осталось прежним");
    // The sauna shows the same two lines in all its rows, whether or not the mood changed; the
    // visit picks its second line by the outcome.
    const QString sauna1 = QStringLiteral("Вы хорошо отдохнули в сауне");
    const QString sauna2 = QStringLiteral("Это вам подняло настроение !");
    const Case cases[] = {
        {"visit, no luck", 1, {0}, {7}, 95, mood::Normal, 10, 8, visit1, visitSame},
        {"visit, no luck at 2", 1, {2}, {7}, 95, mood::Normal, 10, 8, visit1, visitSame},
        {"visit, mood up", 1, {1, 0}, {7, 10}, 95, mood::Good, 10, 8, visit1, visitUp},
        {"visit, mood and a point", 1, {1, 2}, {7, 10}, 95, mood::Good, 11, 8, visit1, visitUp},
        {"sauna, no luck", 2, {0}, {4}, 80, mood::Normal, 10, 24, sauna1, sauna2},
        {"sauna, no luck at 1", 2, {1}, {4}, 80, mood::Normal, 10, 24, sauna1, sauna2},
        {"sauna, mood up", 2, {2, 1}, {4, 7}, 80, mood::Good, 10, 24, sauna1, sauna2},
        {"sauna, mood and a point", 2, {2, 2}, {4, 7}, 80, mood::Good, 11, 24, sauna1, sauna2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each row, so that no mood, point or queued draw carries over from the
        // row before.
        TestGame g;
        TForm5& form = *g.game.form5;
        g.state.Money = 100;
        g.state.Bonus = 10;
        g.state.Hour = 10;
        g.state.Emoc = mood::Normal;
        g.state.EmocTimer = 0;
        g.expectModal(QStringLiteral("Form5"), [&](QDialog&) {
            // Set once the dialog is open and to a value other than 0, so that a pastime resetting
            // it would show. A ball game does reset it; a visit or sauna must not.
            g.state.EmocTimer = 7;
            for (int v : c.draws) g.random.queue(v);
            // Forgets the draws made before the click, leaving just the pastime's own to compare.
            g.random.asked.clear();
            (c.button == 1 ? form.Button1 : form.Button2)->click();
            EXPECT_EQ(g.random.asked, c.asked);
            EXPECT_EQ(g.state.Money, c.money);
            EXPECT_EQ(g.form1.Lab_Money->Caption(), QString::number(c.money) + QStringLiteral("$"));
            EXPECT_EQ(g.state.Hour, 12);
            EXPECT_EQ(g.state.Emoc, c.emoc);
            EXPECT_EQ(g.state.Bonus, c.bonus);
            EXPECT_EQ(g.state.EmocTimer, 7);  // left as it was
            EXPECT_EQ(form.Label1->Caption(), c.line1);
            EXPECT_EQ(form.Label2->Caption(), c.line2);
            EXPECT_EQ(form.Label1->x(), c.left);
            EXPECT_EQ(form.Label2->x(), c.left);
            form.Button4->click();
        });
        g.form1.Panel14Click();
    }
}

TEST_F(Entertainment, ExactlyThePriceIsEnoughAndOneDollarShortDoesNothing)
{
    // The refusal is checked on money, hour, text, draws and game timer together: a click that
    // cannot be paid for must leave no trace at all.
    struct Case {
        QPushButton* button;
        Integer price;
    };
    const Case cases[] = {{f.Button1, 5}, {f.Button2, 20}, {f.Button3, 30}};
    open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.price);
            s.Money = c.price - 1;
            t.random.asked.clear();
            c.button->click();
            EXPECT_EQ(s.Money, c.price - 1);
            EXPECT_EQ(s.Hour, 10);
            EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Как вы хотите развлечься ?"));
            EXPECT_TRUE(t.random.asked.empty());
            EXPECT_FALSE(f.Timer2->Enabled());

            s.Money = c.price;
            c.button->click();
            EXPECT_EQ(s.Money, 0);
            EXPECT_EQ(t.form1.Lab_Money->Caption(), QStringLiteral("0$"));
            // A draw proves that the pastime really ran and the money was not just taken.
            EXPECT_FALSE(t.random.asked.empty());
            // The next row expects hour 10 and the opening prompt again, and both have just been
            // changed by the paid click.
            s.Hour = 10;
            f.Label1->setCaption(kAsk);
        }
        // The game started last: lose it to get out.
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());
    });
}

TEST_F(Entertainment, TwoHoursPassButNeverBeyond22)
{
    // The hour becomes the smaller of hour+2 and 22: 20 gives 22, and 21 gives 22 instead of 23. A
    // start at 23 therefore goes back to 22. The twelve clicks cost 150 in all, well within the
    // fixture's 1000.
    const std::pair<Integer, Integer> hours[] = {{0, 2}, {19, 21}, {20, 22}, {21, 22}, {22, 22}, {23, 22}};
    open([&] {
        for (QPushButton* button : {f.Button1, f.Button2})
            for (const auto& [before, after] : hours) {
                s.Hour = before;
                button->click();
                EXPECT_EQ(s.Hour, after) << button->objectName().toStdString() << " at " << before;
            }
    });
}

// ------------------------------------------------------------ the game

TEST_F(Entertainment, AGameTakesTheFieldOverTheMenu)
{
    open([&] {
        // The ceiling and the paddle are moved off their starting places to tell them apart: a new
        // game puts the ceiling back to 5 but leaves the paddle at 120.
        f.Panel3->move(3, 40);  // where the last game left the ceiling
        f.Panel2->move(120, 87);
        s.EmocTimer = 33;
        t.random.asked.clear();
        startGame(20 + 149, 8 + 49);  // the draws' top ends
        EXPECT_EQ(t.random.asked, (std::vector<int>{150, 50}));
        EXPECT_EQ(s.Money, 970);
        EXPECT_EQ(s.EmocTimer, 0);
        EXPECT_EQ(f.Caption(), QStringLiteral("Некоторое подобие арканоида"));
        EXPECT_EQ(f.Panel1->pos(), QPoint(8, 8));
        EXPECT_FALSE(f.Panel1->isHidden());
        EXPECT_TRUE(f.Label3->isHidden());
        EXPECT_EQ(f.Panel3->y(), 5);
        EXPECT_EQ(f.Panel2->x(), 120);  // the paddle stays where it was
        EXPECT_EQ(f.Label1->Caption(), kGoal1);
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("шарику и продержаться до конца !"));
        EXPECT_EQ(f.Label1->x(), 7);
        EXPECT_EQ(f.Label2->x(), 7);
        // Both steps start at 2, so the ball sets off right and down; the paddle starts 46 wide
        // with no ticks counted towards its first shrink.
        EXPECT_EQ((std::array{f.BallStepX, f.BallStepY, f.BallSpeed, f.PaddleWidth, f.ShrinkTicks}),
                  (std::array<Integer, 5>{2, 2, 2, 46, 0}));

        // No way out during a game, and the covered pastimes take no key press either.
        EXPECT_FALSE(f.Button4->isEnabled());
        QCloseEvent event;
        QApplication::sendEvent(&f, &event);
        EXPECT_TRUE(f.isVisible());
        for (QPushButton* b : {f.Button1, f.Button2, f.Button3}) {
            EXPECT_FALSE(b->isEnabled());
            // Qt ignores click() on a disabled button, so the unchanged money below shows that no
            // second game or pastime was paid for.
            b->click();
        }
        EXPECT_EQ(s.Money, 970);

        // The first tick of a program run waits for the design interval of 1 s.
        t.advance(999);
        EXPECT_EQ(ball(), QPoint(169, 57));
        t.advance(1);
        EXPECT_EQ(ball(), QPoint(171, 59));
        t.advance(49);
        EXPECT_EQ(ball(), QPoint(171, 59));
        t.advance(1);
        EXPECT_EQ(ball(), QPoint(173, 61));

        // The quick way to lose, used throughout: from top 84 moving down the ball reaches 86,
        // past the floor limit, wherever the paddle is. Without it Button4 would stay disabled and
        // the dialog could not be left.
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());
        EXPECT_TRUE(f.Button4->isEnabled());
        for (QPushButton* b : {f.Button1, f.Button2, f.Button3}) EXPECT_TRUE(b->isEnabled());
    });
}

TEST_F(Entertainment, AnUntouchedBallIsLostOnceItPassesTop84)
{
    s.SoundOn = 0;
    open([&] {
        startGame(40, 8);  // the paddle at 51 is never under it
        // 38 ticks of 2 take the ball from 40,8 to 116,84. On the way it enters the catching
        // height at 74 with its left already at 106, beyond the paddle's reach. Top 84 itself is
        // still in play; only going past it loses.
        for (int k = 1; k <= 38; ++k) tick();
        EXPECT_TRUE(playing());
        EXPECT_EQ(ball(), QPoint(116, 84));
        EXPECT_EQ(t.platform.beeps, 0);
        tick();
        EXPECT_FALSE(playing());
        EXPECT_EQ(ball(), QPoint(120, 84));  // it went to (118, 86) and took its step back
        EXPECT_EQ(f.BallStepY, -2);
        // The beep sounds with sounds off; nothing else did.
        EXPECT_EQ(t.platform.beeps, 1);
        EXPECT_TRUE(t.media.sounds.isEmpty());
        EXPECT_EQ(f.Caption(), QStringLiteral("Развлечения"));
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Label3->isHidden());
        EXPECT_EQ(f.Label1->Caption(), kLost1);
        EXPECT_EQ(f.Label2->Caption(), kLost2);
        EXPECT_EQ(f.Label1->x(), 50);
        EXPECT_EQ(f.Label2->x(), 20);
        EXPECT_EQ(s.Emoc, mood::Normal);
        EXPECT_EQ(s.Money, 970);
        t.advance(1000);
        EXPECT_EQ(ball(), QPoint(120, 84));  // the field is still
    });
}

TEST_F(Entertainment, TheFloorComesBeforeThePaddle)
{
    // `left` and `stepY` lead to the ball's place after its move, which is what the rules test: 84
    // going down is judged at 86. A bounce or a loss then reverses the step and moves the ball
    // once more, so it ends at the top it came from. The paddle catches from 73, and only a
    // falling ball.
    struct Case {
        const char* what;
        int left, top, stepY;
        bool lost;
        int topAfter, stepYAfter;
        int clicks;
    };
    // The paddle stands at 51..97 under all of these balls.
    const Case cases[] = {
        {"past 84 moving down: lost over the paddle", 60, 84, 2, true, 84, -2, 0},
        {"at 82 moving down: bounces", 60, 80, 2, false, 80, -2, 1},
        {"at 73 moving down: bounces", 60, 71, 2, false, 71, -2, 1},
        {"at 72 moving down: not yet", 60, 70, 2, false, 72, 2, 0},
        {"past 84 moving up: neither", 60, 90, -2, false, 88, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame g;
        TForm5& form = *g.game.form5;
        g.state.Money = 100;
        g.state.SoundOn = 1;
        g.expectModal(QStringLiteral("Form5"), [&](QDialog&) {
            g.random.queue({30, 10});
            form.Button3->click();
            // This tick also uses up the one second design interval, so that each advance of 50
            // below is exactly one tick.
            g.advance(1000);  // the first tick, the paddle stays at 51 with the cursor at 0
            // Two short of the wanted left, because the tick adds the horizontal step before the
            // catch is judged.
            form.Label4->move(c.left - 2, c.top);
            form.BallStepX = 2;
            form.BallStepY = c.stepY;
            g.media.clear();
            g.advance(50);
            EXPECT_EQ(!form.Timer2->Enabled(), c.lost);
            EXPECT_EQ(form.Label4->y(), c.topAfter);
            EXPECT_EQ(form.BallStepY, c.stepYAfter);
            EXPECT_EQ(g.media.sounds.count(QStringLiteral("click.wav")), c.clicks);
            EXPECT_EQ(g.platform.beeps, c.lost ? 1 : 0);
            // Rows that neither lost nor ended the game have to lose it now, or the return button
            // would still be disabled.
            if (form.Timer2->Enabled()) {
                form.Label4->move(60, 84);
                form.BallStepY = 2;
                g.advance(50);
            }
            form.Button4->click();
        });
        g.form1.Panel14Click();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(Entertainment, ThePaddleCatchesBetweenItsLeftLess9AndItsRightLess5)
{
    // Paddle at 100, 46 wide: the ball's left after its move must lie in 92..140.
    const std::pair<int, bool> cases[] = {{91, false}, {92, true}, {140, true}, {141, false}};
    open([&] {
        startGame(100, 8);
        f.Panel2->move(100, 87);
        tick();  // the first tick: cursor at 0, the paddle stays
        ASSERT_EQ(f.Panel2->x(), 100);
        // The ball arrives at top 78, inside the catching height, so only its left decides. A
        // caught ball takes a second step with its vertical direction reversed: left 92 ends at
        // 94,76, while a missed 91 stays at 91,78.
        for (const auto& [left, bounces] : cases) {
            putBall(left - 2, 76, 2, 2);
            tick();
            EXPECT_EQ(f.BallStepY, bounces ? -2 : 2) << left;
            EXPECT_EQ(ball(), bounces ? QPoint(left + 2, 76) : QPoint(left, 78)) << left;
        }
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());
    });
}

TEST_F(Entertainment, WallsAndCeilingTurnTheBallAndClick)
{
    // A turn reverses one step and then moves the ball again on both axes. At the right wall 184
    // goes to 186, turns and returns to 184, while the top goes from 40 through 42 to 44. The
    // walls turn at 186 and 3; 185 and 4 are still free.
    struct Case {
        const char* what;
        QPoint from;
        int stepX, stepY;
        QPoint to;
        int stepXAfter, stepYAfter;
        bool click;
    };
    const Case cases[] = {
        {"right wall", {184, 40}, 2, 2, {184, 44}, -2, 2, true},
        {"just short of the right wall", {183, 40}, 2, 2, {185, 42}, 2, 2, false},
        {"left wall", {5, 40}, -2, 2, {5, 44}, 2, 2, true},
        {"just short of the left wall", {6, 40}, -2, 2, {4, 42}, -2, 2, false},
        {"ceiling at 5", {50, 7}, 2, -2, {54, 7}, 2, 2, true},
        {"just under the ceiling", {50, 8}, 2, -2, {52, 6}, 2, -2, false},
    };
    open([&] {
        startGame(100, 30);
        tick();
        // The ceiling sinks as a game goes on and stands at 6 by the 15th tick. The ceiling rows
        // count on 5, so they must stay early in the game; with many more rows before them, "just
        // under" at 6 would bounce.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            putBall(c.from.x(), c.from.y(), c.stepX, c.stepY);
            t.media.clear();
            tick();
            EXPECT_EQ(ball(), c.to);
            EXPECT_EQ(f.BallStepX, c.stepXAfter);
            EXPECT_EQ(f.BallStepY, c.stepYAfter);
            EXPECT_EQ(t.media.sounds, c.click ? QStringList{QStringLiteral("click.wav")} : QStringList{});
        }
        // A swerve turns the ball's horizontal step before it moves.
        putBall(100, 40, 2, 2);
        // The answer 3 to the tick's swerve draw reverses the horizontal step first, so the ball
        // goes from 100 to 98 and not to 102.
        t.random.queue(3);
        tick();
        EXPECT_EQ(ball(), QPoint(98, 42));
        EXPECT_EQ(f.BallStepX, -2);
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());
    });
}

TEST_F(Entertainment, ThePaddleFollowsTheMouseAndStaysInTheField)
{
    open([&] {
        // The first game of a run: the remembered x is 0, so the paddle jumps
        // by the cursor's whole x.
        t.platform.cursor = QPoint(30, 500);
        startGame(100, 8);
        tick();
        EXPECT_EQ(f.Panel2->x(), 51 + 30);
        // The three fields show the sum the paddle moved by: the new x of 30 less the remembered
        // 0.
        EXPECT_EQ(f.MousePrevX, 0);
        EXPECT_EQ(f.MouseLast, QPoint(30, 500));
        EXPECT_EQ(f.MouseDeltaX, 30.0);
        // Each row builds on the one before. The paddle's left stays between 2 and 200 less its
        // width, which is 154 while it is 46 wide. Movement beyond an edge is dropped, not saved
        // up: after the jump of 5000, going back 30 takes it at once to 124.
        const std::pair<int, int> moves[] = {{-20, 61},  {5000, 154}, {10, 154}, {-30, 124},
                                             {-9000, 2}, {-1, 2},     {7, 9}};
        for (const auto& [dx, left] : moves) {
            t.platform.cursor.rx() += dx;
            tick();
            EXPECT_EQ(f.Panel2->x(), left) << dx;
        }
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());

        // A later game moves the paddle by the cursor's movement since the
        // last one (its whole x, far left of 0 now, would pin it at 2).
        ASSERT_LT(t.platform.cursor.x(), -1000);
        startGame(100, 8);
        t.platform.cursor.rx() += 5;
        tick();
        // The paddle was left at 9 by the first game and moves by 5.
        EXPECT_EQ(f.Panel2->x(), 14);
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());

        // The clamp keeps to the shrunk paddle's width.
        startGame(100, 8);
        f.PaddleWidth = 20;
        t.platform.cursor.rx() += 500;
        tick();
        EXPECT_EQ(f.Panel2->x(), 180);  // 200 less the width
        EXPECT_EQ(f.Panel2->width(), 20);
        putBall(100, 84, 2, 2);
        tick();
        ASSERT_FALSE(playing());
    });
}

TEST_F(Entertainment, AGameKeptUpIsWonAfterTheLastShrinkAt713Ticks)
{
    open([&] {
        startGame(60, 20);
        // The paddle loses 2 of its width every 31 ticks, so 46 needs 23 shrinks, and 23 times 31
        // is 713. The loop stops one tick short to look at the state just before the win.
        for (int k = 1; k <= 712; ++k) {
            followBall();
            tick();
            // Leaves at the first loss, so that the assertion after the loop reports it instead of
            // later figures failing.
            if (!playing()) break;
            // The ceiling comes down twice in each round of 31 ticks, by 1 about halfway and by 1
            // with the shrink.
            if (k == 15) {
                EXPECT_EQ(f.Panel3->y(), 6);
            }
            if (k == 31) {
                EXPECT_EQ(f.PaddleWidth, 44);
                EXPECT_EQ(f.Panel2->width(), 44);
                EXPECT_EQ(f.Panel3->y(), 7);
                EXPECT_EQ(f.ShrinkTicks, 0);
            }
        }
        ASSERT_TRUE(playing()) << "the ball got past the paddle";
        EXPECT_EQ(f.PaddleWidth, 2);
        EXPECT_EQ(f.Panel3->y(), 5 + 22 * 2 + 1);  // 22 shrinks, and the 23rd halfway
        EXPECT_FALSE(f.Button4->isEnabled());
        // Starting the game already reset this timer; a new value is needed to see that the win
        // resets it too.
        s.EmocTimer = 12;
        t.media.clear();
        followBall();
        tick();
        EXPECT_FALSE(playing());
        EXPECT_EQ(f.Panel3->y(), 5 + 23 * 2);
        EXPECT_EQ(f.PaddleWidth, 0);
        EXPECT_EQ(s.Emoc, mood::Good);
        EXPECT_EQ(s.EmocTimer, 0);
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("ok_hack.wav")});
        EXPECT_EQ(t.platform.beeps, 0);
        EXPECT_TRUE(f.Button4->isEnabled());
        EXPECT_EQ(f.Caption(), QStringLiteral("Развлечения"));
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Label3->isHidden());
        EXPECT_EQ(f.Label1->Caption(), kWon1);
        EXPECT_EQ(f.Label2->Caption(), kWon2);
        EXPECT_EQ(f.Label1->x(), 50);
        EXPECT_EQ(f.Label2->x(), 17);
    });
    // Only the price of 30 is gone: a win pays no money.
    EXPECT_EQ(s.Money, 970);
}

TEST_F(Entertainment, AWinLiftsTheMoodOrAtTheTopMaybeGivesTwoPoints)
{
    struct Case {
        QString before;
        std::vector<int> draws;
        std::vector<int> asked;
        QString after;
        Integer bonus;
    };
    // Below the top a win raises the mood one step without any draw. At the top it draws Random(4)
    // instead, and 2 gives two points while 1 gives nothing.
    const Case cases[] = {
        {mood::Awful, {}, {}, mood::Bad, 10},
        {mood::Good, {}, {}, mood::Excellent, 10},
        {mood::Excellent, {2}, {4}, mood::Excellent, 12},
        {mood::Excellent, {1}, {4}, mood::Excellent, 10},
    };
    open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.before.toStdString());
            s.Emoc = c.before;
            s.Bonus = 10;
            startGame(100, 30);
            // The last shrink is one tick away.
            f.PaddleWidth = 2;
            // The counter reaches 31 on the next tick, which takes the last 2 off the paddle and
            // wins without playing all 713 ticks.
            f.ShrinkTicks = 30;
            for (int v : c.draws) t.random.queue(v);
            t.random.asked.clear();
            tick();
            EXPECT_FALSE(playing());
            EXPECT_EQ(t.random.asked, c.asked);  // no swerve draw after the win
            EXPECT_EQ(s.Emoc, c.after);
            EXPECT_EQ(s.Bonus, c.bonus);
            EXPECT_EQ(f.Label1->Caption(), kWon1);
        }
    });
}

TEST_F(Entertainment, WithSoundsOffTheWinIsSilent)
{
    s.SoundOn = 0;
    open([&] {
        startGame(100, 30);
        // A wall hit and a win are both moments that make a sound when sounds are on, so the test
        // goes through one of each.
        putBall(184, 30, 2, 2);  // the first tick meets the right wall
        // With a width of 4 the first tick's shrink leaves 2 and the game goes on; setting the
        // counter again makes the second tick the winning one.
        f.PaddleWidth = 4;
        f.ShrinkTicks = 30;
        tick();
        EXPECT_EQ(f.BallStepX, -2);
        f.ShrinkTicks = 30;
        tick();
        EXPECT_FALSE(playing());
        EXPECT_EQ(f.Label1->Caption(), kWon1);
    });
    // Checked after the dialog has closed, so leaving the screen is covered as well. The beep
    // count matters separately, since a loss beeps even with sounds off.
    EXPECT_TRUE(t.media.sounds.isEmpty());
    EXPECT_EQ(t.platform.beeps, 0);
}

}  // namespace
}  // namespace bp
