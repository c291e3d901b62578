#pragma once
// Arranging on top of the score language: a chord timeline and the parts
// that follow it (pads, comping, arpeggios, bass lines, drum bars).

#include "sounds/midi.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace snd {

// The chords of a tune on its time line.
class Harmony {
public:
    // Bars separated by "|", each bar's chords splitting its four beats:
    // "C | G | Am | F G". Returns the tick after the last bar.
    std::int64_t add(std::int64_t tick, const std::string& bars, int transpose = 0);

    const Chord& at(std::int64_t tick) const;
    // The chord after the one sounding at `tick` (the first again past the end).
    const Chord& after(std::int64_t tick) const;

    struct Span {
        std::int64_t start;
        std::int64_t end;
        Chord chord;
    };
    std::vector<Span> spans(std::int64_t from, std::int64_t to) const;

private:
    std::vector<Span> spans_;
};

// Sustained chords, voiced close together within [low, high].
void pad(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, int low, int high, int velocity,
         std::size_t maxNotes = 4);

// Chord hits on a rhythm of one bar in steps: 'x' strikes, '-' holds, '.' rests.
// With `pedal`, the sustain pedal is held through each chord.
void comp(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, int low, int high, int velocity,
          const std::string& rhythm, bool pedal = false);

// Broken chords: one note every `steps` sixteenths, walking `order` through
// the voicing (indices past its size climb an octave).
void arpeggio(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, int low, int high, int velocity,
              int steps, const std::vector<int>& order, double gateFraction = 0.8);

// A bass line on a one-bar pattern of sixteenths: R root, O octave, F fifth,
// T third, N a step leading into the next chord, '-' holds, '.' rests.
// Notes sit in the octave from `lowest` up.
void bassLine(Track& t, const Harmony& h, std::int64_t from, std::int64_t to, const std::string& pattern, int lowest,
              int velocity);

// One bar of drums: per key, sixteen steps of X (hard), x, o, g (ghost) or '.'.
void drumBar(Track& t, std::int64_t bar, std::initializer_list<std::pair<int, const char*>> parts,
             int velocityOffset = 0);

}  // namespace snd
