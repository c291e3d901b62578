// The tables the rules look texts up in; the comparisons are exact.
#include "core/ladders.h"

#include <gtest/gtest.h>

namespace bp {
namespace {

// Pins that the lookups disagree on purpose-built rows: for "Оператор" the automatic settlement
// gives 5 and the budget dialog 10. The last three rows must match nothing, since a different
// case, a trailing space or an empty text is another text.
TEST(Ladders, WagesByJob)
{
    struct Case {
        const char* work;
        Integer pay, penalty;
        bool autoKnown;  // the automatic settlement knows the text
        Integer autoWage, dialogWage;
    };
    const Case cases[] = {
        {"Безработный", 0, 0, true, 0, 0},
        {"Оператор", 5, 5, true, 5, 10},
        {"СисАдмин", 20, 10, true, 20, 20},
        {"Web-Дизайнер", 50, 5, true, 50, 50},
        {"Программист", 70, 5, true, 70, 70},
        {"Агент ФБР", 200, 0, true, 200, 200},
        {"Сисадмин", 0, 0, false, 0, 0},
        {"Оператор ", 0, 0, false, 0, 0},
        {"", 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const QString work = QString::fromUtf8(c.work);
        SCOPED_TRACE(c.work);
        EXPECT_EQ(dailyPay(work).pay, c.pay);
        EXPECT_EQ(dailyPay(work).badMoodPenalty, c.penalty);
        EXPECT_EQ(isPaidJob(work), c.pay > 0);
        // The -1 shows whether the function wrote to `wage`. For "Безработный" it returns true and
        // writes 0; for an unknown text it returns false and must leave the -1.
        Integer wage = -1;
        EXPECT_EQ(autoBudgetWage(work, wage), c.autoKnown);
        EXPECT_EQ(wage, c.autoKnown ? c.autoWage : -1);
        EXPECT_EQ(budgetDialogWage(work), c.dialogWage);
    }
}

TEST(Ladders, OnlyTheTwoWorstMoodsAreBad)
{
    for (const QString& m : {mood::Excellent, mood::Good, mood::Normal}) EXPECT_FALSE(isBadMood(m));
    for (const QString& m : {mood::Bad, mood::Awful}) EXPECT_TRUE(isBadMood(m));
}

// The points come in pairs around each limit: 49 and 50, 69 and 70, 100 and 101, 130 and 131, 180
// and 181. Negative points still give the lowest rank, and the highest has no upper limit.
TEST(Ladders, HackerRankFromHackerPoints)
{
    struct Case {
        Integer points;
        QString rank;
    };
    for (const Case& c :
         {Case{-30, hacker::Average}, Case{0, hacker::Average}, Case{49, hacker::Average}, Case{50, hacker::High},
          Case{69, hacker::High}, Case{70, hacker::Cool}, Case{100, hacker::Cool}, Case{101, hacker::Awesome},
          Case{130, hacker::Awesome}, Case{131, hacker::Pro}, Case{180, hacker::Pro}, Case{181, hacker::Guru},
          Case{100000, hacker::Guru}})
        EXPECT_EQ(hackStatusFor(c.points), c.rank) << c.points;
}

}  // namespace
}  // namespace bp
