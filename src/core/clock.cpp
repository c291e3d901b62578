#include "core/clock.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "core/month_end.h"
#include "core/random.h"

namespace bp {

namespace {

struct Hint {
    Integer hour;
    const char16_t* line1;
    const char16_t* line2;
};

constexpr Hint kHints[] = {
    {4, u"Для начала вам следует", u"купить простой компьютер"},
    {13, u"Затем установите опера-", u"ционную систему на комп"},
    {25, u"Не забудьте устроиться", u"на какую-нибудь работу"},
    {40, u"Также следует установить", u"среду программирования"},
    {60, u"Иногда можно и хорошо", u"развлечься X:)"},
    {70, u"Дополнительные очки при-", u"носит создание своей BBS"},
    {80, u"Всегда имейте свежий", u"антивирус - пригодится"},
    {90, u"Антивирус можно беспла-", u"тно скачать с KervBBS"},
    {97, u"", u""},
    {100, u"А вообще, думайте дальше", u"сами - вперед и с песней :)"},
};

bool statusIsOneOf(const QString& status, std::initializer_list<const QString*> ladder)
{
    for (const QString* s : ladder)
        if (status == *s) return true;
    return false;
}

// The mood ladder from the best.
const QString* const kMoodLadder[] = {&mood::Excellent, &mood::Good, &mood::Normal, &mood::Bad, &mood::Awful};

// A decay step is a chain of single-rung replacements tested one after the
// other, from the top down to the step's floor (a rung of kMoodLadder), so
// one step can lower the mood by several rungs.
void decayTo(QString& emoc, int floor)
{
    for (int rung = 0; rung < floor; ++rung)
        if (emoc == *kMoodLadder[rung]) emoc = *kMoodLadder[rung + 1];
}

void payDailyWage(GameState& s, ClockHost& host)
{
    const DailyPay pay = dailyPay(s.Work);
    s.Money = add32(s.Money, pay.pay);
    if (isBadMood(s.Emoc)) s.Money = sub32(s.Money, pay.badMoodPenalty);
    if (isPaidJob(s.Work)) host.showMoney();
}

// The promotion dialog already wears the face of a game won after a load: its
// second line tells.
bool wonFaceShown(const ClockHost& host)
{
    return host.promotionSecondLine() == QStringLiteral("Вы достигли секретного");
}

void runPromotions(GameState& s, ClockHost& host)
{
    using namespace status;
    if (s.Bonus >= 30 && s.Bonus <= 58 && !statusIsOneOf(s.Status, {&User, &Programmer, &Sysadmin, &Hacker, &FbiAgent}))
        promote(s, host, User, 180);

    if (s.Bonus >= 60 && s.Bonus <= 88 && !statusIsOneOf(s.Status, {&Programmer, &Sysadmin, &Hacker, &FbiAgent}))
        promote(s, host, Programmer, 220);

    if ((s.Bonus > 120 || s.HackBonus > 199) && !statusIsOneOf(s.Status, {&Hacker, &FbiAgent}) && s.Systema == kOs2Warp)
        promote(s, host, Hacker, 500);

    if (earnedTheFinalScreen(s) && !wonFaceShown(host)) {
        host.runPromotionDialog();  // the final screen makes the player "Агент ФБР" itself
        host.showCaptionFromStatus();
    }
}

// A virus attack comes on one draw of Random(kAttackOdds) each hour.
constexpr Integer kAttackOdds = 150;
constexpr Integer kAttackDraw = 50;

void maybeVirusAttack(GameState& s, ClockHost& host)
{
    if (Random(kAttackOdds) != kAttackDraw) return;
    if (s.VirusActive != 0 || s.Status == status::Hacker || host.antivirusScanShowing() || !hasComputer(s)) return;
    // The flag says an attack is on the screen: never raised for one that cannot show.
    if (!host.virusAttackCanShow()) return;
    s.VirusActive = 1;
    host.runVirusAttackDialog();
}

// The mood decay: at each of these idle hours (EmocTimer) the mood falls to
// at most a rung of kMoodLadder; the last step is death by depression.
struct MoodStep {
    Integer hour;
    int floor;
    bool fatal;
};
constexpr MoodStep kMoodDecay[] = {
    {100, 1, false},  // at most "Хорошее"
    {150, 2, false},  // at most "Нормальное"
    {200, 3, false},  // at most "Плохое"
    {270, 4, false},  // "Скверное"
    {400, 4, true},
};

// `moodHour` is the EmocTimer value this tick's own hour brought (0 when the
// mood clock stood still).
void applyMoodDecay(GameState& s, ClockHost& host, Integer moodHour)
{
    for (const MoodStep& step : kMoodDecay) {
        if (step.hour != moodHour) continue;
        decayTo(s.Emoc, step.floor);
        if (step.fatal) host.TestEmoc();
    }
    host.showEmoc();
}

void collectSoftware(GameState& s, ClockHost& host)
{
    if (hasComputer(s) && Random(25) == 1) {
        s.Soft = add32(s.Soft, Random(3));
        if (s.CD_ROM != kNone) s.Soft = add32(s.Soft, Random(3));
    }
    host.showSoft();
}

void settleMonth(GameState& s, ClockHost& host)
{
    if (s.SoundOn == 1) host.playSound(QStringLiteral("click.wav"));
    if (s.AutoBudget == 0) {
        host.runBudgetDialog();
        return;
    }
    Integer wage = 0;
    if (autoBudgetWage(s.Work, wage)) s.BudgetWage = wage;
    s.BudgetMoney = s.Money;
    s.Money = sub32(s.Money, add32(monthlyExpenses(s.BudgetMoney), monthlyTax(s.BudgetWage)));
    host.showMoney();
}

}  // namespace

bool earnedTheFinalScreen(const GameState& s)
{
    return s.Bonus >= kFinalScreenPoints && s.Status == status::Hacker;
}

void promote(GameState& s, ClockHost& host, const QString& status, Integer virusOdds)
{
    s.Status = status;
    host.showStatus();
    s.VirusOdds = virusOdds;
    host.runPromotionDialog();
    host.showCaptionFromStatus();
}

void showNotice(GameState& s, ClockHost& host, const QString& line1, const QString& line2, MessageColour colour)
{
    s.MessageShown = 1;
    s.MessageTime = s.HoursPlayed;
    host.setMessageLines(line1, line2, colour);
}

void Main_Message(GameState& s, ClockHost& host)
{
    if (s.MessageShown == 0) {
        for (const Hint& h : kHints) {
            if (h.hour == s.HoursPlayed) {
                host.setMessageLines(QString::fromUtf16(h.line1), QString::fromUtf16(h.line2),
                                     MessageColour::Unchanged);
                break;
            }
        }
    }

    if (s.MessageShown == 1 && sub32(s.HoursPlayed, s.MessageTime) == 10) {
        s.MessageTime = 0;
        host.setMessageLines(QString(), QString(), MessageColour::Unchanged);
    }

    if (s.Anti_Virus == kNone) return;
    if (Random(s.VirusOdds) != 4) return;
    if (s.Status == status::Hacker || host.softwareScreenOpen()) return;
    if (s.Anti_Virus == kHackerAntivirus) {
        if (Random(5) != 1) return;
        host.moveAntiVirusLabel(128);
    }
    showNotice(s, host, QStringLiteral("Внимание! Злобные вирусы"), QStringLiteral("грохнули ваш антивирус !"));
    s.Anti_Virus = kNone;
    host.showAntiVirus();
    if (s.Emoc == mood::Excellent) s.Emoc = mood::Good;
}

void Timer1Timer(GameState& s, ClockHost& host)
{
    // Step 2: the hour passes.
    s.Hour = add32(s.Hour, 1);
    s.HoursPlayed = add32(s.HoursPlayed, 1);
    const bool moodClockRuns = s.LiveMode == 1;
    if (moodClockRuns) s.EmocTimer = add32(s.EmocTimer, 1);

    // Steps 3-5: the calendar, with the day's wage at midnight.
    if (s.Hour == 24) {
        s.Hour = 0;
        s.Day = add32(s.Day, 1);
        payDailyWage(s, host);
    }
    if (s.Day > 30) {
        s.Day = 1;
        s.Month = add32(s.Month, 1);
    }
    if (s.Month == 13) {
        s.Month = 1;
        s.Year = add32(s.Year, 1);
    }

    // The two events keyed on reaching a value, the month end and the mood
    // decay step, belong to the tick whose hour reached it. Ticks go on inside
    // the virus-attack dialog of step 9, so by steps 12 and 15 the calendar and
    // EmocTimer may already stand further on: reading them afresh there would
    // settle a month twice (once by the inner tick, once here) or never (when
    // this tick began the month), and likewise skip or repeat the depression
    // step. So the hour's events are noted now; everything they do still
    // works on the values as they stand then. A mood clock that stands still
    // (live mode off) reaches no step.
    const bool monthBegins = s.Hour == 0 && s.Day == 1;
    const Integer moodHour = moodClockRuns ? s.EmocTimer : 0;

    // Step 6.
    host.showTime();
    host.showDate();
    host.showBonus();

    // Steps 7-8.
    runPromotions(s, host);
    Main_Message(s, host);

    // Step 9.
    maybeVirusAttack(s, host);

    // Steps 10-11: bankruptcy ends the game, but the tick goes on.
    if (isBankrupt(s.Money)) host.TestBM();
    if (s.Money == 0 && s.Emoc != mood::Awful) s.Emoc = mood::Bad;

    // Steps 12-14.
    applyMoodDecay(s, host, moodHour);
    collectSoftware(s, host);
    if ((s.Status == status::Hacker || s.Status == status::FbiAgent) && Random(3) == 0)
        s.Bonus = add32(s.Bonus, Random(4));

    // Step 15: the first hour of a new month (never the start of the game:
    // the first tick already makes the hour 1).
    if (monthBegins) settleMonth(s, host);
}

}  // namespace bp
