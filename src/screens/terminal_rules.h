#pragma once
// The break-in's rules apart from the terminal's layout: the step machine's
// tick over the nine targets and the escape's career check. They work on
// GameState and the hacker career; what the player sees goes through
// TerminalView, which the terminal (TForm11) implements, so the rules read
// without the widgets and a test can play them without any.

#include "core/game_state.h"
#include "core/hacker.h"

#include <QString>

namespace bp {

class ClockHost;

namespace breakin {

// Catalogue positions of the programs, as the browser counts them.
enum Program { Cracker = 1, Access = 2, Mask = 3, CoolMask = 4, FileBomb = 5, NetVirus = 6, NetAntivirus = 7 };

// The nine targets in the order the step machine visits them: the task
// variable that marks the target taken, its name, its address (empty for the
// firm, which leaves the address line as it was).
struct Target {
    Integer HackerState::*task;
    QString name;
    QString address;
};
inline constexpr int kTargetCount = 9;
const Target& target(int index);  // 0..8

// What the rules show and ask of the terminal's screen.
class TerminalView {
public:
    virtual ~TerminalView() = default;

    // The progress lines, Label4 .. Label9 by their number.
    virtual void showLine(int line, const QString& caption) = 0;        // the caption, and the line shown
    virtual void revealLine(int line) = 0;                              // shown as it reads
    virtual void setLineCaption(int line, const QString& caption) = 0;  // shown or not (the countdown)
    virtual void moveLine(int line, int top) = 0;
    // The money keys 1..3 (Key3 is also the download button).
    virtual void setKeyCaption(int key, const QString& caption) = 0;
    virtual void offerMoneyChoice() = 0;                     // the question on line 8, the three keys shown
    virtual void offerDownload(const QString& caption) = 0;  // Key3 as the download button
    // The download's gauge: shown once Key3 is pressed (Key3 then disabled), 0..100.
    virtual void startDownload() = 0;
    virtual bool downloadShown() const = 0;
    virtual int downloadProgress() const = 0;
    virtual void addDownloadProgress(int step) = 0;
    // The end of a break-in: the status line, the program browser disabled
    // (and the money keys, at a bank).
    virtual void showOutcome(const QString& status, bool bank) = 0;
    virtual void playSound(const QString& file) = 0;  // while sounds are on

    // Other screens: the hub's head line, and the main window's labels, notices and promotions.
    virtual void showHackBonus() = 0;
    virtual void showHackStatus() = 0;
    virtual ClockHost& mainWindow() = 0;
};

// One tick of the step machine (the terminal's Timer1Timer, after it has set
// its interval): each taken target's stage tests. `MaskTicks` counts the
// ticks of the current timed stage.
void Timer1Timer(GameState& s, HackerState& h, Integer& MaskTicks, TerminalView& view);

// "Смыться" (Button1Click, before the terminal closes): unfinished
// professional tasks are dropped, and all five done promote to "Сисадмин"
// once, and to "Хакер" where the hacker points and OS/2 allow.
void Button1Click(GameState& s, HackerState& h, TerminalView& view);

}  // namespace breakin
}  // namespace bp
