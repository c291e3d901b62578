/*
 * Answers questions about jobs, moods and hacker points by comparing display texts exactly, and
 * formats GameState values for the main window. The functions keep no state; the wage functions
 * share the dailyPay table, so a pay change there reaches both ways of settling a month, except
 * for the operator in the budget dialog.
 */
#include "core/ladders.h"

namespace bp {

DailyPay dailyPay(const QString& work)
{
    if (work == job::Operator) return {5, 5};
    if (work == job::SysAdmin) return {20, 10};
    if (work == job::WebDesigner) return {50, 5};
    if (work == job::Programmer) return {70, 5};
    if (work == job::FbiAgent) return {200, 0};
    // Zero pay covers both the unemployed and unknown texts; isPaidJob relies on this.
    return {};
}

bool isPaidJob(const QString& work)
{
    return dailyPay(work).pay != 0;
}

bool isBadMood(const QString& emoc)
{
    return emoc == mood::Bad || emoc == mood::Awful;
}

QString moodRaised(const QString& emoc)
{
    if (emoc == mood::Awful) return mood::Bad;
    if (emoc == mood::Bad) return mood::Normal;
    if (emoc == mood::Normal) return mood::Good;
    if (emoc == mood::Good) return mood::Excellent;
    return emoc;
}

bool autoBudgetWage(const QString& work, Integer& wage)
{
    // Tested first because isPaidJob is false for the unemployed too, and that path would leave
    // the old wage in place.
    if (work == job::Unemployed) {
        wage = 0;
        return true;
    }
    if (!isPaidJob(work)) return false;
    wage = dailyPay(work).pay;
    return true;
}

Integer budgetDialogWage(const QString& work)
{
    // Overrides the table, where the operator's daily pay is 5.
    if (work == job::Operator) return 10;
    return dailyPay(work).pay;
}

QString hackStatusFor(Integer hackBonus)
{
    // Each later band overrides the earlier one, as the hub tests them.
    QString rank = hacker::Average;
    // The limits are exclusive: 49 is still Average and 50 is High, while 100 is Cool and 101
    // Awesome. The tests must stay in rising order, or a lower rank would overwrite a higher one.
    if (hackBonus > 49) rank = hacker::High;
    if (hackBonus > 69) rank = hacker::Cool;
    if (hackBonus > 100) rank = hacker::Awesome;
    if (hackBonus > 130) rank = hacker::Pro;
    if (hackBonus > 180) rank = hacker::Guru;
    return rank;
}

QString moneyText(Integer money)
{
    return QString::number(money) + QLatin1Char('$');
}

QString dateText(Integer day, Integer month, Integer year)
{
    return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
}

QString hourText(Integer hour)
{
    return QString::number(hour) + QStringLiteral(":00");
}

QString softText(Integer soft)
{
    // Zero shows the kNone text instead of "0Mb".
    return soft == 0 ? kNone : QString::number(soft) + QStringLiteral("Mb");
}

QString systemaShort(const QString& systema)
{
    if (systema == QStringLiteral("Windows 95")) return QStringLiteral("Win 95");
    if (systema == QStringLiteral("Windows 98")) return QStringLiteral("Win 98");
    if (systema == QStringLiteral("Windows NT")) return QStringLiteral("Win NT");
    if (systema == kOs2Warp) return QStringLiteral("OS/2 4.0");
    return systema;
}

QString languageShort(const QString& language)
{
    if (language == QStringLiteral("Assembler")) return QStringLiteral("ASM");
    if (language == QStringLiteral("Visual Basic")) return QStringLiteral("VB");
    return language;
}

QString captionText(const QString& status, const QString& playerName)
{
    return status + QLatin1Char(' ') + playerName;
}

}  // namespace bp
