/*
 * Draws go through Random, which asks whichever source is current: the built-in generator, made at
 * its first use, or one put in its place. A replacement stays its owner's and must outlive its
 * time as the current source. Nothing here locks, so concurrent draws would race.
 */
#include "core/random.h"

#include <chrono>
#include <string>

namespace bp {

// With the stepped state at 0x80000000, half its range, a draw for n = 6 gives 3.
std::int32_t LcgRandom::next(std::int32_t n)
{
    seed_ = seed_ * 134775813u + 1u;
    // The state has already stepped, so this draw still uses up a place in the sequence.
    if (n <= 0) return 0;
    // The high bits of an LCG are the good ones: scale the 32-bit state to 0..n-1.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
}

void LcgRandom::reseedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed_ = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void ScriptedRandom::queue(std::initializer_list<std::int32_t> values)
{
    for (auto v : values) values_.push_back(v);
}

std::int32_t ScriptedRandom::next(std::int32_t n)
{
    ++draws;
    asked.push_back(n);
    if (values_.empty()) {
        if (fallback) return fallback(n);
        return n > 0 ? n - 1 : 0;
    }
    const std::int32_t v = values_.front();
    values_.pop_front();
    // A misfit is reported, yet the queued value is returned unchanged.
    if ((v < 0 || v >= n) && onMisfit)
        onMisfit("scripted draw " + std::to_string(v) + " does not fit Random(" + std::to_string(n) + ")");
    return v;
}

namespace {
LcgRandom& gameGenerator()
{
    static LcgRandom generator;
    return generator;
}
RandomSource* current = nullptr;
}  // namespace

RandomSource& randomSource()
{
    return current ? *current : gameGenerator();
}

void setRandomSource(RandomSource* source)
{
    current = source;
}

std::int32_t Random(std::int32_t n)
{
    return randomSource().next(n);
}

void Randomize()
{
    randomSource().reseedFromClock();
}

}  // namespace bp
