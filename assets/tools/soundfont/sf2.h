#pragma once
// SoundFont 2 files as the cut-down tool needs them: read whole, cut down to
// the notes some tunes play, written again.
//
// A preset's zones each name an instrument, an instrument's zones each a
// sample; a zone plays a note when the note's key and velocity lie within
// its ranges. Cutting keeps the presets the tunes select, of their zones the
// ones some note of theirs falls in (and the global zone, which every zone
// inherits), the instruments and zones those reach, and the samples those
// play, each with the points around it that a synthesiser's interpolation
// reads: so every note the tunes play starts the same voices on the same data.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sf2 {

// Thrown for a file that is not a soundfont this tool understands, or a tune that asks for what it lacks.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Generator {
    std::uint16_t oper = 0;
    std::uint16_t amount = 0;  // a range: low byte the lowest, high byte the highest
};

struct Zone {
    std::vector<Generator> generators;
    std::vector<QByteArray> modulators;  // ten bytes each, kept as they are
};

struct Preset {
    QByteArray name;  // twenty bytes
    std::uint16_t program = 0;
    std::uint16_t bank = 0;
    QByteArray rest;  // library, genre, morphology: twelve bytes
    std::vector<Zone> zones;
};

struct Instrument {
    QByteArray name;
    std::vector<Zone> zones;
};

struct Sample {
    QByteArray name;
    std::uint32_t start = 0, end = 0, loopStart = 0, loopEnd = 0;
    QByteArray rest;  // rate, pitch, correction, link, type: fourteen bytes
};

struct SoundFont {
    std::vector<std::pair<QByteArray, QByteArray>> info;  // INFO sub-chunks in order: id, body
    QByteArray sampleData;                                // smpl: 16-bit points
    std::vector<Preset> presets;
    std::vector<Instrument> instruments;
    std::vector<Sample> samples;
};

SoundFont read(const QByteArray& file);
QByteArray write(const SoundFont& font);

// A note as a zone sees it.
struct Note {
    int key = 0;
    int velocity = 0;
    bool operator<(const Note& o) const { return std::pair(key, velocity) < std::pair(o.key, o.velocity); }
};
// The notes played with each preset, by (bank, program).
using Notes = std::map<std::pair<int, int>, std::set<Note>>;

// Points kept on either side of each sample: at least what the SoundFont
// standard asks to follow a sample, and more than interpolation reads.
constexpr std::uint32_t kSampleMargin = 46;

// The font cut down to `notes`; throws when a preset they use is missing.
SoundFont cut(const SoundFont& font, const Notes& notes);

}  // namespace sf2
