#pragma once
// What the end of a month takes: the tax on the wage and the sundry expenses.
// One rule for both ways of settling, the budget dialog and the automatic
// budget; each of them reads the wage from a table of its own (ladders.h).

#include "core/arith.h"
#include "core/game_state.h"

#include <cstdint>

namespace bp {

inline constexpr Integer kDaysInMonth = 30;
// The tax on thirty days' wage (the budget dialog names it: "Налог 10% ...").
inline constexpr Integer kTaxPercent = 10;

// What the budget dialog says the month earned.
inline Integer monthlyEarnings(Integer dailyWage)
{
    return mul32(kDaysInMonth, dailyWage);
}

// kTaxPercent of thirty days' wage, rounded half to even where it is not
// whole, and wrapped to 32 bits like every sum of the game (at 10 % it is
// exactly three days' pay).
inline Integer monthlyTax(Integer dailyWage)
{
    return wrap32(divideHalfEven(std::int64_t{kDaysInMonth} * dailyWage * kTaxPercent, 100));
}

// One twentieth of the cash, rounded half to even.
inline Integer monthlyExpenses(Integer money)
{
    return roundHalfEven(static_cast<double>(money) / 20.0);
}

}  // namespace bp
