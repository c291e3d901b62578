#pragma once
// 32-bit arithmetic that wraps like the original machine's did, without
// undefined behaviour, and the half-to-even rounding the rules divide with.

#include <cmath>
#include <cstdint>
#include <limits>

namespace bp {

constexpr std::int32_t wrap32(std::int64_t v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
constexpr std::int32_t add32(std::int32_t a, std::int32_t b)
{
    return wrap32(std::int64_t{a} + b);
}
constexpr std::int32_t sub32(std::int32_t a, std::int32_t b)
{
    return wrap32(std::int64_t{a} - b);
}
constexpr std::int32_t mul32(std::int32_t a, std::int32_t b)
{
    return wrap32(std::int64_t{a} * b);
}
constexpr std::int32_t neg32(std::int32_t a)
{
    return wrap32(-std::int64_t{a});
}

// n / d for d > 0, to the nearest integer, a half going to the even neighbour.
constexpr std::int64_t divideHalfEven(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    const std::int64_t r = n % d;  // of n's sign
    if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
    if (2 * r < -d || (2 * r == -d && q % 2 != 0)) --q;
    return q;
}

// Nearest integer, a half going to the even neighbour; saturates outside the
// 32-bit range (only reachable from values no rule produces).
inline std::int32_t roundHalfEven(double v)
{
    if (std::isnan(v)) return 0;
    const double r = v - std::remainder(v, 1.0);  // remainder() ties to even
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

}  // namespace bp
