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
    Integer BoardTicks = 0;  // not saved: board timer ticks, counted, never tested
    Flag BoardPaid = 0;
    Flag HackerPro = 0;  // first-level task 4 succeeded: professional tasks on offer
    Integer ExchangeOffer = 0;
    Integer HackSpare1 = 0;
    Flag ProgCracker = 0;
    Flag ProgAccess = 0;
    Flag ProgMask = 0;
    Flag ProgCoolMask = 0;
    Flag ProgFileBomb = 0;
    Flag ProgNetVirus = 0;
    Flag ProgNetAntivirus = 0;
    Integer ProOffer = 0;
    Integer HackSpare2 = 0;
    Integer Task1 = 0;
    Integer Task2 = 0;
    Integer Task3 = 0;
    Integer Task4 = 0;
    Integer ProTask1 = 0;
    Integer ProTask2 = 0;
    Integer ProTask3 = 0;
    Integer ProTask4 = 0;
    Integer ProTask5 = 0;
    Integer ProDone1 = 0;
    Integer ProDone2 = 0;
    Integer ProDone3 = 0;
    Integer ProDone4 = 0;
    Integer ProDone5 = 0;
    Integer SysadminDone = 0;  // not saved: the escape's "Сисадмин" promotion made in this run

    // --- the terminal's, saved but reset whenever the terminal opens
    Integer HackStep = 0;
    Integer ProgCount = 0;
    Integer ProgIndex = 0;
    Flag ProgApplied = 0;
    Flag Key1Pressed = 0;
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
