#pragma once
// Which soundfont a tune is played with.
//
// Debian's TimGM6mb holds some 130 instruments; the game's three tunes play
// a few notes of fifteen of them. The build cuts it down to what they play
// (assets/tools/make_soundfont): the same presets, zones and samples, so the
// tunes sound the same sample for sample, for a fraction of the memory. The
// cut soundfont names, in its comment, the tunes it was cut for (by their
// SHA-256); any other MIDI file, say one a player put in place of a tune,
// is played with the whole TimGM6mb.

#include <QByteArray>
#include <QList>
#include <QString>

namespace bp {

// The cut soundfont's file name, found like the sounds and tunes.
inline constexpr char kTunesSoundfont[] = "bitoplav-tunes.sf2";

// What names a tune in the cut soundfont's comment: its SHA-256 in hex.
QByteArray tuneDigest(const QByteArray& midi);

// The comment's lines, one for each tune ("tune <digest> <name>"), after a
// line saying what the soundfont is.
QByteArray tunesComment(const QList<QByteArray>& digests, const QStringList& names);
// The digests the comment of a soundfont file names; `head` is the start of
// the file (its INFO list). None for a soundfont that is not cut for tunes.
QList<QByteArray> tunesCutFor(const QByteArray& head);

// The soundfont to play `midi` with: the cut one where it was cut for this
// very tune, else the whole one; empty when there is neither.
QString soundfontFor(const QByteArray& midi);
// Whether a synthesiser with `loaded` plays a tune meant for `wanted` the
// same: the same file, or the whole soundfont, which holds everything the
// cut one does.
bool soundfontServes(const QString& loaded, const QString& wanted);

}  // namespace bp
