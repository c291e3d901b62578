#pragma once
// Writing tunes as Standard MIDI Files (format 1, General MIDI), and the small
// score language the tunes are written in.
//
// Time is in ticks, kBeat to a quarter note; a "step" is a sixteenth note.
// Melodies are text: "E5/2 G5/2 r/2 -/2 | ..." is a pitch (or r for a rest,
// - to hold the previous note longer) and its length in steps; "|" marks a bar
// line and must fall on one, which catches miscounted bars. A leading ^
// accents a note, a leading _ plays it softly.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace snd {

constexpr int kBeat = 480;
constexpr int kStep = kBeat / 4;
constexpr int kBar = kBeat * 4;

// General MIDI drum keys, on channel 10.
namespace drum {
constexpr int kick = 36, sideStick = 37, snare = 38, clap = 39, lowTom = 45, midTom = 47, highTom = 50, closedHat = 42,
              pedalHat = 44, openHat = 46, crash = 49, ride = 51, shaker = 70, tambourine = 54;
}

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // above the root, in semitones, root first
    int bass = 0;                // pitch class of the bass note
};

// "C", "Am", "G7", "Fmaj7", "Dm7", "E7sus4", "Am9", "Bb/F", ...
Chord parseChord(const std::string& symbol);

// A chord and how many beats it lasts.
struct ChordSpan {
    std::string symbol;
    int beats;
};

class Track {
public:
    Track(std::string name, int channel, int program, int volume, int pan, int reverb, int chorus);

    void note(std::int64_t tick, std::int64_t length, int key, int velocity);
    void control(std::int64_t tick, int controller, int value);
    // Writes a melody (see above) from `tick`; returns the tick after it.
    std::int64_t melody(std::int64_t tick, const std::string& text, int velocity, int transpose = 0,
                        double legato = 0.92);

    const std::string& name() const { return name_; }
    int channel() const { return channel_; }
    // The track's MTrk body, given how far to push off-beat sixteenths
    // (swing, in ticks) and where the tune ends.
    std::string encode(int swing, std::int64_t end) const;

private:
    struct Event {
        std::int64_t tick;
        int order;  // at one tick: controllers, then note-offs, then note-ons
        std::vector<std::uint8_t> bytes;
    };
    std::string name_;
    int channel_;
    std::vector<Event> events_;
    int lastKey_ = -1;
    std::int64_t lastStart_ = 0;
    std::int64_t lastLength_ = 0;
    int lastVelocity_ = 0;
    std::uint32_t humanize_ = 0x9e3779b9u;
};

class Song {
public:
    Song(std::string title, double bpm, int swing = 0);

    Track& track(const std::string& name, int channel, int program, int volume, int pan, int reverb = 40,
                 int chorus = 0);
    Track& drums(int volume);
    void tempo(std::int64_t tick, double bpm);
    // Writes the file; `end` is the written length in ticks (a looping tune
    // ends exactly on its loop point). Prints the length in seconds.
    bool write(const std::string& path, std::int64_t end) const;

private:
    std::string title_;
    int swing_;
    std::vector<std::pair<std::int64_t, double>> tempi_;
    std::deque<Track> tracks_;  // stable addresses: callers keep Track&
};

// Close voice leading: the chord's notes within [low, high], as near as
// possible to the previous voicing (empty for the first chord).
std::vector<int> voice(const Chord& chord, const std::vector<int>& previous, int low, int high,
                       std::size_t maxNotes = 4);

}  // namespace snd
