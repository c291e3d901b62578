#pragma once
// The game's ladders and tables, held as their display texts (every rule
// compares them by exact text), and the forms in which the main window shows
// the fields of GameState.

#include "core/game_state.h"

#include <QString>

namespace bp {

namespace status {
inline const QString Newbie = QStringLiteral("Чайник");
inline const QString User = QStringLiteral("Юзер");
inline const QString Programmer = QStringLiteral("Программист");
inline const QString Sysadmin = QStringLiteral("Сисадмин");
inline const QString Hacker = QStringLiteral("Хакер");
inline const QString FbiAgent = QStringLiteral("Агент ФБР");
}  // namespace status

namespace mood {
inline const QString Excellent = QStringLiteral("Отличное");
inline const QString Good = QStringLiteral("Хорошее");
inline const QString Normal = QStringLiteral("Нормальное");
inline const QString Bad = QStringLiteral("Плохое");
inline const QString Awful = QStringLiteral("Скверное");
}  // namespace mood

namespace job {
inline const QString Unemployed = QStringLiteral("Безработный");
inline const QString Operator = QStringLiteral("Оператор");
inline const QString SysAdmin = QStringLiteral("СисАдмин");  // the job; the status is "Сисадмин"
inline const QString WebDesigner = QStringLiteral("Web-Дизайнер");
inline const QString Programmer = QStringLiteral("Программист");
inline const QString FbiAgent = QStringLiteral("Агент ФБР");
}  // namespace job

namespace hacker {
inline const QString Harmless = QStringLiteral("Не опасный");
inline const QString Average = QStringLiteral("Средний");
inline const QString High = QStringLiteral("Высокий");
inline const QString Cool = QStringLiteral("Крутой");
inline const QString Awesome = QStringLiteral("Офигенный");
inline const QString Pro = QStringLiteral("Профи");
inline const QString Guru = QStringLiteral("Гуру");
}  // namespace hacker

namespace board {
inline const QString Low = QStringLiteral("Низкий");
inline const QString Average = QStringLiteral("Средний");
inline const QString High = QStringLiteral("Высокий");
}  // namespace board

inline const QString kOs2Warp = QStringLiteral("OS/2 4.0 Warp");

// The software the installation stores, each ladder in its order; the systems
// branch after "Windows 95" (98, or NT and then OS/2).
namespace os {
inline const QString Win95 = QStringLiteral("Windows 95");
inline const QString Win98 = QStringLiteral("Windows 98");
inline const QString WinNT = QStringLiteral("Windows NT");
inline const QString& Os2Warp = kOs2Warp;
}  // namespace os
namespace tool {
inline const QString Pascal = QStringLiteral("Pascal");
inline const QString Assembler = QStringLiteral("Assembler");
inline const QString VisualBasic = QStringLiteral("Visual Basic");
inline const QString Delphi = QStringLiteral("Delphi 4.0");
}  // namespace tool
inline const QString kHackerAntivirus = QStringLiteral("Хакерский");

// An offer search lasts Random(kSearchLengthDraw) seconds, raised to the shortest.
inline constexpr Integer kSearchLengthDraw = 7;
inline constexpr Integer kShortestSearch = 3;
inline constexpr Integer kLongestSearch = kSearchLengthDraw - 1;

// Daily pay the clock adds at midnight, and what a bad mood takes off again.
struct DailyPay {
    Integer pay = 0;
    Integer badMoodPenalty = 0;
};
DailyPay dailyPay(const QString& work);
bool isPaidJob(const QString& work);
bool isBadMood(const QString& emoc);
// The mood one step better: "Отличное" stays, and so does a text off the ladder.
QString moodRaised(const QString& emoc);

// Wage the automatic month-end settlement counts; false for a text outside the
// job table (the settlement then keeps its previous wage).
bool autoBudgetWage(const QString& work, Integer& wage);

// Wage the budget dialog counts; "Оператор" is 10 here, any unknown text 0.
Integer budgetDialogWage(const QString& work);

// Hacker rank from hacker points.
QString hackStatusFor(Integer hackBonus);

// Display forms of the main window's value labels.
QString moneyText(Integer money);
QString dateText(Integer day, Integer month, Integer year);
QString hourText(Integer hour);
QString softText(Integer soft);
QString systemaShort(const QString& systema);
QString languageShort(const QString& language);
QString captionText(const QString& status, const QString& playerName);

}  // namespace bp
