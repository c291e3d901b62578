/*
 * Turns chord symbols and one-bar patterns into notes on a Track. Harmony::add fills spans_ with
 * half-open stretches of ticks, each holding its chord, and the part writers look their chords up
 * there, so the timeline has to cover every tick on which comp, arpeggio or bassLine strikes, or
 * at throws. The chordal parts hand each voicing back to voice, so that the next chord moves
 * little from the last. Bass and drums work out their keys directly from the pattern marks.
 */
#include "sounds/arrange.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace snd {

namespace {

int wrap(int pc)
{
    // In C++ the remainder takes the sign of the dividend, so 12 is added before the second one:
    // -3 gives 9.
    return (pc % 12 + 12) % 12;
}

int bassKey(int pc, int lowest)
{
    // The result lies in lowest..lowest + 11. With lowest 28, pitch class 0 gives wrap(-28) = 8
    // and so key 36.
    return lowest + wrap(pc - lowest);
}

int drumVelocity(char c)
{
    switch (c) {
    case 'X': return 118;
    case 'x': return 98;
    case 'o': return 76;
    case 'g': return 48;
    case '.': return 0;
    default: throw std::runtime_error(std::string("unknown drum mark: ") + c);
    }
}

}  // namespace

std::int64_t Harmony::add(std::int64_t tick, const std::string& bars, int transpose)
{
    std::istringstream in(bars);
    std::string bar;
    while (std::getline(in, bar, '|')) {
        std::istringstream words(bar);
        std::vector<std::string> symbols;
        for (std::string w; words >> w;) symbols.push_back(w);
        // Two bar lines with nothing between them throw instead of passing as silence, while a
        // final "|" with nothing after it adds no bar.
        if (symbols.empty()) throw std::runtime_error("empty bar in: " + bars);
        const std::int64_t each = kBar / static_cast<std::int64_t>(symbols.size());
        for (const std::string& s : symbols) {
            Chord c = parseChord(s);
            c.root = wrap(c.root + transpose);
            c.bass = wrap(c.bass + transpose);
            spans_.push_back({tick, tick + each, c});
            tick += each;
        }
    }
    return tick;
}

const Chord& Harmony::at(std::int64_t tick) const
{
    // A span includes its start but not its end, so on a change the new chord answers. The
    // reference points into spans_, and a later add may leave it dangling.
    for (const Span& s : spans_)
        if (tick >= s.start && tick < s.end) return s.chord;
    throw std::runtime_error("no chord at tick " + std::to_string(tick));
}

const Chord& Harmony::after(std::int64_t tick) const
{
    for (std::size_t i = 0; i < spans_.size(); ++i)
        if (tick >= spans_[i].start && tick < spans_[i].end) return spans_[(i + 1) % spans_.size()].chord;
    throw std::runtime_error("no chord at tick " + std::to_string(tick));
}

std::vector<Harmony::Span> Harmony::spans(std::int64_t from, std::int64_t to) const
{
    std::vector<Span> out;
    for (const Span& s : spans_) {
        // Spans that merely touch the window are left out and the rest are clipped to it.
        if (s.end <= from || s.start >= to) continue;
        out.push_back({std::max(s.start, from), std::min(s.end, to), s.chord});
    }
    return out;
}

void pad(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, int low, int high, int velocity,
         std::size_t maxNotes)
{
    std::vector<int> previous;
    for (const Harmony::Span& s : h.spans(from, to)) {
        previous = voice(s.chord, previous, low, high, maxNotes);
        for (int key : previous) t.note(s.start, s.end - s.start - kStep / 4, key, velocity);
    }
}

