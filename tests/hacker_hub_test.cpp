// The hacker hub: the rank ladder, the main view and its four sections, the
// paid board and its scrolling tips, the exchange with every deal, refusal
// and already-owned message, the program list and the break-in offers
// ("Рискнем" and a dialog over the hub: hacker_hub_risk_test.cpp).
#include "hub_fixture.h"

namespace bp {
namespace {

// ---------------------------------------------------------------- rank and main view

TEST_F(Hub, RankFollowsThePointsAtEveryBoundary)
{
    // The rows sit on both sides of each threshold (49/50, 69/70, 100/101, 130/131, 180/181), so a
    // limit that moves by one point breaks at least one row. The ends of the table show that
    // negative points still give the lowest rank and that nothing follows the highest.
    const struct {
        Integer points;
        const char* rank;
    } cases[] = {
        {-30, "Средний"}, {0, "Средний"},  {49, "Средний"},    {50, "Высокий"},    {69, "Высокий"},
        {70, "Крутой"},   {100, "Крутой"}, {101, "Офигенный"}, {130, "Офигенный"}, {131, "Профи"},
        {180, "Профи"},   {181, "Гуру"},   {5000, "Гуру"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        s.HackBonus = c.points;
        // The points have to be in place before the hub opens, because opening is what turns them
        // into a rank.
        open([&] {
            EXPECT_EQ(s.HackStatus, QString::fromUtf8(c.rank));
            // The stored rank and both captions are compared separately, since the state could be
            // right while the view still shows the previous row's values. The captions can be read
            // although these labels are hidden on the main view.
            EXPECT_EQ(f.Lab_Status->Caption(), QString::fromUtf8(c.rank));
            EXPECT_EQ(f.Lab_Bonus->Caption(), QString::number(c.points));
        });
    }
}

// The career fields must be cleared along with the rest of the game, or a second game in the same
// run would inherit programs and finished tasks.
TEST_F(Hub, ANewGameStartsWithNoCareerAndTheRankAverage)
{
    // Each field gets a nonzero value first; without that the zeros expected below would hold even
    // if FormCreate touched nothing.
    h.ProgCracker = 1;
    h.Task3 = task::Done;
    h.ProDone4 = 1;
    h.HackerPro = 1;
    s.HackBonus = 77;
    t.form1.FormCreate();  // the start of a game
    EXPECT_EQ(h.ProgCracker, 0);
    EXPECT_EQ(h.Task3, 0);
    EXPECT_EQ(h.ProDone4, 0);
    EXPECT_EQ(h.HackerPro, 0);
    // The count also covers the programs this test did not set by hand.
    EXPECT_EQ(h.ownedCount(), 0);

    TestGame fresh;
    EXPECT_EQ(fresh.state.HackStatus, QStringLiteral("Средний"));  // the hub's creation rebuilt the rank
}

// The welcome depends on the points: it appears while there are none, and the second visit, with 3
// points, must leave the text lines alone.
TEST_F(Hub, OpensOnTheMainViewWithTheWelcomeForACareerNotYetBegun)
{
    open([&] {
        EXPECT_EQ(f.size(), QSize(315, 182));
        EXPECT_EQ(f.BorderIcons(), 0);
        EXPECT_EQ(f.Caption(), QStringLiteral("Хакерство"));
        expectMessage(QStringLiteral("Итак начинается ваша карьера хакера"), QStringLiteral("С чего начнем ?"));
        EXPECT_EQ(f.Button1->text(), kLeave);
        EXPECT_EQ(f.Button1->pos(), QPoint(40, 104));
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.Image1, f.Button1, f.Button2, f.Button3, f.Button4, f.Button8, f.Panel1})
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        // The points and rank labels belong to the sections, so on the main view they are hidden
        // together with the panels, the pay button and the tips.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Label3, f.Label4, f.Lab_Bonus, f.Lab_Status, f.Panel2,
                                                          f.Panel4, f.Panel5, f.Panel6, f.Button5, f.Panel3})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_FALSE(f.Image1->pictureSize().isEmpty()) << "the picture is missing";
    });
    // With points the two lines keep what they last said.
    s.HackBonus = 3;
    // This marker is a text the hub does not produce itself, so finding it after the opening
    // proves that nothing wrote to the line.
    f.Label1->setCaption(QStringLiteral("прежнее"));
    open([&] { EXPECT_EQ(f.Label1->Caption(), QStringLiteral("прежнее")); });
}

