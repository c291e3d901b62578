#pragma once
// The program's one pseudo-random generator. Rules call Random(n); tests put a
// scripted source in its place to decide what the next draws return.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace bp {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int32_t next(std::int32_t n) = 0;  // 0..n-1; 0 for n <= 0
    virtual void reseedFromClock() = 0;
};

// The game's own generator: a 32-bit linear congruential generator, so that a
// seed replays the same game on every machine.
class LcgRandom final : public RandomSource {
public:
    explicit LcgRandom(std::uint32_t seed = 0) : seed_(seed) {}
    std::int32_t next(std::int32_t n) override;
    void reseedFromClock() override;
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

private:
    std::uint32_t seed_;
};

// A source that returns queued values, for tests. A draw with nothing queued
// answers `fallback` (by default n-1, which none of the clock's events keys on
// unless VirusOdds is 5). Every draw's n is recorded in `asked`, so a test can
// see which draws a rule made and in what order.
class ScriptedRandom final : public RandomSource {
public:
    std::int32_t next(std::int32_t n) override;
    void reseedFromClock() override { ++reseeds; }

    void queue(std::int32_t value) { values_.push_back(value); }
    void queue(std::initializer_list<std::int32_t> values);
    bool empty() const { return values_.empty(); }
    std::size_t pending() const { return values_.size(); }
    void clear() { values_.clear(); }

    // When nothing is queued, draws answer this (default: a value no rule keys on).
    std::function<std::int32_t(std::int32_t n)> fallback;
    // Called when a queued value does not fit 0..n-1.
    std::function<void(const std::string&)> onMisfit;
    int reseeds = 0;
    int draws = 0;
    std::vector<std::int32_t> asked;

private:
    std::deque<std::int32_t> values_;
};

// Draw from the current source.
std::int32_t Random(std::int32_t n);
// Reseed the current source from the system clock.
void Randomize();

// The current source; the game's LCG unless a test has put another in place.
RandomSource& randomSource();
// Put a source in place (nullptr restores the game's own). Not owned.
void setRandomSource(RandomSource* source);

}  // namespace bp
