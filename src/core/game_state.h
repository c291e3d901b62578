#pragma once
// The one record that describes the running game. Plain public fields, in the
// order the save file and the rules know them; every screen reads and writes
// them in place and then rewrites the main-window label it changed.

#include <QString>
#include <array>
#include <cstdint>

namespace bp {

using Integer = std::int32_t;
using Flag = std::uint8_t;

// "none" for the ten hardware and software slots.
inline const QString kNone = QStringLiteral("Пока нет");

struct GameState {
    Flag MusicOn = 0;
    Flag MusicTrack = 0;
    Integer IntroTicks = 0;
    Flag SoundOn = 0;
    Integer EmocTimer = 0;
    Flag LiveMode = 0;
    Flag AutoBudget = 0;
    Integer BudgetMoney = 0;
    Integer BudgetWage = 0;
    Integer SearchTarget = 0;
    Flag VirusActive = 0;
    Integer VirusOdds = 0;
    Flag MessageShown = 0;
    Integer MessageTime = 0;
    Integer Day = 0;
    Integer Month = 0;
    Integer Year = 0;
    Integer Hour = 0;
    Integer HoursPlayed = 0;
    QString PlayerName;
    QString Emoc;
    Integer Money = 0;
    QString Status;
    Integer Bonus = 0;
    QString Work;
    Integer WorkPay = 0;
    Integer HackBonus = 0;
    QString HackStatus;
    QString Computer;
    QString Memory;
    QString HDD;
    QString Modem;
    QString CD_ROM;
    QString SB;
    QString Systema;
    QString Anti_Virus;
    QString Language;
    QString BBS;
    Integer Downloaded = 0;
    Integer Uploaded = 0;
    QString BBSStatus;
    Integer Soft = 0;
    Integer CheatStart = 0;
    std::array<Flag, 4> CheatProgress{};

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
