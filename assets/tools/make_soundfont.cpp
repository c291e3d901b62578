// Cuts Debian's TimGM6mb down to what the game's tunes play, so that the
// game loads a few hundred kilobytes of soundfont instead of six megabytes:
//
//   make_soundfont TimGM6mb.sf2 OUTPUT.sf2 TUNE.mid...
//
// The notes are read as FluidSynth's player meets them: each channel's
// program as last changed (0 after the reset every tune starts with),
// channel 10 playing the drum kits of bank 128. A tune that selects banks or
// sends system exclusive messages is refused: its presets could not be
// told from the file alone. The cut soundfont's comment names the tunes by
// their SHA-256, and the game plays only those with it.
#include "media/midi_length.h"
#include "media/soundfont.h"
#include "soundfont/sf2.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw sf2::Error("cannot read " + path.toStdString());
    return f.readAll();
}

// Adds the notes of one tune to `notes`.
void addNotes(const QString& path, const QByteArray& midi, sf2::Notes& notes)
{
    std::vector<bp::MidiMessage> messages;
    if (!bp::forEachMidiMessage(midi, [&](const bp::MidiMessage& m) { messages.push_back(m); }))
        throw sf2::Error(path.toStdString() + " is not a MIDI file");
    // Handed on track by track: by tick, and at one tick in the order of the tracks, as a player meets them.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const bp::MidiMessage& a, const bp::MidiMessage& b) { return a.tick < b.tick; });
    constexpr int kDrumChannel = 9;
    int program[16] = {};
    for (const bp::MidiMessage& m : messages) {
        const int kind = m.status & 0xf0, channel = m.status & 0x0f;
        if (m.status == 0xf0 || m.status == 0xf7)
            throw sf2::Error(path.toStdString() + " sends system exclusive messages");
        if (kind == 0xb0 && (m.data1 == 0 || m.data1 == 32)) throw sf2::Error(path.toStdString() + " selects a bank");
        if (kind == 0xc0) program[channel] = m.data1;
        if (kind == 0x90 && m.data2 > 0)
            notes[{channel == kDrumChannel ? 128 : 0, program[channel]}].insert({m.data1, m.data2});
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_soundfont SOURCE.sf2 OUTPUT.sf2 TUNE.mid...\n");
        return 2;
    }
    try {
        // Every channel starts on one of these at a reset: kept, with no zones where
        // no note plays them, so that the synthesiser finds a preset for each.
        sf2::Notes notes{{{0, 0}, {}}, {{128, 0}, {}}};
        QList<QByteArray> digests;
        QStringList names;
        for (int i = 3; i < argc; ++i) {
            const QString path = QFile::decodeName(argv[i]);
            const QByteArray midi = readFile(path);
            addNotes(path, midi, notes);
            digests << bp::tuneDigest(midi);
            names << QFileInfo(path).fileName();
        }
        const sf2::SoundFont whole = sf2::read(readFile(QFile::decodeName(argv[1])));
        sf2::SoundFont cut = sf2::cut(whole, notes);
        // What it is and where it comes from, in the fields the format has for it.
        std::erase_if(cut.info, [](const auto& c) { return c.first == "ICMT" || c.first == "ICOP"; });
        cut.info.emplace_back("ICOP", "2004 Tim Brechbill, 2010 David Bolton; GNU GPL version 2");
        cut.info.emplace_back("ICMT", bp::tunesComment(digests, names));
        for (auto& [id, body] : cut.info) {
            if (id == "ifil" || id == "iver") continue;  // versions; the rest are strings ending in zeros
            if (body.contains('\0')) body.truncate(body.indexOf('\0'));
            if (id == "INAM") body = "TimGM6mb for the tunes of Bitoplav";
            if (id == "ISFT") body = body.split(':').value(0) + ":make_soundfont";
            body += body.size() % 2 ? QByteArray(1, '\0') : QByteArray(2, '\0');  // to an even size
        }
        QFile out(QFile::decodeName(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(sf2::write(cut)) < 0 || !out.flush())
            throw sf2::Error("cannot write " + std::string(argv[2]));
        std::printf(
            "make_soundfont: %zu presets, %zu instruments, %zu samples (%lld KiB) of %zu, %zu, %zu (%lld KiB)\n",
            cut.presets.size(), cut.instruments.size(), cut.samples.size(),
            static_cast<long long>(cut.sampleData.size() / 1024), whole.presets.size(), whole.instruments.size(),
            whole.samples.size(), static_cast<long long>(whole.sampleData.size() / 1024));
        return 0;
    } catch (const sf2::Error& e) {
        std::fprintf(stderr, "make_soundfont: %s\n", e.what());
        return 1;
    }
}