// One loop checks the whole round trip for each section: the main view is covered, Button1 turns
// from leaving the hub into going back, and pressing it must undo all of that.
TEST_F(Hub, EverySectionOpensOverTheMainViewAndNazadComesBack)
{
    // Pointers to members let a static table name the widgets; they are applied to the form with
    // .* inside the loop.
    const struct {
        QPushButton* TForm10::*button;
        Panel* TForm10::*panel;
        // Button1 moves to 8 on the board, the one section that also shows Button5, and to 40 in
        // the other three.
        int button1Left;
        const char* line1;
    } sections[] = {
        {&TForm10::Button2, &TForm10::Panel2, 8, "Здесь представлена ваша"},
        {&TForm10::Button3, &TForm10::Panel4, 40, "Вы можете купить новые программы"},
        {&TForm10::Button8, &TForm10::Panel5, 40, "Информация о ваших"},
        {&TForm10::Button4, &TForm10::Panel6, 40, "Что взламывать то будем ?"},
    };
    // All four sections run within one visit, so whatever a section fails to undo is carried into
    // the next row and shows up there.
    open([&] {
        for (const auto& section : sections) {
            SCOPED_TRACE(section.line1);
            // A nonzero start makes the reset to 0 by the section button visible.
            s.EmocTimer = 9;
            (f.*section.button)->click();
            Panel* panel = f.*section.panel;
            EXPECT_EQ(s.EmocTimer, 0);
            EXPECT_FALSE(panel->isHidden());
            EXPECT_EQ(panel->geometry(), QRect(5, 43, 305, 86));
            EXPECT_EQ(f.Label1->Caption(), QString::fromUtf8(section.line1));
            EXPECT_EQ(f.Button1->text(), kBack);
            EXPECT_EQ(f.Button1->pos(), QPoint(section.button1Left, 10));
            // The pay button must be hidden exactly when the panel is not the board's.
            EXPECT_EQ(f.Button5->isHidden(), panel != f.Panel2);
            for (QWidget* w : std::initializer_list<QWidget*>{f.Image1, f.Button2, f.Button8})
                EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
            for (QWidget* w : std::initializer_list<QWidget*>{f.Label3, f.Label4, f.Lab_Bonus, f.Lab_Status})
                EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
            // The two section buttons left under the panel cannot be reached.
            for (QPushButton* covered : {f.Button3, f.Button4}) {
                // childAt gives the topmost visible child at that point, which may be a widget
                // inside the panel and not the panel itself, so both answers count as covered.
                QWidget* top = f.childAt(covered->geometry().center());
                EXPECT_TRUE(top == panel || panel->isAncestorOf(top)) << covered->objectName().toStdString();
                // Covering a button stops the mouse but not the keyboard, so its focus policy has
                // to be switched off as well. The checks after going back make sure it is restored
                // to StrongFocus.
                EXPECT_EQ(covered->focusPolicy(), Qt::NoFocus) << "Tab reaches " << covered->objectName().toStdString();
            }

            f.Button1->click();
            EXPECT_TRUE(f.isVisible()) << "Назад closed the hub";
            EXPECT_TRUE(panel->isHidden());
            EXPECT_EQ(f.Button1->text(), kLeave);
            EXPECT_EQ(f.Button1->pos(), QPoint(40, 104));
            EXPECT_FALSE(f.Image1->isHidden());
            EXPECT_TRUE(f.Lab_Bonus->isHidden());
            EXPECT_TRUE(f.Panel3->isHidden());
            EXPECT_TRUE(f.Button5->isHidden());
            expectMessage(QString(), QString());
            EXPECT_EQ(f.Caption(), QStringLiteral("Хакерство"));
            EXPECT_EQ(f.Button3->focusPolicy(), Qt::StrongFocus);
            EXPECT_EQ(f.Button4->focusPolicy(), Qt::StrongFocus);
            EXPECT_EQ(h.ExchangeOffer, 0);
            // Both timers must be stopped on the way back, or the board or the exchange would go
            // on ticking behind the main view.
            EXPECT_FALSE(f.Timer1->Enabled());
            EXPECT_FALSE(f.Timer2->Enabled());
        }
    });
}

// ---------------------------------------------------------------- the board

TEST_F(Hub, BoardTipsWaitBelowTheBoardUntilPaid)
{
    open([&] {
        const int reseeds = t.random.reseeds;
        // Opening the board draws two tips of three lines each: the first fills Lab_Mes1 to
        // Lab_Mes3, the second Lab_Mes4 to Lab_Mes6. With 3 drawn twice the two halves must match.
        t.random.queue({3, 3});  // the same tip twice is allowed
        f.Button2->click();
        EXPECT_EQ(t.random.reseeds, reseeds + 1);
        EXPECT_EQ(f.Lab_Mes1->Caption(), QStringLiteral("Получать новые программы можно в"));
        EXPECT_EQ(f.Lab_Mes2->Caption(), QStringLiteral("специальном разделе \"Обмен программами\""));
        EXPECT_EQ(f.Lab_Mes3->Caption(), QStringLiteral("иногда программа продается за деньги"));
        EXPECT_EQ(f.Lab_Mes4->Caption(), f.Lab_Mes1->Caption());
        EXPECT_EQ(f.Lab_Mes6->Caption(), f.Lab_Mes3->Caption());
        EXPECT_FALSE(f.Panel3->isHidden());
        EXPECT_EQ(boardTops(), kBoardStart);
        t.advance(5000);
        EXPECT_EQ(boardTops(), kBoardStart) << "the tips scrolled without payment";
        // The tick count shows that the timer did run. With a first tick after 1000 ms and one per
        // millisecond from then on, 5000 ms give about 4000 ticks, so it is the missing payment
        // that holds the tips in place.
        EXPECT_GT(h.BoardTicks, 1000);
    });
}

