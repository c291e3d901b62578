#pragma once
// Rules that hold between any two steps of a game, for the random-play tests.

#include "persistence/save_codec.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QDialog;

namespace bp {

class TestGame;
class Timer;

// Calendar, ladders, the money and software labels, the board's figures; the
// timers of every closed screen at rest, but for the few that run for the
// whole game (the jobs screen's, the virus attack's) or end by themselves
// unseen (the information card's animation, the search run at start-up, a
// scan the window system closed the software screen on).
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

// What the game holds agrees with what is on the screen:
//  - the modal stack is exactly the game's dialogs on show;
//  - VirusActive is 1 while the attack is on the screen, while its hidden
//    dialog still counts down to its end (closed by the player after a
//    choice), and after the player closed it unanswered until the next load
//    (`attackAbandoned`, which the caller tracks: the attack's own lockout);
//    at no other time;
//  - the exchange on show holds an offer;
//  - the promotion dialog on show wears the face of the game: the status it
//    announces, or the final screen of an "Агент ФБР".
void expectScreensAgree(const TestGame& t, bool attackAbandoned);

// Saves to `path` and loads it straight back through the menus: the same game
// goes on, every saved value back but for what a load itself sets.
void expectSaveAndLoadBack(TestGame& t, const QString& path);

// Watches a game while it is played, from inside the steps:
//  - a timer that fires while its screen is hidden changes nothing of the
//    player's record or hacker career (but the virus attack ending itself
//    after a cheat clears its flag, and a scan left running finds viruses);
//  - closing a clock dialog (promotion, virus attack, budget) changes only
//    what that dialog settles: the budget takes exactly what it showed, the
//    promotion nothing, the attack only what a cheat costs; whatever the
//    screen under it earned, paid or was fined meanwhile stays.
//  - no timer of a hidden screen opens a screen, and the shop and the jobs
//    open only from a search on the screen.
// It also counts what was met: each screen's showings and each clock dialog
// over the screen under it. Failures are reported as test failures.
class GameWatch final : public QObject {
public:
    explicit GameWatch(TestGame& t);
    ~GameWatch() override;
    GameWatch(const GameWatch&) = delete;
    GameWatch& operator=(const GameWatch&) = delete;

    std::map<QString, long long> shown;                     // showings by screen name
    std::map<std::pair<QString, QString>, long long> over;  // (clock dialog, screen under it)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wrap(Timer* timer, QDialog* screen, const char* name);
    bool clockDialogOpen() const;
    void settleCheck(QDialog& dialog);
    QString screenUnder(const QDialog& dialog) const;

    TestGame& t_;
    std::vector<std::pair<Timer*, std::function<void()>>> originals_;
    std::vector<QDialog*> shownOrder_;  // visible dialogs, most recent last
    SaveRecord beforeClose_;
    std::set<QString> hiddenFaults_;  // hidden timers already reported
    bool programClosing_ = false;
    bool searchOnScreenOpens_ = false;  // inside a tick of the search that began on the screen
};

}  // namespace bp
