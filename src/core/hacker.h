#pragma once
// The hacker career's own record: the programs owned and the progress through
// the break-in tasks. The hacker hub keeps it, the break-in terminal plays it,
// the save file stores it; so it lives beside GameState in Game rather than
// inside either screen. All fields are 0 at the start of a run.

#include "core/game_state.h"

#include <QString>

namespace bp {

// Task states of Task1..Task4 (first level) and ProTask1..ProTask5.
namespace task {
inline constexpr Integer NotOffered = 0;  // first level: never offered; professional: not taken
inline constexpr Integer Taken = 1;       // offered / taken for the coming terminal visit
inline constexpr Integer Done = 2;
}  // namespace task

// The seven hacker programs by catalogue position 1..7: the terminal's program
// browser addresses them by position, and the owned ones always form an
// unbroken run from position 1.
inline constexpr int kProgramCount = 7;

struct HackerProgram {
    QString listName;    // in the hub's program list
    QString buttonName;  // on the terminal's program button
};

// Position 1..7; position 0 is not a program.
const HackerProgram& hackerProgram(int position);

struct HackerState {
    // --- the hub's (saved unless noted)
    Integer BoardTicks = 0;     // board timer ticks since the main view was rebuilt; counted, never tested; not saved
    Flag BoardPaid = 0;         // the board was paid for in this visit: its tips scroll into view
    Flag HackerPro = 0;         // first-level task 4 succeeded: professional tasks on offer
    Integer ExchangeOffer = 0;  // the exchange offer on show: 0 none, 1..6
    Integer HackSpare1 = 0;     // always 0; kept for the save file's layout
    Flag ProgCracker = 0;       // the seven programs owned, catalogue positions 1..7
    Flag ProgAccess = 0;
    Flag ProgMask = 0;
    Flag ProgCoolMask = 0;
    Flag ProgFileBomb = 0;
    Flag ProgNetVirus = 0;
    Flag ProgNetAntivirus = 0;
    Integer ProOffer = 0;    // the professional task on offer in the break-in view: 0 none, 1..5
    Integer HackSpare2 = 0;  // always 0; kept for the save file's layout
    Integer Task1 = 0;       // first-level tasks 1..4: task::NotOffered, Taken (also after a failure), Done
    Integer Task2 = 0;
    Integer Task3 = 0;
    Integer Task4 = 0;
    Integer ProTask1 = 0;  // professional tasks 1..5: NotOffered, Taken for the next visit, Done
    Integer ProTask2 = 0;
    Integer ProTask3 = 0;
    Integer ProTask4 = 0;
    Integer ProTask5 = 0;
    Integer ProDone1 = 0;  // 1 once professional task 1..5 has succeeded; never cleared
    Integer ProDone2 = 0;
    Integer ProDone3 = 0;
    Integer ProDone4 = 0;
    Integer ProDone5 = 0;
    Integer SysadminDone = 0;  // the escape's "Сисадмин" promotion made in this run: 0 or 1; not saved

    // --- the terminal's, saved but reset whenever the terminal opens
    Integer HackStep = 0;   // the break-in's stage, 0..5 (0 none, 5 caught)
    Integer ProgCount = 0;  // programs owned when the terminal opened: the browser's bound, 0..7
    Integer ProgIndex = 0;  // catalogue position on the program button, 0..7
    Flag ProgApplied = 0;   // the program button was pressed since the last browse
    Flag Key1Pressed = 0;   // a press of Key1..Key3 waiting for the step timer
    Flag Key2Pressed = 0;
    Flag Key3Pressed = 0;

    // The ownership flag of the program at catalogue position 1..7.
    Flag& owns(int position);
    Flag owns(int position) const;
    // How many programs are owned (the terminal's browser bound).
    int ownedCount() const;

    bool operator==(const HackerState&) const = default;
};

}  // namespace bp
