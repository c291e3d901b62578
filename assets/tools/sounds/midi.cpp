/*
 * Turns chord symbols and note text into MIDI events and writes them as a Standard MIDI File. A
 * Track gathers events at absolute ticks, in whatever order the parts add them. Song::write asks
 * each track to encode itself, which applies the swing, cuts at the end of the tune, sorts, and
 * only then turns ticks into the deltas the format stores. Chords take a separate path: parseChord
 * yields pitch classes and intervals, and voice picks actual keys for them. Malformed text throws,
 * while a failed file write is reported by returning false.
 */
#include "sounds/midi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

namespace snd {

namespace {

int pitchClass(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::runtime_error(std::string("not a note letter: ") + letter);
    }
}

// "Bb" at `at` -> pitch class; advances `at` past letter and accidentals.
int readPitchClass(const std::string& s, std::size_t& at)
{
    int pc = pitchClass(s.at(at++));
    while (at < s.size() && (s[at] == '#' || s[at] == 'b')) pc += s[at++] == '#' ? 1 : -1;
    // Accidentals can leave the octave: "Cb" reaches -1 and wraps to 11.
    return (pc % 12 + 12) % 12;
}

// "C#5" -> MIDI key (C4 = 60). An accidental may cross the octave: B#4 is C5.
int parseKey(const std::string& s)
{
    int key = pitchClass(s.at(0));
    std::size_t at = 1;
    while (at < s.size() && (s[at] == '#' || s[at] == 'b')) key += s[at++] == '#' ? 1 : -1;
    // The key is deliberately not wrapped, so that "B#4" gives 12 * 5 + 12 = 72, the same as C5. A
    // missing octave number makes stoi throw.
    return 12 * (std::stoi(s.substr(at)) + 1) + key;
}

void put16(std::string& out, std::uint32_t v)
{
    // MIDI files store numbers with the high byte first, unlike the WAV writer's order.
    out += static_cast<char>((v >> 8) & 0xff);
    out += static_cast<char>(v & 0xff);
}

void put32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

void putVarLen(std::string& out, std::uint64_t v)
{
    // Seven bits go into each byte, the lowest group last, and every byte but the last has its top
    // bit set. So 200 becomes 0x81 0x48, and 0 still takes one byte.
    std::string bytes(1, static_cast<char>(v & 0x7f));
    while (v >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (v & 0x7f)));
    out += bytes;
}

void putMeta(std::string& out, std::uint64_t delta, int type, const std::string& data)
{
    putVarLen(out, delta);
    out += static_cast<char>(0xff);
    out += static_cast<char>(type);
    putVarLen(out, data.size());
    out += data;
}

// Swing: within each eighth, the off-beat sixteenth comes `swing` ticks late;
// the map is continuous, so note lengths stretch and shrink with it.
std::int64_t swung(std::int64_t tick, int swing)
{
    if (swing == 0) return tick;
    const std::int64_t eighth = 2 * kStep;
    const std::int64_t base = tick - tick % eighth;
    const double p = static_cast<double>(tick % eighth);
    const double half = kStep;
    // Both halves of the eighth are stretched linearly, and its ends stay put. If kStep were 120
    // and swing 20, tick 120 would move to 140 and tick 180 to 190. The swing must stay below
    // kStep, or the second half would collapse or run backwards.
    const double mapped = p < half ? p * (half + swing) / half : half + swing + (p - half) * (half - swing) / half;
    return base + std::llround(mapped);
}

}  // namespace

Chord parseChord(const std::string& symbol)
{
    Chord c;
    std::size_t at = 0;
    c.root = readPitchClass(symbol, at);
    c.bass = c.root;
    std::string quality = symbol.substr(at);
    // The slash is cut off before the quality is looked up: "Am7/G" has root 9, bass 7 and quality
    // "m7". Without a slash the bass stays on the root.
    if (const auto slash = quality.find('/'); slash != std::string::npos) {
        std::size_t b = 0;
        c.bass = readPitchClass(quality.substr(slash + 1), b);
        quality = quality.substr(0, slash);
    }
    // Intervals are semitones above the root, so 14 is a ninth. The four-note ninth chords leave
    // out the fifth.
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},      {"7sus4", {0, 5, 7, 10}}, {"m9", {0, 3, 10, 14}},
        {"add9", {0, 4, 7, 14}}, {"maj9", {0, 4, 11, 14}}, {"9", {0, 4, 10, 14}},    {"dim", {0, 3, 6}},
        {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},     {"sus2", {0, 2, 7}},
    };
    const auto it = qualities.find(quality);
    if (it == qualities.end()) throw std::runtime_error("unknown chord: " + symbol);
    c.intervals = it->second;
    return c;
}

