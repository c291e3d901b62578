#pragma once
// Reading Standard MIDI Files: how long one plays as written, and the channel
// messages it holds.
//
// The mixer's FluidSynth reports the end of a tune only after every voice has
// died away plus two more seconds, which would put a gap into a looping tune;
// the game counts the written length itself instead.

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>

namespace bp {

// Seconds, or nothing for a file that is not a well-formed SMF with
// ticks-per-beat timing.
std::optional<double> midiFileSeconds(const QByteArray& file);

// A channel message (note, controller, program change...) or a system
// exclusive message (status 0xf0 or 0xf7, no data) where it stands in its track.
struct MidiMessage {
    std::int64_t tick = 0;  // from the start of the track
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;  // 0 for the one-byte messages
};

// Hands every message of the file to `each`, track by track in file order;
// false for a file that is not a well-formed SMF with ticks-per-beat timing
// (some messages may have been handed on before that shows).
bool forEachMidiMessage(const QByteArray& file, const std::function<void(const MidiMessage&)>& each);

}  // namespace bp
