// A new game's start values and the forms in which the main window shows them.
#include "core/game_state.h"
#include "core/ladders.h"
#include "core/random.h"

#include <gtest/gtest.h>

namespace bp {
namespace {

TEST(GameStateStart, FreshGameValues)
{
    // The scripted source counts reseeds, which is how the test sees that starting a game seeds
    // the generator. It is a local object, so it must be uninstalled before the test ends.
    ScriptedRandom rng;
    setRandomSource(&rng);
    GameState s;
    // Values the start-of-game steps must leave alone.
    s.BudgetMoney = 77;
    // Values no start step would plausibly write, so a step that reset these fields would show up
    // below as a changed 77, 9 or 2.
    s.BudgetWage = 9;
    s.IntroTicks = 2;
    initOptionsAndCounters(s);
    initGameValues(s);
    // Nothing between installing and removing the source can leave the test early, so later tests
    // do not inherit a dangling pointer. The count is still read from rng itself.
    setRandomSource(nullptr);

    EXPECT_EQ(rng.reseeds, 1);  // the generator is seeded from the clock first
    EXPECT_EQ(s.MusicOn, 1);
    EXPECT_EQ(s.MusicTrack, 1);
    EXPECT_EQ(s.SoundOn, 1);
    EXPECT_EQ(s.EmocTimer, 0);
    EXPECT_EQ(s.LiveMode, 1);
    EXPECT_EQ(s.AutoBudget, 0);
    EXPECT_EQ(s.VirusActive, 0);
    EXPECT_EQ(s.VirusOdds, 120);
    EXPECT_EQ(s.SearchTarget, 0);
    EXPECT_EQ(s.MessageShown, 0);
    EXPECT_EQ(s.MessageTime, 0);
    EXPECT_EQ(s.BudgetMoney, 77);
    EXPECT_EQ(s.BudgetWage, 9);
    EXPECT_EQ(s.IntroTicks, 2);

    EXPECT_EQ(s.Day, 1);
    EXPECT_EQ(s.Month, 1);
    EXPECT_EQ(s.Year, 1998);
    EXPECT_EQ(s.Hour, 0);
    EXPECT_EQ(s.HoursPlayed, 0);
    EXPECT_EQ(s.Money, 250);
    EXPECT_EQ(s.Status, QStringLiteral("Чайник"));
    EXPECT_EQ(s.Emoc, QStringLiteral("Нормальное"));
    EXPECT_EQ(s.Bonus, 0);
    EXPECT_EQ(s.Work, QStringLiteral("Безработный"));
    EXPECT_EQ(s.WorkPay, 0);
    EXPECT_EQ(s.HackBonus, 0);
    EXPECT_EQ(s.HackStatus, QStringLiteral("Не опасный"));
    EXPECT_TRUE(s.PlayerName.isEmpty());
    // The ten equipment slots share one "nothing yet" text rather than being empty strings, and
    // hasComputer and the short forms below rely on that text.
    for (const QString* slot :
         {&s.Computer, &s.Memory, &s.HDD, &s.Modem, &s.CD_ROM, &s.SB, &s.Systema, &s.Anti_Virus, &s.Language, &s.BBS})
        EXPECT_EQ(*slot, QStringLiteral("Пока нет"));
    EXPECT_EQ(s.Downloaded, 0);
    EXPECT_EQ(s.Uploaded, 0);
    EXPECT_EQ(s.BBSStatus, QStringLiteral("Низкий"));
    EXPECT_EQ(s.Soft, 0);
    EXPECT_EQ(s.CheatStart, 0);
    for (Flag f : s.CheatProgress) EXPECT_EQ(f, 0);
    EXPECT_FALSE(hasComputer(s));

    // As the main window shows them.
    EXPECT_EQ(moneyText(s.Money), QStringLiteral("250$"));
    EXPECT_EQ(QString::number(s.Bonus), QStringLiteral("0"));
    EXPECT_EQ(dateText(s.Day, s.Month, s.Year), QStringLiteral("1.1.1998"));
    // Zero software reads as "nothing yet", not as "0Mb", unlike money, where zero keeps its
    // number.
    EXPECT_EQ(softText(s.Soft), QStringLiteral("Пока нет"));
    EXPECT_EQ(systemaShort(s.Systema), QStringLiteral("Пока нет"));
    EXPECT_EQ(languageShort(s.Language), QStringLiteral("Пока нет"));
}

// Starts from a complete computer and takes away one required part at a time, so each failure can
// be blamed on a single slot.
TEST(GameStateStart, AComputerNeedsProcessorMemoryAndDisk)
{
    GameState s;
    initGameValues(s);
    s.Computer = QStringLiteral("Pentium 100");
    s.Memory = QStringLiteral("8Mb");
    s.HDD = QStringLiteral("2.1Gb");
    EXPECT_TRUE(hasComputer(s));
    for (QString* part : {&s.Computer, &s.Memory, &s.HDD}) {
        // A copy, not a reference: the slot is overwritten next, and the old value is needed both
        // to restore it and to name the part in a failure message, such as "8Mb".
        const QString kept = *part;
        *part = kNone;
        EXPECT_FALSE(hasComputer(s)) << kept.toStdString();
        *part = kept;
    }
    // This also depends on the loop having put all three required parts back.
    s.Modem = kNone;  // the other parts do not count
    s.CD_ROM = kNone;
    EXPECT_TRUE(hasComputer(s));
}

// Each case pairs a finished text with the expected one, so a new form needs only another row.
TEST(DisplayForms, ValuesAsTheMainWindowShowsThem)
{
    struct Case {
        QString shown, expected;
    };
    for (const Case& c : {
             // The rows pin the edges: a minus sign stays before the number and the dollar sign
             // after it, while days, months and hours get no leading zero. Short names need an
             // exact match: "Windows NT" becomes "Win NT", but "Windows NT 4.0" passes through
             // whole, as does "Delphi", which has no shorter form.
             Case{moneyText(250), QStringLiteral("250$")},
             Case{moneyText(-101), QStringLiteral("-101$")},
             Case{moneyText(0), QStringLiteral("0$")},
             Case{dateText(30, 12, 1999), QStringLiteral("30.12.1999")},
             Case{dateText(5, 3, 1998), QStringLiteral("5.3.1998")},
             Case{hourText(0), QStringLiteral("0:00")},
             Case{hourText(7), QStringLiteral("7:00")},
             Case{hourText(23), QStringLiteral("23:00")},
             Case{softText(0), QStringLiteral("Пока нет")},
             Case{softText(1), QStringLiteral("1Mb")},
             Case{softText(250), QStringLiteral("250Mb")},
             Case{systemaShort(QStringLiteral("Windows 95")), QStringLiteral("Win 95")},
             Case{systemaShort(QStringLiteral("Windows 98")), QStringLiteral("Win 98")},
             Case{systemaShort(QStringLiteral("Windows NT")), QStringLiteral("Win NT")},
             Case{systemaShort(QStringLiteral("OS/2 4.0 Warp")), QStringLiteral("OS/2 4.0")},
             Case{systemaShort(QStringLiteral("Windows NT 4.0")), QStringLiteral("Windows NT 4.0")},
             Case{languageShort(QStringLiteral("Assembler")), QStringLiteral("ASM")},
             Case{languageShort(QStringLiteral("Visual Basic")), QStringLiteral("VB")},
             Case{languageShort(QStringLiteral("Delphi")), QStringLiteral("Delphi")},
             Case{captionText(QStringLiteral("Юзер"), QStringLiteral("Вася")), QStringLiteral("Юзер Вася")},
         })
        EXPECT_EQ(c.shown, c.expected);
}

}  // namespace
}  // namespace bp
