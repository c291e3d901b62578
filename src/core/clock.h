#pragma once
// The game clock: one game hour per tick. The rules work on GameState; what the
// player sees (labels, the message panel), the dialogs the clock opens, the
// game-over calls, the sound and the two screen checks go through ClockHost,
// which the main window implements.
//
// A tick may open a modal dialog, and ticks go on underneath most dialogs, so
// every step reads the state afresh: no value of the state is kept in locals
// across a call that may open a dialog. What a tick does keep is which events
// its own hour brought (a new month, a mood-decay step), so that each is
// handled once, by the tick that reached it, however many ticks ran inside a
// dialog meanwhile.

#include "core/game_state.h"

#include <QString>

namespace bp {

// The colour a message line is written in; hints and clearing keep the colour it has.
enum class MessageColour { Unchanged, Lime, Navy };

class ClockHost {
public:
    virtual ~ClockHost() = default;

    // Main-window labels, each rewritten from GameState in its display form.
    virtual void showMoney() = 0;
    virtual void showBonus() = 0;
    virtual void showStatus() = 0;
    virtual void showEmoc() = 0;
    virtual void showSoft() = 0;
    virtual void showTime() = 0;  // the hour panel
    virtual void showDate() = 0;
    virtual void showAntiVirus() = 0;
    virtual void moveAntiVirusLabel(int x) = 0;
    virtual void showCaptionFromStatus() = 0;  // status, a blank, the name
    virtual void setMessageLines(const QString& line1, const QString& line2, MessageColour colour) = 0;

    // Dialogs the clock opens; each returns once the dialog has closed.
    virtual void runPromotionDialog() = 0;
    virtual QString promotionSecondLine() const = 0;
    virtual void runVirusAttackDialog() = 0;
    // The attack screen can be shown now: it is not open already.
    virtual bool virusAttackCanShow() const = 0;
    virtual void runBudgetDialog() = 0;

    // The game is lost: TestBM by bankruptcy, TestEmoc by depression. Each
    // shows its game-over panel and stops the clock for good.
    virtual void TestBM() = 0;
    virtual void TestEmoc() = 0;

    virtual void playSound(const QString& file) = 0;

    // Screens whose state the clock consults.
    virtual bool antivirusScanShowing() const = 0;
    virtual bool softwareScreenOpen() const = 0;
};

// Cash below this loses the game (the clock's tick tests it).
inline constexpr Integer kBankruptcyLimit = -100;
inline bool isBankrupt(Integer money)
{
    return money < kBankruptcyLimit;
}

// A "Хакер" with 200 points has won: the promotion dialog becomes the final
// screen and makes him "Агент ФБР" (the clock shows it, a load puts on its face).
inline constexpr Integer kFinalScreenPoints = 200;
bool earnedTheFinalScreen(const GameState& s);

// One game hour (the main window's Timer1 handler, after it has set its
// interval, which is step 1). The steps, as the comments in the tick number them:
//    2  the hour passes; the mood clock counts while live mode is on
//  3-5  midnight: a new day and its wage; a new month; a new year
//    6  the hour, the date and the points on show
//    7  promotions
//    8  start-up hints, notices cleared, the antivirus lost
//    9  a virus attack
//   10  bankruptcy ends the game (the tick goes on)
//   11  no money: a bad mood
//   12  the mood decays with the idle hours; at the last step, death by depression
//   13  software collected
//   14  a hacker's points
//   15  the first hour of a month: the month's budget
void Timer1Timer(GameState& s, ClockHost& host);

// A promotion: the new status and the virus odds that go with it, shown on
// the main window, then the promotion dialog and the new window caption. The
// clock's bands and the terminal's escape both promote this way.
void promote(GameState& s, ClockHost& host, const QString& status, Integer virusOdds);

// Start-up hints, clearing of notices and the loss of the antivirus; once a tick.
void Main_Message(GameState& s, ClockHost& host);

// Show a notice on the message panel: the hints end for good and the notice
// clears itself ten game hours later.
void showNotice(GameState& s, ClockHost& host, const QString& line1, const QString& line2,
                MessageColour colour = MessageColour::Lime);

}  // namespace bp
