#pragma once
// The save file as bytes: 101 lines in Windows-1251 with CR LF ends, one
// value a line, and the record of those values. Pure: no file, no screen.
//
// The record holds each saved value once. Some values have more than one line
// (money, the name, two animation and search counters); all copies are
// written alike, and reading assigns the lines in order, so the last copy is
// the one that counts. The reader checks the whole input before it answers:
// a caller gets either a complete record of values a running game can hold,
// or the line and the reason of the refusal, never half a game.

#include "core/game_state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace bp {

inline const QString kSaveHeader = QStringLiteral("Bitoplav Ver1.3");
inline const QString kOldSaveHeader = QStringLiteral("Bitoplav Ver1.0");
inline constexpr int kSaveLineCount = 101;
// Nothing the game writes comes near this (the longest save holds a few names
// typed into boxes of 32767 letters at most); anything larger is no save of
// ours, and the reader never takes more.
inline constexpr qsizetype kMaxSaveBytes = 1024 * 1024;

struct SaveRecord {
    // --- the game state, the options and their menu items (lines 2..48)
    Integer Money = 0;   // lines 2 and 28
    QString PlayerName;  // lines 3 and 26
    Flag MusicOn = 0;
    Flag MusicTrack = 0;
    Flag SoundOn = 0;
    Integer EmocTimer = 0;
    Flag LiveMode = 0;
    Flag AutoBudget = 0;
    Integer BudgetMoney = 0;
    Integer BudgetWage = 0;
    Integer SearchTarget = 0;
    Flag MusicTicked = 0;       // "Музыка" (N6) ticked
    Flag SoundTicked = 0;       // "Звуки" (N14) ticked
    Flag AutoBudgetTicked = 0;  // "Автобюджет" (N17) ticked
    QString TuneCaption;        // the tune item N15: "Музон №1" or "Музон №2"
    Flag VirusActive = 0;
    Integer VirusOdds = 0;
    Flag MessageShown = 0;
    Integer MessageTime = 0;
    Integer Day = 0;
    Integer Month = 0;
    Integer Year = 0;
    Integer Hour = 0;
    Integer HoursPlayed = 0;
    QString Emoc;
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
    Integer Check1 = 0;  // line 49: as read; the writer computes its own

    // --- the screens' variables and the hacker career (lines 50..100)
    Integer ShopSpare = 0;
    Integer SearchTicks = 0;  // lines 51, 58, 91 and 100
    Flag BBSMidBonusDue = 0;
    Flag BBSHighBonusDue = 0;
    Integer BBSMessagesRead = 0;
    Integer BBSTransferMode = 0;
    Integer BBSTransferInterval = 0;
    Integer BudgetRemainder = 0;
    Flag VirusLeft = 0;
    Flag VirusAnswered = 0;
    Integer SplashStep = 0;  // lines 61 and 90
    Flag BoardPaid = 0;
    Flag HackerPro = 0;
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
    Integer SplashPhase = 0;
    Integer ProDone1 = 0;
    Integer ProDone2 = 0;
    Integer ProDone3 = 0;
    Integer ProDone4 = 0;
    Integer ProDone5 = 0;
    Integer ProgCount = 0;
    Integer ProgIndex = 0;
    Flag ProgApplied = 0;
    Integer HackStep = 0;
    Flag Key1Pressed = 0;
    Flag Key2Pressed = 0;
    Flag Key3Pressed = 0;
    Integer SearchDuration = 0;
    Integer Check2 = 0;  // line 101: as read; the writer computes its own

    bool operator==(const SaveRecord&) const = default;
};

enum class SaveLineType { Header, IntegerLine, FlagLine, TextLine };

// One line of the file: its type, the record's field it holds, and its name
// for people (a refusal names the line by number and by this).
struct SaveLine {
    SaveLineType type;
    const char* field;     // the record's member, as named in the code
    const char16_t* what;  // what the line holds, in words
    Integer SaveRecord::*integer = nullptr;
    Flag SaveRecord::*flag = nullptr;
    QString SaveRecord::*text = nullptr;
};

// Lines 1..101 at positions 0..100.
const std::array<SaveLine, kSaveLineCount>& saveLines();

// The two check values guard money and points against editing: each is a
// linear function of Money + Bonus in wrapping 32-bit arithmetic.
Integer saveCheck1(Integer money, Integer bonus);
Integer saveCheck2(Integer money, Integer bonus);
// Whether the check values read from a file fit its money and points.
bool checksMatch(const SaveRecord& record);
// The record with its check values set from its money and points, as the writer writes them.
SaveRecord sealed(SaveRecord record);

struct SaveEncoding {
    bool ok = false;
    QByteArray bytes;
    int line = 0;    // on failure: the line that cannot be written (0: the file as a whole)
    QString reason;  // on failure, in words for the player
};

// The file's bytes; refuses a text the code page cannot hold (naming the line
// and the character), and a file too large for the reader to take back.
SaveEncoding encodeSave(const SaveRecord& record);

struct SaveDecoding {
    enum class Outcome {
        Loaded,       // `record` holds the file
        WrongHeader,  // line 1 is not a save of this game
        OldVersion,   // line 1 is the older version's header
        Damaged,      // `line` and `reason` say what is wrong
    };
    Outcome outcome = Outcome::Damaged;
    SaveRecord record;
    int line = 0;  // Damaged: the line, 1..101 (0: the file as a whole)
    QString reason;
};

// Reads a whole file's bytes; never more than kMaxSaveBytes of them. A save
// that a text editor re-encoded to UTF-8 is refused as a whole, saying so.
SaveDecoding decodeSave(QByteArrayView bytes);

// "строка 28 (деньги)" for a refusal's message; the file as a whole for 0.
QString describeSaveLine(int line);

}  // namespace bp
