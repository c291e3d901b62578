#pragma once
// What the end of a month takes: the tax on the wage and the sundry expenses.
// One rule for both ways of settling, the budget dialog and the automatic
// budget; each of them reads the wage from a table of its own (ladders.h).

#include "core/arith.h"
#include "core/game_state.h"

namespace bp {

inline constexpr Integer kDaysInMonth = 30;
// The tax is 10 % of thirty days' wage: three days' pay.
inline constexpr Integer kTaxPercent = 10;
inline constexpr Integer kTaxDays = kDaysInMonth * kTaxPercent / 100;
static_assert(kTaxDays * 100 == kDaysInMonth * kTaxPercent, "the tax is a whole number of days' pay");

inline Integer monthlyTax(Integer dailyWage)
{
    return mul32(kTaxDays, dailyWage);
}

// What the budget dialog says the month earned.
inline Integer monthlyEarnings(Integer dailyWage)
{
    return mul32(kDaysInMonth, dailyWage);
}

// One twentieth of the cash, rounded half to even.
inline Integer monthlyExpenses(Integer money)
{
    return roundHalfEven(static_cast<double>(money) / 20.0);
}

}  // namespace bp
