#pragma once
// The game clock's test fixture: a fresh game, the window stood in for by
// ClockHostDouble and the draws scripted (the order of one tick's draws is
// documented in clock_host_double.h). Shared by the clock's test files.
#include "clock_host_double.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/ladders.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace bp {

using Draws = std::vector<std::int32_t>;

inline constexpr Integer kMax = std::numeric_limits<Integer>::max();
inline constexpr Integer kMin = std::numeric_limits<Integer>::min();

inline const QString kDateAntivirus = QStringLiteral("5.3.1998");

class GameClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        rng.onMisfit = [](const std::string& what) { ADD_FAILURE() << what; };
        setRandomSource(&rng);
        initOptionsAndCounters(s);
        initGameValues(s);
        s.PlayerName = QStringLiteral("Вася");
        rng.asked.clear();
    }
    void TearDown() override { setRandomSource(nullptr); }

    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) Timer1Timer(s, host);
    }
    void queue(const Draws& draws)
    {
        for (std::int32_t d : draws) rng.queue(d);
    }
    void buyComputer()
    {
        s.Computer = QStringLiteral("Pentium 100");
        s.Memory = QStringLiteral("8Mb");
        s.HDD = QStringLiteral("2.1Gb");
    }
    // The last hour of a month in the middle of the year.
    void lastHourOfMonth()
    {
        s.Day = 30;
        s.Month = 3;
        s.Hour = 23;
        s.HoursPlayed = 2000;
    }

    GameState s;
    ScriptedRandom rng;
    ClockHostDouble host{s};
};

}  // namespace bp
