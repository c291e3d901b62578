// The one generator the rules draw from, and the scripted stand-in tests use.
#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace bp {
namespace {

TEST(Random, DrawsStayInRangeAndReplayFromASeed)
{
    for (std::int32_t n : {1, 2, 3, 5, 25, 150, 500, std::numeric_limits<std::int32_t>::max()}) {
        LcgRandom a(42u), b(42u);
        // Zero is the only legal draw for n = 1, so the flag starts true there; any larger n must
        // give a nonzero value within 2000 draws.
        bool sawNonZero = n == 1;
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t v = a.next(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ASSERT_EQ(b.next(n), v);
            sawNonZero = sawNonZero || v != 0;
        }
        EXPECT_TRUE(sawNonZero) << n;
    }
}

TEST(Random, EmptyOrNegativeRangesAnswerZero)
{
    LcgRandom lcg(7u);
    ScriptedRandom scripted;
    // The smallest 32-bit value has no positive counterpart, so negating it would overflow.
    for (std::int32_t n : {0, -1, -5, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(lcg.next(n), 0) << n;
        EXPECT_EQ(scripted.next(n), 0) << n;
    }
}

TEST(Random, RulesDrawFromTheInstalledSource)
{
    ScriptedRandom scripted;
    scripted.queue({4, 1});
    setRandomSource(&scripted);
    EXPECT_EQ(Random(120), 4);
    EXPECT_EQ(Random(5), 1);
    // With 4 and 1 used up, the scripted source answers n - 1, here 150 - 1.
    EXPECT_EQ(Random(150), 149);  // nothing queued
    Randomize();
    // The source is installed by address and scripted is a local, so it must be uninstalled before
    // the test returns.
    setRandomSource(nullptr);
    EXPECT_EQ(scripted.asked, (std::vector<std::int32_t>{120, 5, 150}));
    EXPECT_EQ(scripted.reseeds, 1);
    EXPECT_NE(&randomSource(), static_cast<RandomSource*>(&scripted));
}

}  // namespace
}  // namespace bp