std::vector<int> voice(const Chord& chord, const std::vector<int>& previous, int low, int high, std::size_t maxNotes)
{
    std::vector<int> classes;
    // If there are more notes than maxNotes, the third entry goes first while over three remain:
    // C7 cut to three notes loses its fifth and keeps 0, 4 and 10. The chord's bass plays no part
    // in the voicing.
    for (int i : chord.intervals) classes.push_back((chord.root + i) % 12);
    while (classes.size() > maxNotes) classes.erase(classes.begin() + 1 + (classes.size() > 3 ? 1 : 0));
    std::vector<int> best;
    long bestCost = std::numeric_limits<long>::max();
    // Every inversion, at every octave that keeps it in range.
    for (std::size_t inv = 0; inv < classes.size(); ++inv) {
        for (int base = low - 12; base <= high; ++base) {
            if ((base % 12 + 12) % 12 != classes[inv]) continue;
            // Close position: the other notes in the order they come above the bottom one.
            std::vector<int> above;
            // The steps come out between 1 and 11, so a voicing spans less than an octave. For C
            // major with G at the bottom they are 5 and 9, and base 55 gives 55, 60, 64.
            for (int pc : classes)
                if (pc != classes[inv]) above.push_back(((pc - classes[inv]) % 12 + 12) % 12);
            std::sort(above.begin(), above.end());
            std::vector<int> v{base};
            for (int step : above) v.push_back(base + step);
            if (v.front() < low || v.back() > high) continue;
            long cost = 0;
            // Without a previous voicing the one nearest the middle of the range wins, which sets
            // the register for the chords that follow.
            if (previous.empty()) {
                const int centre = (low + high) / 2;
                cost = std::labs(static_cast<long>((v.front() + v.back()) / 2 - centre));
            } else {
                // The cost is how far each new note lies from the closest old one. From 60, 64, 67
                // to F major, 60, 65, 69 costs 0 + 1 + 2 = 3, but 65, 69, 72 costs 1 + 2 + 5 = 8.
                for (int n : v) {
                    long nearest = std::numeric_limits<long>::max();
                    for (int p : previous) nearest = std::min(nearest, std::labs(static_cast<long>(n - p)));
                    cost += nearest;
                }
            }
            // The strict comparison keeps the first candidate on a tie, so the result is
            // repeatable.
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
    }
    if (best.empty())
        throw std::runtime_error("no voicing of a chord on " + std::to_string(chord.root) + " within " +
                                 std::to_string(low) + ".." + std::to_string(high));
    return best;
}

Track::Track(std::string name, int channel, int program, int volume, int pan, int reverb, int chorus)
    : name_(std::move(name)), channel_(channel)
{
    // Channel 9, counted from 0, is the General MIDI percussion channel, so it gets no program
    // change and `program` is ignored there.
    if (channel != 9)
        events_.push_back({0, 0, {static_cast<std::uint8_t>(0xc0 | channel), static_cast<std::uint8_t>(program)}});
    control(0, 7, volume);
    control(0, 10, pan);
    control(0, 91, reverb);
    control(0, 93, chorus);
    control(0, 11, 127);
}

void Track::control(std::int64_t tick, int controller, int value)
{
    // Order 0 puts controllers ahead of note-offs (1) and note-ons (2) on the same tick, so a
    // setting is in force when the note starts.
    events_.push_back({tick,
                       0,
                       {static_cast<std::uint8_t>(0xb0 | channel_), static_cast<std::uint8_t>(controller),
                        static_cast<std::uint8_t>(std::clamp(value, 0, 127))}});
}

void Track::note(std::int64_t tick, std::int64_t length, int key, int velocity)
{
    if (key < 0 || key > 127) throw std::runtime_error("key out of range in " + name_);
    // A player never hits two notes exactly alike: a small, repeatable spread.
    humanize_ = humanize_ * 1664525u + 1013904223u;
    // The spread is -3..3. The generator's state moves on with each note, so inserting one changes
    // the velocities of the later notes on this track.
    const int spread = static_cast<int>((humanize_ >> 24) % 7) - 3;
    // The floor is 1 because a note-on with velocity 0 means note-off in MIDI.
    const int v = std::clamp(velocity + spread, 1, 127);
    events_.push_back(
        {tick,
         2,
         {static_cast<std::uint8_t>(0x90 | channel_), static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(v)}});
    // Note-offs sort before note-ons, so a key struck again on the tick where it ends is released
    // first and the new note is not cut short. A length of at least 1 keeps a note's own end after
    // its start.
    events_.push_back({tick + std::max<std::int64_t>(1, length),
                       1,
                       {static_cast<std::uint8_t>(0x80 | channel_), static_cast<std::uint8_t>(key), 0}});
}

std::int64_t Track::melody(std::int64_t tick, const std::string& text, int velocity, int transpose, double legato)
{
    const std::int64_t start = tick;
    std::istringstream in(text);
    std::string token;
    // Notes are written when the next token shows they are not held longer.
    auto flush = [&] {
        if (lastKey_ >= 0)
            note(lastStart_, std::llround(static_cast<double>(lastLength_) * legato), lastKey_, lastVelocity_);
        // Clearing the key makes a hold throw after a rest, or at the start of the next melody
        // call.
        lastKey_ = -1;
    };
    while (in >> token) {
        if (token == "|") {
            // Bars are counted from where this melody began, not from tick 0. The pending note is
            // left alone, so a hold may cross the bar line.
            if ((tick - start) % kBar != 0)
                throw std::runtime_error("bar line off the bar in " + name_ + " near step " +
                                         std::to_string((tick - start) / kStep));
            continue;
        }
        const auto slash = token.find('/');
        if (slash == std::string::npos) throw std::runtime_error("no length: " + token);
        const std::int64_t length = std::stoll(token.substr(slash + 1)) * kStep;
        std::string pitch = token.substr(0, slash);
        int accent = 0;
        if (!pitch.empty() && pitch[0] == '^') accent = 14, pitch.erase(0, 1);
        if (!pitch.empty() && pitch[0] == '_') accent = -16, pitch.erase(0, 1);
        if (pitch == "-") {
            if (lastKey_ < 0) throw std::runtime_error("nothing to hold in " + name_);
            // A hold only lengthens the pending note, and legato is later applied to the total:
            // "C4/4 -/2" is one note of six steps times legato.
            lastLength_ += length;
        } else {
            flush();
            if (pitch != "r") {
                lastKey_ = parseKey(pitch) + transpose;
                lastStart_ = tick;
                lastLength_ = length;
                lastVelocity_ = velocity + accent;
            }
        }
        tick += length;
    }
    // The last note has no token after it to push it out.
    flush();
    return tick;
}

std::string Track::encode(int swing, std::int64_t end) const
{
    std::vector<Event> events;
    for (Event e : events_) {
        e.tick = swung(e.tick, swing);
        // The test comes after the swing, which can move a late note onto the end. Other events
        // are pulled back to `end`, so notes still sounding there get their release.
        if (e.order == 2 && e.tick >= end) continue;  // a note may not start as the tune ends
        e.tick = std::min(e.tick, end);
        events.push_back(std::move(e));
    }
    // Being stable, the sort keeps controllers of one tick in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    putMeta(body, 0, 0x03, name_);
    std::int64_t now = 0;
    for (const Event& e : events) {
        // The sort and the clamp to `end` keep this difference from going negative, which the
        // unsigned cast depends on.
        putVarLen(body, static_cast<std::uint64_t>(e.tick - now));
        now = e.tick;
        for (std::uint8_t b : e.bytes) body += static_cast<char>(b);
    }
    putMeta(body, static_cast<std::uint64_t>(end - now), 0x2f, "");
    return body;
}

Song::Song(std::string title, double bpm, int swing) : title_(std::move(title)), swing_(swing)
{
    // This first entry is what lets write take tempi_.front() without a check.
    tempo(0, bpm);
}

Track& Song::track(const std::string& name, int channel, int program, int volume, int pan, int reverb, int chorus)
{
    return tracks_.emplace_back(name, channel, program, volume, pan, reverb, chorus);
}

Track& Song::drums(int volume)
{
    return tracks_.emplace_back("Drums", 9, 0, volume, 64, 30, 0);
}

void Song::tempo(std::int64_t tick, double bpm)
{
    // Entries are not sorted later, so calls must come in rising tick order and none may lie past
    // the end given to write; the deltas are cast to unsigned.
    tempi_.emplace_back(tick, bpm);
}

bool Song::write(const std::string& path, std::int64_t end) const
{
    std::string file = "MThd";
    put32(file, 6);
    put16(file, 1);
    // The count includes the conductor track, which is not in tracks_.
    put16(file, static_cast<std::uint32_t>(tracks_.size() + 1));
    put16(file, kBeat);

    // The first track holds the title, the metre and the tempo map.
    std::string conductor;
    putMeta(conductor, 0, 0x03, title_);
    putMeta(conductor, 0, 0x58, std::string("\x04\x02\x18\x08", 4));
    std::int64_t now = 0;
    double seconds = 0;
    double bpm = tempi_.front().second;
    for (const auto& [tick, value] : tempi_) {
        // The stretch up to a change is timed at the old tempo, so bpm is replaced only
        // afterwards. The sum serves just the printed duration.
        seconds += static_cast<double>(tick - now) / kBeat * 60.0 / bpm;
        // MIDI stores tempo as microseconds per quarter note in three bytes: 120 bpm is 500000, or
        // 07 A1 20.
        const auto micros = static_cast<std::uint32_t>(std::lround(60e6 / value));
        std::string data;
        data += static_cast<char>((micros >> 16) & 0xff);
        data += static_cast<char>((micros >> 8) & 0xff);
        data += static_cast<char>(micros & 0xff);
        putMeta(conductor, static_cast<std::uint64_t>(tick - now), 0x51, data);
        now = tick;
        bpm = value;
    }
    seconds += static_cast<double>(end - now) / kBeat * 60.0 / bpm;
    putMeta(conductor, static_cast<std::uint64_t>(end - now), 0x2f, "");
    file += "MTrk";
    put32(file, static_cast<std::uint32_t>(conductor.size()));
    file += conductor;

    for (const Track& t : tracks_) {
        // The body is built first because its size goes in front of it.
        const std::string body = t.encode(swing_, end);
        file += "MTrk";
        put32(file, static_cast<std::uint32_t>(body.size()));
        file += body;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is printed.
    std::printf("%-12s %.1f s, %zu tracks\n", path.substr(path.find_last_of('/') + 1).c_str(), seconds, tracks_.size());
    return true;
}

}  // namespace snd