void comp(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, int low, int high, int velocity,
          const std::string& rhythm, bool pedal)
{
    if (rhythm.size() != 16) throw std::runtime_error("a comping bar has 16 steps: " + rhythm);
    std::vector<int> previous;
    for (std::int64_t bar = from; bar < to; bar += kBar) {
        for (std::size_t i = 0; i < 16; ++i) {
            if (rhythm[i] != 'x') continue;
            std::size_t len = 1;
            while (i + len < 16 && rhythm[i + len] == '-') ++len;
            const std::int64_t tick = bar + static_cast<std::int64_t>(i) * kStep;
            // A hit never rings over a chord change.
            std::int64_t end = tick + static_cast<std::int64_t>(len) * kStep;
            // The first span starts at the hit and limits it by its end, a later one by its start.
            // A hit on step 6 held to step 10 over a change at step 8 stops at 8.
            for (const Harmony::Span& s : h.spans(tick, end)) end = std::min(end, s.start == tick ? s.end : s.start);
            previous = voice(h.at(tick), previous, low, high);
            const int accent = i % 4 == 0 ? 6 : 0;
            for (int key : previous) t.note(tick, end - tick - kStep / 4, key, velocity + accent);
        }
        if (pedal) {
            // The spans are clipped to the bar, so a chord lasting several bars is pedalled afresh
            // in each. Lifting 5 ticks before the end and pressing 10 after the start leaves a gap
            // that clears the old chord.
            for (const Harmony::Span& s : h.spans(bar, bar + kBar)) {
                t.control(s.start + 10, 64, 127);
                t.control(s.end - 5, 64, 0);
            }
        }
    }
}

void arpeggio(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, int low, int high, int velocity,
              int steps, const std::vector<int>& order, double gateFraction)
{
    std::vector<int> previous;
    const Chord* current = nullptr;
    std::size_t n = 0;
    for (std::int64_t tick = from; tick < to; tick += steps * kStep, ++n) {
        const Chord& c = h.at(tick);
        // Spans are told apart by address, so a new voicing is made once per span and not on each
        // note. The counter n runs on across chords.
        if (&c != current) {
            previous = voice(c, previous, low, high);
            current = &c;
        }
        const int index = order[n % order.size()];
        const int size = static_cast<int>(previous.size());
        // With three notes in the voicing, index 5 plays note 2 one octave up. `order` must not be
        // empty, nor hold negative indices.
        const int key = previous[static_cast<std::size_t>(index % size)] + 12 * (index / size);
        const int accent = (tick % kBeat == 0) ? 8 : 0;
        t.note(tick, static_cast<std::int64_t>(steps * kStep * gateFraction), key, velocity + accent);
    }
}

void bassLine(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, const std::string& pattern, int lowest,
              int velocity)
{
    if (pattern.size() != 16) throw std::runtime_error("a bass bar has 16 steps: " + pattern);
    for (std::int64_t bar = from; bar < to; bar += kBar) {
        for (std::size_t i = 0; i < 16; ++i) {
            const char mark = pattern[i];
            if (mark == '-' || mark == '.') continue;
            std::size_t len = 1;
            while (i + len < 16 && pattern[i + len] == '-') ++len;
            const std::int64_t tick = bar + static_cast<std::int64_t>(i) * kStep;
            const Chord& c = h.at(tick);
            const int root = bassKey(c.bass, lowest);
            int key = root;
            switch (mark) {
            case 'R': break;
            case 'O': key = root + 12; break;
            case 'F': key = bassKey(c.root + 7, lowest); break;
            // This is the chord's second tone, whatever its interval: a sus4 chord gives its
            // fourth here.
            case 'T': key = bassKey(c.root + c.intervals.at(1), lowest); break;
            case 'N': {
                const int target = bassKey(h.after(tick).bass, lowest);
                // The leading note is a semitone below the next bass, or the fifth if the bass
                // stays. With lowest 28 and the next bass on 28, 27 falls below the range and
                // becomes 39.
                key = target == root ? bassKey(c.root + 7, lowest) : target - 1;
                if (key < lowest) key += 12;
                break;
            }
            default: throw std::runtime_error(std::string("unknown bass mark: ") + mark);
            }
            const int accent = i == 0 ? 8 : (i % 4 == 0 ? 3 : 0);
            t.note(tick, static_cast<std::int64_t>(len) * kStep * 9 / 10, key, velocity + accent);
        }
    }
}

void drumBar(Track& t, std::int64_t bar, std::initializer_list<std::pair<int, const char*>> parts, int velocityOffset)
{
    for (const auto& [key, steps] : parts) {
        const std::string p(steps);
        if (p.size() != 16) throw std::runtime_error("a drum bar has 16 steps: " + p);
        for (std::size_t i = 0; i < 16; ++i) {
            const int v = drumVelocity(p[i]);
            // The rest has to be told by the mark's own 0, before the offset: clamp would raise it
            // to at least 1 and make it sound.
            if (v > 0)
                t.note(bar + static_cast<std::int64_t>(i) * kStep, kStep / 2, key,
                       std::clamp(v + velocityOffset, 1, 127));
        }
    }
}

}  // namespace snd
