#pragma once
// How long a Standard MIDI File plays as written: up to the end of its longest
// track, following its tempo changes.
//
// The mixer's FluidSynth reports the end of a tune only after every voice has
// died away plus two more seconds, which would put a gap into a looping tune;
// the game counts the written length itself instead.

#include <QByteArray>
#include <optional>

namespace bp {

// Seconds, or nothing for a file that is not a well-formed SMF with
// ticks-per-beat timing.
std::optional<double> midiFileSeconds(const QByteArray& file);

}  // namespace bp
