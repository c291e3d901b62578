/*
 * Pins the integer arithmetic and the month-end sums with tables of exact values. The rounding
 * cases sit on and around the halves, where ties go to the even neighbour, and the wrapping cases
 * sit at the ends of the 32-bit range. The tax test leans on the same wrapping multiplication, so
 * its expected value comes from mul32 and not from the plain operator.
 */
#include "core/arith.h"
#include "core/month_end.h"

#include <gtest/gtest.h>

namespace bp {
namespace {

TEST(Arithmetic, RoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        double value;
        std::int32_t rounded;
    };
    // The last two rows do not fit 32 bits and must stop at the nearest limit instead of wrapping.
    for (const Case& c : {Case{12.5, 12},
                          {13.5, 14},
                          {-1.5, -2},
                          {-2.5, -2},
                          {0.5, 0},
                          {1.5, 2},
                          {2.4999, 2},
                          {-0.4, 0},
                          {120.0, 120},
                          {1e12, 2147483647},
                          {-1e12, -2147483647 - 1}})
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Arithmetic, ExpensesAreOneTwentiethOfTheCash)
{
    // 250 / 20 is 12.5 and goes to 12, while 270 / 20 is 13.5 and goes to 14.
    EXPECT_EQ(monthlyExpenses(250), 12);
    EXPECT_EQ(monthlyExpenses(270), 14);
    EXPECT_EQ(monthlyExpenses(-50), -2);
    EXPECT_EQ(monthlyExpenses(-30), -2);
    EXPECT_EQ(monthlyExpenses(0), 0);
}

TEST(Arithmetic, DivisionRoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        std::int64_t n, d, q;
    };
    for (const Case& c :
         {Case{450, 100, 4}, Case{550, 100, 6}, Case{451, 100, 5}, Case{449, 100, 4}, Case{-450, 100, -4},
          Case{-550, 100, -6}, Case{-451, 100, -5}, Case{300, 100, 3}, Case{7, 2, 4}, Case{5, 2, 2}, Case{0, 7, 0}})
        EXPECT_EQ(divideHalfEven(c.n, c.d), c.q) << c.n << "/" << c.d;
}

// The tax is a tenth of thirty days' pay: three days' pay exactly, wrapped
// like every sum of the game however large a wage a save holds.
TEST(MonthEnd, TheTaxIsThreeDaysPay)
{
    ASSERT_EQ(kTaxPercent, 10);
    // 715827883 times three is 2147483649, which wraps to -2147483647.
    for (std::int32_t wage : {0, 5, 10, 20, 50, 70, 200, -7, 715827883, 2147483647, -2147483647 - 1})
        EXPECT_EQ(monthlyTax(wage), mul32(3, wage)) << wage;
    EXPECT_EQ(monthlyEarnings(70), 2100);
}

TEST(Arithmetic, WrapsLikeA32BitMachine)
{
    EXPECT_EQ(add32(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(sub32(-2147483647 - 1, 1), 2147483647);
    EXPECT_EQ(mul32(65536, 65536), 0);
    EXPECT_EQ(neg32(-2147483647 - 1), -2147483647 - 1);
}

}  // namespace
}  // namespace bp
