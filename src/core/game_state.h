#pragma once
// The one record that describes the running game. Plain public fields, in the
// order the rules know them; every screen reads and writes them in place and
// then has the main window rewrite the label it changed.

#include <QString>
#include <array>
#include <cstdint>

namespace bp {

using Integer = std::int32_t;
using Flag = std::uint8_t;

// "none" for the ten hardware and software slots.
inline const QString kNone = QStringLiteral("Пока нет");

// Integer fields are 32-bit and wrap; a Flag is 0 or 1. Ranges are those the
// rules keep (a save's reader refuses a file that leaves them,
// persistence/save_codec.cpp). A text ladder's texts are in core/ladders.h.
struct GameState {
    Flag MusicOn = 0;          // background music on ("Музыка" ticked)
    Flag MusicTrack = 0;       // tune 1 may restart when it ends; 0 only inside the tune switch
    Integer IntroTicks = 0;    // seconds of the intro timer since start-up; not saved
    Flag SoundOn = 0;          // sound effects on ("Звуки" ticked)
    Integer EmocTimer = 0;     // game hours since the player last did something, >= 0; drives the mood decay
    Flag LiveMode = 0;         // the mood decay runs (the hidden "Live mode" item)
    Flag AutoBudget = 0;       // the month's budget settles itself ("Автобюджет" ticked)
    Integer BudgetMoney = 0;   // cash at the last automatic settlement, $
    Integer BudgetWage = 0;    // daily wage the last automatic settlement used, $
    Integer SearchTarget = 0;  // what a successful offer search opens: 0 nothing, 1 the shop, 2 the jobs
    Flag VirusActive = 0;      // a virus attack is on; no second one starts
    Integer VirusOdds = 0;     // N of the 1-in-N hourly chance that viruses kill the antivirus, 120 and up
    Flag MessageShown = 0;     // the message panel shows notices, no more start-up hints
    Integer MessageTime = 0;   // HoursPlayed when the current notice was shown; 0 once cleared
    Integer Day = 0;           // 1..30
    Integer Month = 0;         // 1..12
    Integer Year = 0;          // from 1998
    Integer Hour = 0;          // 0..23
    Integer HoursPlayed = 0;   // game hours since the game began, one a clock tick
    QString PlayerName;        // as entered; "Анонимный" for an empty entry
    QString Emoc;              // the mood: one of the mood ladder's five texts
    Integer Money = 0;         // cash, $; may be negative (below -100 the game is lost)
    QString Status;            // the career status: one of the status ladder's texts
    Integer Bonus = 0;         // points ("Очки"), may be negative; drive the promotions
    QString Work;              // the job: one of the job table's texts, "Безработный" for none
    Integer WorkPay = 0;       // the daily pay the jobs screen set; kept and saved, no rule reads it
    Integer HackBonus = 0;     // hacker points ("Ваша крутость:"), may be negative
    QString HackStatus;        // the hacker rank: one of the hacker ladder's texts
    QString Computer;          // the processor, a model of its ladder or kNone
    QString Memory;            // the memory, likewise
    QString HDD;               // the hard disk, likewise
    QString Modem;             // the modem, likewise
    QString CD_ROM;            // the CD-ROM drive, likewise
    QString SB;                // the sound card, likewise
    QString Systema;           // the operating system installed, or kNone
    QString Anti_Virus;        // the antivirus: the day it was fetched ("d.m.yyyy"), "Хакерский" or kNone
    QString Language;          // the programming tool installed, or kNone
    QString BBS;               // the own bulletin board's name, or kNone
    Integer Downloaded = 0;    // megabytes taken from the public board, >= 0
    Integer Uploaded = 0;      // megabytes put onto it, >= 0; drive the board status
    QString BBSStatus;         // the player's status on the board: "Низкий", "Средний", "Высокий"
    Integer Soft = 0;          // megabytes of other software ("Другой soft"), >= 0
    Integer CheatStart = 0;    // HoursPlayed at the money key sequence's first key; not saved
    std::array<Flag, 4> CheatProgress{};  // which keys of that sequence came in order; not saved

    bool operator==(const GameState&) const = default;
};

// Start of a game, steps 1 and 2: seed the generator, options and counters.
// (Counters owned by screens, such as the board's messages read, are reset by
// those screens from the main window's creation handler.)
void initOptionsAndCounters(GameState& s);

// Start of a game, steps 4, 6 and 7: calendar, money, career, the empty
// computer, the board figures and the money key sequence. The screens' own
// variables (step 5) are reset by the screens.
void initGameValues(GameState& s);

// A computer counts as present when processor, memory and disk are all bought.
bool hasComputer(const GameState& s);

}  // namespace bp
