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
    EXPECT_EQ(monthlyExpenses(250), 12);
    EXPECT_EQ(monthlyExpenses(270), 14);
    EXPECT_EQ(monthlyExpenses(-50), -2);
    EXPECT_EQ(monthlyExpenses(-30), -2);
    EXPECT_EQ(monthlyExpenses(0), 0);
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
