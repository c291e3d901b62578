// Thousands of game hours with a player who knows nothing of the game (see
// testkit/random_player.h). The soak (scripts/soak.sh) plays the same player
// for a million steps.

#include "screens/main_window.h"
#include "testkit/invariants.h"
#include "testkit/random_player.h"
#include "testkit/test_game.h"

#include <QDir>
#include <QStringList>
#include <cstdio>
#include <gtest/gtest.h>

namespace bp {
namespace {

TEST(LongPlay, APlayerWhoPressesAnythingNeverBreaksTheRules)
{
    for (std::uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        LcgRandom game(seed), player(seed * 2654435761u);
        // Leaving the program or starting a new game ends a copy; the player
        // starts the next one, until enough game hours have passed.
        int hours = 0, copies = 0, gamesLost = 0;
        long long steps = 0;
        SaveShelf shelf;  // saves outlive the copy that wrote them
        std::map<QString, long long> shown;
        while (hours < 3000) {
            TestGame t;
            GameWatch watch(t);
            t.random.fallback = [&](std::int32_t n) { return game.next(n); };
            t.enterName(QStringLiteral("Игрок"));
            RandomPlayer monkey(t, player, QDir::current().filePath(QStringLiteral("long_play_fault_%1.sav").arg(seed)),
                                &shelf);
            monkey.play(3000 - hours, 1'000'000);
            hours += t.state.HoursPlayed;
            ++copies;
            steps += monkey.steps;
            gamesLost += t.form1.isGameOver() ? 1 : 0;
            // A name the game asks for but does not ship would play silence.
            for (const QString& file : t.media.sounds + t.media.tunesStarted)
                EXPECT_TRUE(shippedMediaFiles().contains(file)) << file.toStdString() << " is not shipped";
            for (const auto& [name, count] : watch.shown) shown[name] += count;
            if (::testing::Test::HasFailure()) return;
            if (!t.platform.programEnded && !t.form1.isGameOver() && t.state.HoursPlayed == 0) break;
        }
        QStringList seen;
        for (const auto& [name, count] : shown) seen << QStringLiteral("%1 %2").arg(name).arg(count);
        std::printf("seed %u: %d hours in %d copies of the program, %lld steps, %d games lost; dialogs: %s\n", seed,
                    hours, copies, steps, gamesLost, qPrintable(seen.join(QStringLiteral(", "))));
    }
}

}  // namespace
}  // namespace bp
