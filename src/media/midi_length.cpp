/*
 * Walks a Standard MIDI File chunk by chunk and its tracks event by event, with reads checked
 * against the end of their span. One walk serves both callers: midiFileSeconds collects the tempo
 * changes and turns the longest track's ticks into seconds, while forEachMidiMessage passes
 * messages on as they are met. A malformed file makes the walk fail, but messages already handed
 * on are not taken back.
 */
#include "media/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bp {

namespace {

struct TempoChange {
    std::int64_t tick;
    std::uint32_t microsPerBeat;
};

// A cursor over the bytes from `from` up to, but not including, `to`. It holds a reference, so the
// array must outlive it. A failed read may already have moved the cursor, so it can't simply be
// retried.
class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype from, qsizetype to) : d_(bytes), at_(from), end_(to) {}

    bool atEnd() const { return at_ >= end_; }
    bool byte(std::uint32_t& out)
    {
        if (at_ >= end_) return false;
        out = static_cast<std::uint8_t>(d_[at_++]);
        return true;
    }
    bool skip(std::uint32_t n)
    {
        // Checked before moving, so a size that reaches past the end leaves the cursor where it
        // was.
        if (n > static_cast<std::uint64_t>(end_ - at_)) return false;
        at_ += n;
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool varLen(std::uint32_t& out)
    {
        // Bytes 0x81 0x48 give (1 << 7) | 0x48 = 200. A fourth byte with its top bit still set is
        // refused.
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint32_t b = 0;
            if (!byte(b)) return false;
            out = (out << 7) | (b & 0x7f);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool big(int bytes, std::uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < bytes; ++i) {
            std::uint32_t b = 0;
            if (!byte(b)) return false;
            out = (out << 8) | b;
        }
        return true;
    }

private:
    const QByteArray& d_;
    qsizetype at_;
    qsizetype end_;
};

// What a track's walk hands on besides its channel and sysex messages.
struct TrackWalk {
    std::function<void(const MidiMessage&)> message;
    std::vector<TempoChange>* tempi = nullptr;
};

// Walks one track; its length in ticks is where its end-of-track event stands.
bool readTrack(Reader r, const TrackWalk& walk, std::int64_t& length)
{
    std::int64_t tick = 0;
    // The last channel status, reused when an event starts with a data byte; 0 means there is none
    // to reuse.
    std::uint32_t running = 0;
    while (!r.atEnd()) {
        std::uint32_t delta = 0;
        std::uint32_t status = 0;
        if (!r.varLen(delta) || !r.byte(status)) return false;
        tick += delta;
        if (status == 0xff) {
            std::uint32_t type = 0;
            std::uint32_t size = 0;
            if (!r.byte(type) || !r.varLen(size)) return false;
            // Bytes after this event are ignored. A track that runs out without one is accepted
            // too, its length being the tick of its last event.
            if (type == 0x2f) break;
            if (type == 0x51 && size == 3) {
                std::uint32_t micros = 0;
                if (!r.big(3, micros)) return false;
                // A tempo of zero is dropped, so the one before it stays in force.
                if (micros > 0 && walk.tempi) walk.tempi->push_back({tick, micros});
            } else if (!r.skip(size)) {
                return false;
            }
            continue;
        }
        if (status == 0xf0 || status == 0xf7) {
            std::uint32_t size = 0;
            if (!r.varLen(size) || !r.skip(size)) return false;
            running = 0;
            if (walk.message) walk.message({tick, std::uint8_t(status), 0, 0});
            continue;
        }
        std::uint32_t data[2] = {0, 0};
        int have = 0;
        if (status < 0x80) {  // running status: this byte is the first data byte
            if (running == 0) return false;
            data[have++] = status;
            status = running;
        } else if (status >= 0xf0) {
            return false;  // system common and real-time messages have no place in a file
        }
        running = status;
        const std::uint32_t kind = status & 0xf0;
        // Program change (0xc0) and channel pressure (0xd0) carry one data byte; under running
        // status that byte is already in, and the loop below reads nothing.
        const int needed = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
        for (; have < needed; ++have)
            if (!r.byte(data[have])) return false;
        if (walk.message) walk.message({tick, std::uint8_t(status), std::uint8_t(data[0]), std::uint8_t(data[1])});
    }
    length = tick;
    return true;
}

// Walks every track of the file; the ticks a beat and the longest track's length.
bool readFile(const QByteArray& file, const TrackWalk& walk, std::uint32_t& division, std::int64_t& longest)
{
    Reader header(file, 0, file.size());
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    std::uint32_t format = 0;
    std::uint32_t tracks = 0;
    if (!header.big(4, id) || id != 0x4d546864 /* MThd */ || !header.big(4, size) || size < 6 ||
        !header.big(2, format) || !header.big(2, tracks) || !header.big(2, division))
        return false;
    if (division == 0 || (division & 0x8000)) return false;  // SMPTE timing: not ours

    // The chunks start where the header's own size says, so a header longer than six bytes is
    // stepped over.
    qsizetype at = 8 + static_cast<qsizetype>(size);
    longest = 0;
    std::uint32_t found = 0;
    while (found < tracks && at + 8 <= file.size()) {
        Reader chunk(file, at, file.size());
        std::uint32_t chunkId = 0;
        std::uint32_t chunkSize = 0;
        // These two reads can't fail: the loop condition has made sure of eight bytes.
        chunk.big(4, chunkId);
        chunk.big(4, chunkSize);
        const qsizetype body = at + 8;
        if (chunkSize > static_cast<std::uint64_t>(file.size() - body)) return false;
        // Chunks of another kind are stepped over and don't count as tracks.
        if (chunkId == 0x4d54726b /* MTrk */) {
            std::int64_t length = 0;
            if (!readTrack(Reader(file, body, body + chunkSize), walk, length)) return false;
            longest = std::max(longest, length);
            ++found;
        }
        at = body + static_cast<qsizetype>(chunkSize);
    }
    return found > 0 && found == tracks;
}

}  // namespace

std::optional<double> midiFileSeconds(const QByteArray& file)
{
    std::vector<TempoChange> tempi;
    TrackWalk walk;
    walk.tempi = &tempi;
    std::uint32_t division = 0;
    std::int64_t longest = 0;
    if (!readFile(file, walk, division, longest)) return std::nullopt;

    // Changes were gathered track by track, so they are put in time order here. Being stable, the
    // sort lets the one read last win among those on the same tick.
    std::stable_sort(tempi.begin(), tempi.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0;
    std::int64_t tick = 0;
    double micros = 500000;  // 120 beats a minute until the file says otherwise
    for (const TempoChange& change : tempi) {
        if (change.tick >= longest) break;
        // With 480 ticks a beat and 500000 microseconds a beat, a change at tick 960 adds 960 *
        // 0.5 / 480 = 1 second.
        seconds += double(change.tick - tick) * micros / 1e6 / double(division);
        tick = change.tick;
        micros = change.microsPerBeat;
    }
    seconds += double(longest - tick) * micros / 1e6 / double(division);
    return seconds;
}

bool forEachMidiMessage(const QByteArray& file, const std::function<void(const MidiMessage&)>& each)
{
    TrackWalk walk;
    walk.message = each;
    std::uint32_t division = 0;
    std::int64_t longest = 0;
    return readFile(file, walk, division, longest);
}

}  // namespace bp