TEST_F(Hub, PayingScrollsTheTipsUpInFortyOneSteps)
{
    open([&] {
        // The first two values choose the tips; the third is taken by the payment, where 0 means
        // no extra point.
        t.random.queue({4, 0, 0});
        f.Button2->click();
        EXPECT_EQ(f.Lab_Mes2->Caption(), QStringLiteral("тем более пристаным будет внимание\""));
        f.Button5->click();
        // The tick at 1000 ms is step 1, so at 1039 ms 40 steps are done and the top label is one
        // step short of its end. One more millisecond makes step 41, which reaches the reading
        // position and stops the timer.
        t.advance(1000 + 39);  // the first tick after a second, then one a millisecond
        EXPECT_EQ(f.Lab_Mes1->y(), 4);
        t.advance(1);
        EXPECT_EQ(boardTops(), kBoardRead);
        EXPECT_FALSE(f.Timer1->Enabled());
        // More time after the last step must not push the tips past their reading position.
        t.advance(100);
        EXPECT_EQ(boardTops(), kBoardRead);
    });
}

TEST_F(Hub, PayingForTheBoardShowsTheMoneyWithTheDollarSign)
{
    // The price is 5$, so 5 is the smallest sum that pays and 4 the largest that is refused. A
    // point comes with draw 1 and not with 0 or 2, and the refused rows queue that winning 1 to
    // show that no point is given without payment.
    const struct {
        Integer money;
        Integer point;  // the 1-in-3 draw
        bool paid;
        Integer bonusGained;
    } cases[] = {{5, 1, true, 1}, {5, 0, true, 0}, {300, 2, true, 0}, {4, 1, false, 0}, {-20, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        s.Money = c.money;
        s.HackBonus = 10;
        t.form1.showMoney();
        open([&] {
            t.random.queue({0, 0});
            f.Button2->click();
            // The draw for the point is queued after the board has taken its two tips, so it is
            // next in line when the pay button is pressed.
            t.random.queue(c.point);
            f.Button5->click();
            if (c.paid) {
                EXPECT_EQ(s.Money, c.money - 5);
                EXPECT_EQ(t.form1.Lab_Money->Caption(), QString::number(c.money - 5) + QStringLiteral("$"));
                EXPECT_EQ(h.BoardPaid, 1);
                EXPECT_FALSE(f.Button5->isEnabled());
                expectMessage(QStringLiteral("Вы заплатили 5$ за чтение"),
                              QStringLiteral("очередной доски обьявлений"));
            } else {
                EXPECT_EQ(s.Money, c.money);
                EXPECT_EQ(h.BoardPaid, 0);
                EXPECT_TRUE(f.Button5->isEnabled());
                expectMessage(QStringLiteral("Вы настолько бедны, что у"), QStringLiteral("вас нет даже 5 долларов"));
            }
            EXPECT_EQ(s.HackBonus, 10 + c.bonusGained);
            // The points label has to follow the payment at once, without waiting for the main
            // view to be rebuilt.
            EXPECT_EQ(f.Lab_Bonus->Caption(), QString::number(10 + c.bonusGained));
            // A refused payment may leave its queued draw unused; without this clearing it would
            // become the first tip of the next case.
            t.random.clear();
        });
    }
    // The last row starts in debt, so this also proves that the refusal left the negative sum as
    // it was.
    EXPECT_EQ(s.Money, -20) << "the board made debts";
}

TEST_F(Hub, TheBoardMustBePaidAgainOnEveryVisit)
{
    open([&] {
        t.random.queue({0, 0, 0});
        f.Button2->click();
        f.Button5->click();
        // Two seconds are more than the 1040 ms the scrolling needs, so the tips are at the top
        // when the board is left, and going back must return them to their start.
        t.advance(2000);
        f.Button1->click();
        EXPECT_EQ(h.BoardPaid, 0);
        EXPECT_EQ(boardTops(), kBoardStart);

        // Two values are enough here because this second board is not paid for.
        t.random.queue({1, 1});
        f.Button2->click();
        EXPECT_TRUE(f.Button5->isEnabled());
        // The timer may still be at its fast pace from the first board, and even so the unpaid
        // tips have to stay where they are.
        t.advance(3000);
        EXPECT_EQ(boardTops(), kBoardStart);
    });
}

// The timer interval outlives the board: it is not reset by going back, so how soon the next paid
// board scrolls depends on what was opened in between.
TEST_F(Hub, AfterTheExchangeTheNextBoardStartsScrollingASecondLater)
{
    open([&] {
        // A first, paid board leaves its timer at its fast pace...
        t.random.queue({0, 0, 0});
        f.Button2->click();
        f.Button5->click();
        t.advance(1040);
        f.Button1->click();
        t.random.queue({0, 0, 0});
        f.Button2->click();
        f.Button5->click();
        // At one tick per millisecond, 41 ms are exactly the 41 steps of a full scroll, with no
        // one-second wait in front.
        t.advance(41);
        EXPECT_EQ(boardTops(), kBoardRead) << "the second board did not scroll at once";
        f.Button1->click();

        // ...until a second in the exchange slows it to a second again.
        t.random.queue(0);
        f.Button3->click();
        t.advance(1000);
        f.Button1->click();
        t.random.queue({0, 0, 0});
        f.Button2->click();
        f.Button5->click();
        // The same 41 ms that completed the previous board now move nothing, since the first tick
        // is a second away again. With the next 1000 ms the total is 1041, just past the 1040 a
        // full scroll needs.
        t.advance(41);
        EXPECT_EQ(boardTops(), kBoardStart);
        t.advance(1000);
        EXPECT_EQ(boardTops(), kBoardRead);
    });
}

// ---------------------------------------------------------------- the exchange

TEST_F(Hub, TheExchangeWidensWithTheCareer)
{
    // The range asked of the generator decides which offers can appear: 2 at first, 3 once Task2
    // is done, 5 with HackerPro as well, and 6 when the file-bomb and the network virus are both
    // owned. The last row shows that without Task2 done the later conditions do not count.
    const struct {
        Integer task2;
        Flag pro;
        Flag bombAndVirus;
        Integer range;
    } cases[] = {{task::Taken, 0, 0, 2},
                 {task::Done, 0, 0, 3},
                 {task::Done, 1, 0, 5},
                 {task::Done, 1, 1, 6},
                 {task::NotOffered, 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        h.Task2 = c.task2;
        h.HackerPro = c.pro;
        h.ProgFileBomb = h.ProgNetVirus = c.bombAndVirus;
        open([&] {
            const int reseeds = t.random.reseeds;
            // Emptying the record first means the comparison below checks both the range and that
            // exactly one draw was made.
            t.random.asked.clear();
            t.random.queue(0);
            f.Button3->click();
            EXPECT_EQ(t.random.reseeds, reseeds + 1);
            EXPECT_EQ(t.random.asked, std::vector<std::int32_t>{c.range});
            t.random.asked.clear();
            t.random.queue(0);
            f.Button7->click();  // "Дальше..." draws again from the same range
            EXPECT_EQ(t.random.asked, std::vector<std::int32_t>{c.range});
        });
    }
}

TEST_F(Hub, EachOfferShowsItsThreeLinesAndItsButton)
{
    // This state gives the widest range, 6, so each draw from 0 to 5 is a valid offer.
    h.Task2 = task::Done;
    h.HackerPro = 1;
    h.ProgFileBomb = h.ProgNetVirus = 1;
    const struct {
        const char* line1;
        const char* line2;
        const char* line3;
        const char* button;
    } offers[] = {
        {"Продаю программу для взлома пароля", "компьютерной системы. Стоимость", "программы - 30$", "Купить"},
        {"Меняю программу для нелегального", "входа в компьютерные системы на", "программу для взлома паролей",
         "Менять"},
        {"Продаю программу для очень", "крутой маскировки хакерских атак.", "Стоимость программы - 70$", "Купить"},
        {"Продаю файл-бомбу", "Стоимость программы - 40$", "", "Купить"},
        {"Меняю специальный сетевой", "вирус на файл-бомбу", "", "Менять"},
        {"Продаю сетевой антивирус", "Стоимость программы - 70$", "", "Купить"},
    };
    open([&] {
        for (Integer draw = 5; draw >= 0; --draw) {  // the short offers after long ones: no text stays behind
            SCOPED_TRACE(draw);
            s.EmocTimer = 4;
            openExchangeWith(draw);
            // The table is indexed by the draw itself, so its order must stay the order of the
            // offers.
            const auto& o = offers[draw];
            EXPECT_EQ(s.EmocTimer, 0);
            EXPECT_EQ(f.Label5->Caption(), QString::fromUtf8(o.line1));
            EXPECT_EQ(f.Label6->Caption(), QString::fromUtf8(o.line2));
            EXPECT_EQ(f.Label7->Caption(), QString::fromUtf8(o.line3));
            EXPECT_EQ(f.Button6->text(), QString::fromUtf8(o.button));
            expectMessage(QStringLiteral("Вы можете купить новые программы"),
                          QStringLiteral("или совершить обмен старых на новые"));
            EXPECT_TRUE(f.Timer2->Enabled());
        }
    });
}

TEST_F(Hub, EveryDealRefusalAndAlreadyOwnedMessage)
{
    // A case holds the state before the press (draw, money, programs owned) and what the press
    // must lead to (message, program gained, cost, points). Positions count from 1, which leaves 0
    // free to mean that nothing was gained.
    struct Case {
        const char* name;
        Integer draw;
        Integer money;
        std::vector<int> owned;  // positions owned before the press
        const char* line1;
        const char* line2;
        int gained;  // position gained, 0 none
        Integer cost;
        Integer points;
    };
    // Each price is tried with the exact sum and with one dollar less. The cash is checked before
    // ownership: a cracker already owned with 29$ gives the no-money answer, with 500$ the
    // already-owned one. The two exchanges ignore money altogether: they succeed with 0$ and are
    // refused with 500$ when the program asked for in return is missing.
    const Case cases[] = {
        {"cracker bought with exactly 30",
         0,
         30,
         {},
         "Вы купили эту программу за 30$",
         "Может взломаем какой-нибудь банк ? :)",
         1,
         30,
         1},
        {"cracker bought with plenty",
         0,
         75,
         {},
         "Вы купили эту программу за 30$",
         "Может взломаем какой-нибудь банк ? :)",
         1,
         30,
         1},
        {"cracker with 29", 0, 29, {}, "У вас нет денег даже на такую", "дешевую программу ! :)", 0, 0, 0},
        {"cracker owned", 0, 500, {1}, "У вас уже есть есть эта программа", "Не жирно ли будет ? :)", 0, 0, 0},
        {"cracker owned and short of cash",
         0,
         29,
         {1},
         "У вас нет денег даже на такую",
         "дешевую программу ! :)",
         0,
         0,
         0},
        {"access for the cracker",
         1,
         0,
         {1},
         "Вы приобрели эту программу в обмен",
         "на программу взлома паролей",
         2,
         0,
         1},
        {"access without a cracker",
         1,
         500,
         {},
         "У вас нет программы для взлома",
         "паролей. Обмен не состоится ",
         0,
         0,
         0},
        {"access owned", 1, 0, {1, 2}, "У вас уже есть есть эта программа", "Не жирно ли будет ? :)", 0, 0, 0},
        {"cool masking with exactly 70",
         2,
         70,
         {1, 2, 3},
         "Вы купили эту программу за 70$",
         "Эта прога нужна для крутой защиты",
         4,
         70,
         2},
        {"cool masking with 69", 2, 69, {1, 2, 3}, "У вас нет денег даже на такую", "дешевую программу ! :)", 0, 0, 0},
        {"cool masking owned",
         2,
         70,
         {1, 2, 3, 4},
         "У вас уже есть есть эта программа",
         "Не жирно ли будет ? :)",
         0,
         0,
         0},
        {"file-bomb with exactly 40",
         3,
         40,
         {1, 2, 3, 4},
         "Вы купили эту программу за 40$",
         "Ее назначение думаю понятно",
         5,
         40,
         3},
        {"file-bomb with 39", 3, 39, {1, 2, 3, 4}, "У вас нет денег даже на такую", "дешевую программу ! :)", 0, 0, 0},
        {"file-bomb owned and short of cash",
         3,
         39,
         {1, 2, 3, 4, 5},
         "У вас нет денег даже на такую",
         "дешевую программу ! :)",
         0,
         0,
         0},
        {"network virus for the file-bomb",
         4,
         0,
         {1, 2, 3, 4, 5},
         "Вы выменяли эту эту программу",
         "в обмен на файл-бомбу",
         6,
         0,
         5},
        {"network virus without a file-bomb",
         4,
         500,
         {1, 2, 3, 4},
         "У вас нет файл-бомбы",
         "Обмен не состоится ",
         0,
         0,
         0},
        {"network antivirus with exactly 70",
         5,
         70,
         {1, 2, 3, 4, 5, 6},
         "Вы купили эту программу за 70$",
         "Ее назначение думаю понятно :)",
         7,
         70,
         10},
        {"network antivirus with 69",
         5,
         69,
         {1, 2, 3, 4, 5, 6},
         "У вас нет денег даже на такую",
         "дешевую программу ! :)",
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one state, so all positions are cleared before this case's own are set;
        // otherwise a program gained earlier would turn a purchase into an already-owned message.
        for (int position = 1; position <= kProgramCount; ++position) h.owns(position) = 0;
        for (int position : c.owned) h.owns(position) = 1;
        // These two settings open draws 0 to 4. The rows with draw 5 also own positions 5 and 6,
        // the file-bomb and the network virus, which widens the range to 6.
        h.Task2 = task::Done;
        h.HackerPro = 1;
        s.Money = c.money;
        s.HackBonus = 20;
        // The money label is refreshed by hand because the sum was written straight into the
        // state; a refused deal has to leave this text correct too.
        t.form1.showMoney();
        open([&] {
            openExchangeWith(c.draw);
            f.Button6->click();
            expectMessage(QString::fromUtf8(c.line1), QString::fromUtf8(c.line2));
            EXPECT_EQ(s.Money, c.money - c.cost);
            EXPECT_EQ(t.form1.Lab_Money->Caption(), moneyText(c.money - c.cost));
            EXPECT_EQ(s.HackBonus, 20 + c.points);
            EXPECT_EQ(f.Lab_Bonus->Caption(), QString::number(20 + c.points));
            EXPECT_EQ(f.Lab_Status->Caption(), hackStatusFor(20));  // the rank waits for the main view
            for (int position = 1; position <= kProgramCount; ++position) {
                const bool before = std::find(c.owned.begin(), c.owned.end(), position) != c.owned.end();
                // Whatever was owned before must still be owned, including the program given in an
                // exchange: after trading the cracker for the access program, positions 1 and 2
                // are both 1.
                EXPECT_EQ(h.owns(position), before || position == c.gained ? 1 : 0) << "program " << position;
            }
            if (c.gained != 0) {
                // The offer stays; a second press finds the program owned,
                // or, with the cash now short of the price, is refused.
                f.Button6->click();
                // The second press follows the same order of checks. With 30$ the purchase leaves
                // 0, below the price, so cash is refused; with 75$ it leaves 45, enough for
                // another, so the program is reported as owned. An exchange costs 0 and therefore
                // ends in the second branch.
                if (c.cost != 0 && c.money - c.cost < c.cost)
                    expectMessage(kNoCash1, kNoCash2);
                else
                    expectMessage(kOwned1, kOwned2);
                // The repeated press must neither charge nor award points again.
                EXPECT_EQ(s.Money, c.money - c.cost);
                EXPECT_EQ(s.HackBonus, 20 + c.points);
            }
        });
    }
}

TEST_F(Hub, NothingToBuyWithoutAnOffer)
{
    // The handler is called directly, as no section is open and so no offer has been drawn. The
    // test sets neither value checked below, so they are simply the ones it starts with.
    open([&] {
        f.Button6Click();
        EXPECT_EQ(s.Money, 250);
        EXPECT_EQ(h.ownedCount(), 0);
    });
}

TEST_F(Hub, AllProgramsOwnedLeavesTheViewAsItWas)
{
    for (int position = 1; position <= kProgramCount; ++position) h.owns(position) = 1;
    open([&] {
        // The counter is taken after the opening, so any draw made by the exchange button itself
        // would show in the comparison.
        const int draws = t.random.draws;
        s.EmocTimer = 7;
        f.Button3->click();
        EXPECT_EQ(s.EmocTimer, 0);
        expectMessage(QStringLiteral("Все доступные программы"), QStringLiteral("уже вами куплены !"));
        // With nothing left to offer, the button answers with a message and stays on the main
        // view, so Button1 must still leave the hub.
        EXPECT_TRUE(f.Panel4->isHidden());
        EXPECT_EQ(f.Button1->text(), kLeave);
        EXPECT_EQ(t.random.draws, draws);
        EXPECT_FALSE(f.Timer2->Enabled());
    });
}

// The career through the hub, with the terminal's part played by its
// results: each stage hands over what a successful break-in gives. At every
// step, whatever the exchange is pressed for, the programs owned stay an
// unbroken run from the first and the program list shows them in order.
TEST_F(Hub, OwnedProgramsAreAlwaysAnUnbrokenRunFromTheFirst)
{
    // The fixed seed makes the random career repeatable, so a failure comes back in the next run.
    LcgRandom player(77);
    // The game's draws come from the same generator as the player's choices. One extra draw
    // anywhere therefore shifts the rest of the career, though the rules checked here must hold
    // for any sequence.
    t.random.fallback = [&](std::int32_t n) { return player.next(n); };
    // Entry i is applied once needed[i] programs are owned, so the two arrays must keep the same
    // length and order. The first entry changes nothing and stands for the time before any
    // break-in.
    const std::function<void()> stages[] = {
        [] {},
        [&] {
            // The masking program is the third in the catalogue. The two programs required for
            // this stage are the first and second, so adding it keeps the run unbroken.
            h.Task1 = task::Done;
            h.ProgMask = 1;
        },  // first-level task 1 downloads the masking program
        [&] { h.Task2 = task::Done; },
        [&] { h.Task3 = task::Done; },
        [&] {
            // The professional flag brings the file-bomb and the network virus into the exchange,
            // and owning both of them adds the antivirus, so the collection can be completed after
            // this stage.
            h.Task4 = task::Done;
            h.HackerPro = 1;
        },
    };
    const int needed[] = {0, 2, 3, 4, 4};  // what each break-in needs before it can succeed
    // A visit to the exchange with 100$: a few random presses of "Купить" and "Дальше...".
    const auto visit = [&] {
        // The sum is reset for each visit so that the player cannot run out for good; 100$ covers
        // the dearest program, at 70$.
        s.Money = 100;
        open([&] {
            f.Button3->click();
            // The loop also ends when the panel is not showing, as happens when all programs are
            // owned and the exchange does not open.
            for (int press = 0; press < 12 && !f.Panel4->isHidden(); ++press) {
                (player.next(3) == 0 ? f.Button7 : f.Button6)->click();
                // Checking after each press, and not once per visit, points to the very deal that
                // opened a gap.
                expectUnbrokenRun();
            }
        });
    };
    for (std::size_t stage = 0; stage < std::size(stages); ++stage) {
        SCOPED_TRACE(stage);
        for (int visits = 0; h.ownedCount() < needed[stage]; ++visits) {
            // With random offers the loop has no natural limit, so after 50 visits the test fails
            // instead of hanging.
            ASSERT_LT(visits, 50) << "the exchange never offered what the next break-in needs";
            visit();
            // A fatal assertion inside a lambda or helper returns from that function alone, so the
            // test has to look for failures itself before going on.
            if (::testing::Test::HasFailure()) return;
        }
        // Whatever else is bought before the break-in.
        for (int visits = player.next(3); visits > 0; --visits) visit();
        // The result is handed over only after the needed programs have been bought; given
        // earlier, the masking program would land in third place with the first two missing.
        stages[stage]();
        expectUnbrokenRun();
    }
    // The last stretch has no break-in to wait for: it goes on until the exchange has sold or
    // traded everything still missing.
    for (int visits = 0; h.ownedCount() < kProgramCount; ++visits) {
        ASSERT_LT(visits, 50) << "the exchange never completed the collection";
        visit();
        if (::testing::Test::HasFailure()) return;
    }
    open([&] {
        f.Button8->click();
        for (int position = 1; position <= kProgramCount; ++position)
            EXPECT_EQ(f.ListBox1->item(position - 1)->text(), hackerProgram(position).listName);
        // The list keeps ten rows however many programs there are. Rows count from 0 and positions
        // from 1, so item 7 is the first row after the seventh program and must be blank.
        EXPECT_EQ(f.ListBox1->count(), 10);
        EXPECT_EQ(f.ListBox1->item(7)->text(), QString());
    });
}

TEST_F(Hub, TheProgramListNamesTheProgramsOwnedInCatalogueOrder)
{
    // The first two programs are owned, so the third row must be blank.
    h.ProgCracker = h.ProgAccess = 1;
    open([&] {
        f.Button8->click();
        EXPECT_EQ(f.ListBox1->item(0)->text(), QStringLiteral("Программа для взлома пароля"));
        EXPECT_EQ(f.ListBox1->item(1)->text(), QStringLiteral("Программа для получения доступа к системе"));
        EXPECT_EQ(f.ListBox1->item(2)->text(), QString());
        expectMessage(QStringLiteral("Информация о ваших"), QStringLiteral("хакерских программах"));
    });
    // The flag changes between two visits, so the new row proves that the list is filled again
    // from the state when the section opens.
    h.ProgMask = 1;
    open([&] {
        f.Button8->click();
        EXPECT_EQ(f.ListBox1->item(2)->text(), QStringLiteral("Программа для маскировки хакерских атак"));
        EXPECT_EQ(f.ListBox1->item(3)->text(), QString());
    });
}

// ---------------------------------------------------------------- the break-in offers

TEST_F(Hub, FirstLevelTasksAreOfferedInOrderAndAFailedOneAgain)
{
    // The offer is the first task not yet done, where 2 stands for done and 1 for taken. In {2, 2,
    // 1, 0} the third is taken but not finished, so it is offered again and the fourth has to
    // wait.
    const struct {
        std::array<Integer, 4> before;
        int offered;  // 1..4, 0 none
        const char* line1;
    } cases[] = {
        {{0, 0, 0, 0}, 1, "Вам предлагается попробовать"},
        {{1, 0, 0, 0}, 1, "Вам предлагается попробовать"},  // failed or abandoned: offered again
        {{2, 0, 0, 0}, 2, "Теперь попытайтесь взломать"},
        {{2, 2, 1, 0}, 3, "Попытайтесь взломать крутой"},
        {{2, 2, 2, 0}, 4, "Вообщем нужно взломать фай-"},
        {{2, 2, 2, 2}, 0, "прежнее"},
    };
    // The index is the number of the task offered. The empty entry only fills place 0, since a
    // case without an offer expects the plain caption.
    const char* captions[] = {"", "Хакерство - Задание #1", "Хакерство - Задание #2", "Хакерство - Задание #3",
                              "Хакерство - Задание #4"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        h.Task1 = c.before[0];
        h.Task2 = c.before[1];
        h.Task3 = c.before[2];
        h.Task4 = c.before[3];
        // The marker tells a line left alone from one rewritten: with all four tasks done the
        // section opens, but this text must stay.
        f.Label8->setCaption(QStringLiteral("прежнее"));
        open([&] {
            const int draws = t.random.draws;
            s.EmocTimer = 5;
            f.Button4->click();
            EXPECT_EQ(s.EmocTimer, 0);
            // First-level tasks follow a fixed order, so opening the section must not use up a
            // random draw.
            EXPECT_EQ(t.random.draws, draws);
            expectMessage(QStringLiteral("Что взламывать то будем ?"), QStringLiteral("Сделайте ваш выбор ! "));
            EXPECT_EQ(f.Label8->Caption(), QString::fromUtf8(c.line1));
            EXPECT_EQ(f.Caption(),
                      c.offered == 0 ? QStringLiteral("Хакерство") : QString::fromUtf8(captions[c.offered]));
            const std::array<Integer, 4> after{h.Task1, h.Task2, h.Task3, h.Task4};
            std::array<Integer, 4> expected = c.before;
            // Showing the offer is already enough to mark the task as taken, before any other
            // button is pressed. The task numbers count from 1, hence the subtraction.
            if (c.offered != 0) expected[static_cast<std::size_t>(c.offered - 1)] = task::Taken;
            EXPECT_EQ(after, expected);
            EXPECT_EQ(h.ProOffer, 0);
        });
    }
    // This runs after the hub has closed, so the task number must not remain in the caption
    // between visits.
    EXPECT_EQ(f.Caption(), QStringLiteral("Хакерство"));
}

TEST_F(Hub, ProfessionalTasksAreDrawnAtRandomAndADoneOneSaysSo)
{
    // Task1 to Task4 are left at 0 on purpose: the flag alone switches the section to professional
    // offers, which the last check of this test confirms.
    h.HackerPro = 1;
    // A finished task stays in the draw. Its text is shown as usual and only the caption says that
    // it is done.
    h.ProDone3 = 1;
    const char* lines[][3] = {
        {"Требуется украсть одну", "программу из файлового архива", "Плата за задание 30$"},
        {"Нужно вывести из строя компью-", "терную систему файл-бомбой", "Плата за задание 40$"},
        {"Необходимо поразить компью-", "терную систему сетевым вирусом", "Плата за задание 45$"},
        {"Необходимо скачать секретный", "файл с компьютерного архива", "Плата за задание 25$"},
        {"Так, предлагается еще один", "банк для ваших экспериментов ;)", "Плата за задание - там получишь"},
    };
    open([&] {
        for (Integer draw = 0; draw < 5; ++draw) {
            SCOPED_TRACE(draw);
            t.random.asked.clear();
            t.random.queue(draw);
            f.Button4->click();
            EXPECT_EQ(t.random.asked, std::vector<std::int32_t>{5});
            // The stored offer is the draw plus one, so that 0 can mean no offer. Draw 2 gives
            // offer 3, the one marked as done above.
            EXPECT_EQ(h.ProOffer, draw + 1);
            EXPECT_EQ(f.Label8->Caption(), QString::fromUtf8(lines[draw][0]));
            EXPECT_EQ(f.Label9->Caption(), QString::fromUtf8(lines[draw][1]));
            EXPECT_EQ(f.Label10->Caption(), QString::fromUtf8(lines[draw][2]));
            EXPECT_EQ(f.Caption(),
                      draw == 2 ? QStringLiteral("Это задание выполнено") : QStringLiteral("Профессиональные задания"));
            // Going back between draws starts each one from the main view and shows that the
            // caption is restored after both kinds of offer.
            f.Button1->click();
            EXPECT_EQ(f.Caption(), QStringLiteral("Хакерство"));
        }
        EXPECT_EQ(h.Task1, 0) << "a first-level task was offered to a professional";
    });
}

}  // namespace
}  // namespace bp
