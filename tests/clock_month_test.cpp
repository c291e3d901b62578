// The game clock at the month's end, under the virus-attack dialog and at the
// edges of its arithmetic (the fixture is in clock_fixture.h).
#include "clock_fixture.h"

#include <functional>

namespace bp {
namespace {

// --- Month end --------------------------------------------------------------------

TEST_F(GameClock, AutomaticSettlement)
{
    // The settlement takes two sums from the midnight cash: 5 percent of it, rounded, and three
    // times the daily wage. The programmer reaches 930 + 70 = 1000 and keeps 1000 - 50 - 3 * 70 =
    // 740. Halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. A debt has a
    // negative percentage, and subtracting it shrinks the debt from -30 to -28.
    struct Case {
        const char* work;
        Integer moneyBeforeMidnight;  // the day's pay comes first
        Integer budgetMoney;
        Integer budgetWage;
        Integer moneyAfter;
    };
    const Case cases[] = {
        {"Программист", 930, 1000, 70, 740}, {"Безработный", -30, -30, 0, -28},  // round(-1.5) = -2
        {"Безработный", 250, 250, 0, 238},                                       // round(12.5) = 12
        {"Оператор", 245, 250, 5, 223},      {"СисАдмин", 250, 270, 20, 196},    // round(13.5) = 14
        {"Web-Дизайнер", 200, 250, 50, 88},  {"Агент ФБР", 1800, 2000, 200, 1300},
        {"Сисадмин", 250, 250, 7, 217},  // not a job: the old wage stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        lastHourOfMonth();
        s.AutoBudget = 1;
        s.Work = QString::fromUtf8(c.work);
        s.Money = c.moneyBeforeMidnight;
        // No job in the table pays 7, so the other rows prove that the settlement wrote
        // BudgetWage. The row that is not a job keeps the 7 and is still charged for it: 250 - 12
        // - 3 * 7 = 217.
        s.BudgetWage = 7;
        host.log.clear();
        tick();
        EXPECT_EQ(s.BudgetMoney, c.budgetMoney);
        EXPECT_EQ(s.BudgetWage, c.budgetWage);
        EXPECT_EQ(s.Money, c.moneyAfter);
        EXPECT_EQ(host.Lab_Money, moneyText(c.moneyAfter));
        EXPECT_EQ(host.count(QStringLiteral("dialog:")), 0);
        EXPECT_EQ(host.count(QStringLiteral("mes=")), 0);
        EXPECT_EQ(host.count(QStringLiteral("sound:click.wav")), 1);
    }
}

TEST_F(GameClock, BudgetDialogSettlesWhenAutoBudgetIsOff)
{
    for (Flag soundOn : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(int{soundOn});
        lastHourOfMonth();
        s.SoundOn = soundOn;
        s.Money = 500;
        // Differs from the cash on purpose: an automatic settlement copies the cash into
        // BudgetMoney and would be caught by the check below.
        s.BudgetMoney = 3;
        host.log.clear();
        tick();
        EXPECT_EQ(host.count(QStringLiteral("dialog:budget")), 1);
        EXPECT_EQ(host.count(QStringLiteral("sound:")), soundOn);
        if (soundOn) {
            EXPECT_EQ(host.indexOf(QStringLiteral("sound:click.wav")) + 1,
                      host.indexOf(QStringLiteral("dialog:budget")));
        }
        EXPECT_EQ(s.Money, 500);  // the dialog does the paying
        EXPECT_EQ(s.BudgetMoney, 3);
    }
}

// --- Ticks inside the virus-attack dialog -------------------------------------------

TEST_F(GameClock, MonthBegunInsideTheVirusDialogIsSettledOnceByTheInnerTick)
{
    // The outer tick only reaches 23:00. The first inner tick crosses midnight into 1 April, so
    // the settlement belongs to it: 1000 - 50 = 950 without a job. The outer tick resumes in the
    // new month and must not settle again. Each further inner tick adds an hour, so three of them
    // leave the clock at 2:00.
    for (int innerTicks : {1, 2, 3}) {
        SCOPED_TRACE(innerTicks);
        initGameValues(s);
        buyComputer();
        lastHourOfMonth();
        s.Hour = 22;
        s.AutoBudget = 1;
        s.Money = 1000;
        s.VirusActive = 0;
        int settledInside = -1;
        // The callback runs inside the outer Timer1Timer, so these ticks are nested in it.
        // Counting the clicks before returning separates a settlement by the inner ticks from one
        // by the outer tick.
        host.onVirusAttack = [&] {
            tick(innerTicks);
            settledInside = host.count(QStringLiteral("sound:click.wav"));
            s.VirusActive = 0;  // the dialog ends
        };
        host.log.clear();
        queue({50, 50});  // the outer tick's attack; the first inner tick's draw finds VirusActive set
        tick();
        EXPECT_EQ(host.count(QStringLiteral("dialog:virus")), 1);
        EXPECT_EQ(settledInside, 1);
        EXPECT_EQ(host.count(QStringLiteral("sound:click.wav")), 1);
        EXPECT_EQ(s.BudgetMoney, 1000);
        EXPECT_EQ(s.Money, 950);
        EXPECT_EQ(s.Day, 1);
        EXPECT_EQ(s.Month, 4);
        EXPECT_EQ(s.Hour, innerTicks - 1);
        EXPECT_EQ(host.Panel7, hourText(innerTicks - 1));  // the inner ticks showed the later hours
    }
}

TEST_F(GameClock, AfterTheVirusDialogTheTickWorksOnTheCurrentValues)
{
    // This tick begins the month; ticks run inside the dialog and the cash
    // changes meanwhile. The month is still settled once, on the cash as it
    // stands when the tick goes on, and the bankruptcy test sees that cash too.
    buyComputer();
    lastHourOfMonth();
    s.AutoBudget = 1;
    s.Money = 1000;
    host.onVirusAttack = [&] {
        tick(2);
        // The inner ticks still saw 1000, so the single TestBM entry comes from the outer tick. It
        // is logged with the cash before the settlement, which then gives -500 - round(-25) =
        // -475.
        s.Money = -500;
        s.VirusActive = 0;
    };
    queue({50});
    tick();
    EXPECT_EQ(host.count(QStringLiteral("sound:click.wav")), 1);
    EXPECT_EQ(s.BudgetMoney, -500);
    EXPECT_EQ(s.Money, -475);
    EXPECT_EQ(host.entries(QStringLiteral("TestBM")), QStringList{QStringLiteral("TestBM money=-500")});
    EXPECT_EQ(s.Hour, 2);
}

TEST_F(GameClock, DepressionReachedAroundTheVirusDialogEndsTheGameOnce)
{
    // From 399 the outer tick reaches 400 but calls TestEmoc only after the dialog, when the inner
    // ticks have already moved EmocTimer to 402. The step reached must therefore be remembered
    // across the dialog, not read again. From 398 the first inner tick makes the call, and the
    // outer one must not repeat it.
    struct Case {
        Integer timerBefore;  // 399: this tick reaches 400; 398: the first inner tick does
        bool insideTheDialog;
    };
    for (const Case& c : {Case{399, false}, Case{398, true}}) {
        SCOPED_TRACE(c.timerBefore);
        initGameValues(s);
        buyComputer();
        s.EmocTimer = c.timerBefore;
        s.VirusActive = 0;
        int inside = -1;
        host.onVirusAttack = [&] {
            tick(2);
            inside = host.count(QStringLiteral("TestEmoc"));
            s.VirusActive = 0;
        };
        host.log.clear();
        queue({50});
        tick();
        EXPECT_EQ(inside, c.insideTheDialog ? 1 : 0);
        EXPECT_EQ(host.count(QStringLiteral("TestEmoc")), 1);
        EXPECT_EQ(s.Emoc, mood::Awful);
        EXPECT_EQ(host.Lab_Emoc, mood::Awful);
    }
}

// --- Arithmetic at the edges ----------------------------------------------------------

// Extreme values run through every path of the clock; the sanitizer build
// turns any undefined arithmetic into a failure.
TEST_F(GameClock, ExtremeValuesWrapWithoutUndefinedBehaviour)
{
    struct Case {
        const char* name;
        std::function<void(GameState&)> arrange;
    };
    const Case cases[] = {
        {"richest worker's pay",
         [](GameState& g) {
             g.Money = kMax;
             g.Work = job::FbiAgent;
             g.Hour = 23;
         }},
        {"poorest settlement",
         [](GameState& g) {
             g.Money = kMin;
             g.AutoBudget = 1;
             g.Day = 30;
             g.Hour = 23;
         }},
        {"richest settlement, huge old wage",
         [](GameState& g) {
             // A Work that is not a job lets this BudgetWage survive until the settlement, where
             // three times kMax leaves the range of Integer.
             g.Money = kMax;
             g.AutoBudget = 1;
             g.Work = QStringLiteral("?");
             g.BudgetWage = kMax;
             g.Day = 30;
             g.Hour = 23;
         }},
        {"smallest old wage",
         [](GameState& g) {
             g.Money = kMin;
             g.AutoBudget = 1;
             g.Work = QStringLiteral("?");
             g.BudgetWage = kMin;
             g.Day = 30;
             g.Hour = 23;
         }},
        {"last hours and an old notice",
         [](GameState& g) {
             // The hour counter wraps to kMin on the fourth tick. Ten hours after the notice is
             // kMin + 15, which the wrapped counter reaches on the 19th tick, well within the run.
             g.HoursPlayed = kMax - 3;
             g.MessageShown = 1;
             g.MessageTime = kMin + 5;
         }},
        {"mood clock at its end", [](GameState& g) { g.EmocTimer = kMax - 1; }},
        {"hacker with all the points",
         [](GameState& g) {
             g.Status = status::Hacker;
             g.Bonus = kMax;
             g.HackBonus = kMax;
             g.Systema = kOs2Warp;
         }},
        {"the biggest collection",
         [](GameState& g) {
             g.Soft = kMax;
             g.CD_ROM = QStringLiteral("8xSpeed");
         }},
        {"no odds",
         [](GameState& g) {
             g.Anti_Virus = kDateAntivirus;
             g.VirusOdds = 0;
         }},
        {"negative odds",
         [](GameState& g) {
             g.Anti_Virus = kHackerAntivirus;
             g.VirusOdds = -5;
         }},
        {"smallest odds",
         [](GameState& g) {
             g.Anti_Virus = kDateAntivirus;
             g.VirusOdds = kMin;
         }},
        {"end of the calendar",
         [](GameState& g) {
             g.Hour = kMax;
             g.Day = kMax;
             g.Month = kMax;
             g.Year = kMax;
         }},
        {"last day of the last year",
         [](GameState& g) {
             g.Day = 30;
             g.Month = 12;
             g.Hour = 23;
             g.Year = kMax;
         }},
    };
    // Draws that set off every event they can.
    ScriptedRandom eventful;
    // Each bound gets the answer that triggers its event: 50 of 150 starts the attack, 1 of 25
    // finds software, 4 of the virus odds hits the antivirus and 1 of 5 finishes the hacker's one.
    // The 0 of 3 leads a hacker on to the draw of 4, which answers 3, the most points it can give.
    eventful.fallback = [](std::int32_t n) -> std::int32_t {
        if (n <= 0) return 0;
        if (n == 150) return 50;
        if (n == 25 || n == 5) return 1;
        if (n == 3) return 0;
        return n > 4 ? 4 : n - 1;
    };
    LcgRandom lcg(12345u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (RandomSource* source : {static_cast<RandomSource*>(&eventful), static_cast<RandomSource*>(&lcg)}) {
            initOptionsAndCounters(s);
            initGameValues(s);
            buyComputer();
            c.arrange(s);
            host.promotionDialogLikeTheGame();
            // Without clearing the flag the first attack would block all later ones in the run.
            host.onVirusAttack = [&] { s.VirusActive = 0; };
            host.onBudget = nullptr;
            setRandomSource(source);
            tick(100);
            setRandomSource(&rng);
        }
    }

    // What the wrap means where it shows.
    initGameValues(s);
    // kMax + 200 wraps to kMin + 199. That is far below -100, so the pay itself brings on the
    // bankruptcy test in the same tick.
    s.Money = kMax;
    s.Work = job::FbiAgent;
    s.Hour = 23;
    host.log.clear();
    tick();
    EXPECT_EQ(s.Money, kMin + 199);
    EXPECT_EQ(host.count(QStringLiteral("TestBM")), 1);

    initGameValues(s);
    lastHourOfMonth();
    s.AutoBudget = 1;
    s.Money = kMin;
    tick();
    EXPECT_EQ(s.Money, kMin + 107374182);  // round(-107374182.4)

    // The antivirus is hit only by a draw of 4, so a generator that answers 0 for such odds leaves
    // it installed. The fresh game also has no computer, which keeps the virus attack out of these
    // ticks.
    initGameValues(s);
    for (Integer odds : {0, -5, kMin}) {
        s.Anti_Virus = kDateAntivirus;
        s.VirusOdds = odds;
        setRandomSource(nullptr);  // the game's own generator answers 0 for n <= 0
        tick(50);
        setRandomSource(&rng);
        EXPECT_EQ(s.Anti_Virus, kDateAntivirus) << odds;
    }
}

}  // namespace
}  // namespace bp
