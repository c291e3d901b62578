#pragma once
// Rules that hold between any two steps of a game, for the random-play tests.

#include <QString>

namespace bp {

class TestGame;

// Calendar, ladders, the money and software labels, the board's figures, the
// screens' timers at rest.
void expectRuleInvariants(const TestGame& t);

// The hour, the date and the mood as the clock's last tick showed them (a
// pastime moves the hour on and lifts the mood; the labels follow at the
// next tick).
void expectClockLabels(const TestGame& t);

// Every main-window label that shows a GameState field shows it in its form.
// (Only for players who change the state through the screens, never directly.)
void expectLabelsMatchState(const TestGame& t);

// The clock runs exactly when nothing stops it: no game over, no promotion or
// monthly budget open, no exit confirmation asked.
void expectClockRule(const TestGame& t);

// The hacker programs owned are always an unbroken run from position 1.
void expectHackerProgramsUnbroken(const TestGame& t);

// Saves to `path` and loads it straight back through the menus: the same game
// goes on, every saved value back but for what a load itself sets.
void expectSaveAndLoadBack(TestGame& t, const QString& path);

}  // namespace bp
