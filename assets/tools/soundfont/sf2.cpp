/*
 * Reads a SoundFont 2 file into presets, instruments and samples, cuts that down to what a given
 * set of notes can reach, and writes it back as a file. In memory each preset or instrument owns
 * its zones, while the file keeps them in flat tables joined by running indices; read() resolves
 * those indices and write() counts them afresh. A cut follows the links from preset to instrument
 * to sample, keeps the zones the notes fall in and renumbers the links at the end. Input that
 * breaks the expected structure is reported by throwing Error.
 */
#include "soundfont/sf2.h"

#include <QtEndian>
#include <algorithm>

namespace sf2 {

namespace {

// Generator numbers of the standard.
constexpr std::uint16_t kInstrument = 41;
constexpr std::uint16_t kKeyRange = 43;
constexpr std::uint16_t kVelocityRange = 44;
constexpr std::uint16_t kSampleId = 53;

// The offset is in bytes and is not checked here: callers pass positions inside records whose size
// records() has already verified.
std::uint16_t u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

std::uint32_t u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}

// Takes 32 bits although it writes 16, so that a running count that has outgrown the format is
// caught instead of wrapping: 65535 is still written, 65536 throws.
void put16(QByteArray& b, std::uint32_t v)
{
    if (v > 0xffff) throw Error("more records than the format can count");
    const std::uint16_t le = qToLittleEndian(std::uint16_t(v));
    b.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& b, std::uint32_t v)
{
    const std::uint32_t le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 4);
}

// The stored size leaves out the padding byte that keeps chunks on even offsets. A body of 5 bytes
// gives size 5 and 14 bytes in all: 4 of id, 4 of size, 5 of body, 1 of padding.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray c(id, 4);
    put32(c, std::uint32_t(body.size()));
    c += body;
    if (body.size() & 1) c += '\0';
    return c;
}

QByteArray list(const char* type, const QByteArray& body)
{
    return chunk("LIST", QByteArray(type, 4) + body);
}

// The sub-chunks of a RIFF body, by id.
std::map<QByteArray, QByteArray> chunksOf(const QByteArray& b, qsizetype from, qsizetype to,
                                          std::vector<std::pair<QByteArray, QByteArray>>* inOrder = nullptr)
{
    std::map<QByteArray, QByteArray> found;
    // Fewer than 8 bytes left cannot hold an id and a size, so such a tail is ignored.
    while (from + 8 <= to) {
        const QByteArray id = b.mid(from, 4);
        const qsizetype size = u32(b, from + 4);
        if (size > to - from - 8) throw Error("a chunk runs past its list: " + id.toStdString());
        QByteArray body = b.mid(from + 8, size);
        if (id == "LIST") {
            if (size < 4) throw Error("an empty LIST");
            // A LIST is filed under its type, with the type cut off its body, so callers look up
            // "pdta" and not "LIST". If an id comes twice, the map keeps the last one; inOrder
            // receives each chunk that is not a LIST.
            found[body.left(4)] = body.mid(4);
        } else {
            if (inOrder) inOrder->emplace_back(id, body);
            found[id] = body;
        }
        // Steps over the padding byte after an odd size; without it the next id would be read one
        // byte too early.
        from += 8 + size + (size & 1);
    }
    return found;
}

// The records of a pdta chunk, checked for their size; the terminal one included.
std::vector<QByteArray> records(const std::map<QByteArray, QByteArray>& pdta, const char* id, int size)
{
    const auto it = pdta.find(QByteArray(id));
    if (it == pdta.end()) throw Error(std::string("no ") + id + " chunk");
    const QByteArray& body = it->second;
    // An empty body is refused too, so there is at least one record, the terminal one. The loops
    // that stop at size() - 1 or look at the next record count on that.
    if (body.size() % size != 0 || body.size() < size) throw Error(std::string("a broken ") + id + " chunk");
    std::vector<QByteArray> out;
    for (qsizetype at = 0; at < body.size(); at += size) out.push_back(body.mid(at, size));
    return out;
}

// The zones of every preset or instrument: header i owns bags [bag(i), bag(i+1)).
std::vector<std::vector<Zone>> zonesOf(const std::vector<QByteArray>& headers, qsizetype bagField,
                                       const std::vector<QByteArray>& bags, const std::vector<QByteArray>& gens,
                                       const std::vector<QByteArray>& mods)
{
    std::vector<std::vector<Zone>> all;
    // The last header is only the terminal one: it gives the end of the range for the header
    // before it and owns no zones. With bag fields 0, 2, 5 the first header gets bags 0 and 1, the
    // second 2 to 4.
    for (size_t h = 0; h + 1 < headers.size(); ++h) {
        const std::uint16_t first = u16(headers[h], bagField);
        const std::uint16_t last = u16(headers[h + 1], bagField);
        // The end index must itself name an existing bag, because the last zone reads bags[z + 1]
        // to learn where its generators and modulators stop.
        if (first > last || last >= bags.size()) throw Error("bag indices out of order");
        std::vector<Zone> zones;
        for (std::uint16_t z = first; z < last; ++z) {
            const std::uint16_t g0 = u16(bags[z], 0), g1 = u16(bags[z + 1], 0);
            const std::uint16_t m0 = u16(bags[z], 2), m1 = u16(bags[z + 1], 2);
            if (g0 > g1 || g1 >= gens.size() || m0 > m1 || m1 >= mods.size()) throw Error("zone indices out of order");
            Zone zone;
            // A generator is split into its number and its amount; a modulator stays as its raw 10
            // bytes, as nothing here looks inside it.
            for (std::uint16_t g = g0; g < g1; ++g) zone.generators.push_back({u16(gens[g], 0), u16(gens[g], 2)});
            for (std::uint16_t m = m0; m < m1; ++m) zone.modulators.push_back(mods[m]);
            zones.push_back(std::move(zone));
        }
        all.push_back(std::move(zones));
    }
    return all;
}

// The generator that makes a zone play something (an instrument, a sample) is
// its last; a first zone without it is the global one.
bool isGlobal(const std::vector<Zone>& zones, size_t z, std::uint16_t terminal)
{
    // Only the first zone can be global. A later one without the terminal generator is not, and
    // target() reports it as playing nothing.
    const Zone& zone = zones[z];
    return z == 0 && (zone.generators.empty() || zone.generators.back().oper != terminal);
}

// What a playing zone plays, checked to stand where the standard puts it.
std::uint16_t target(const Zone& zone, std::uint16_t terminal, size_t count)
{
    for (size_t g = 0; g + 1 < zone.generators.size(); ++g)
        if (zone.generators[g].oper == terminal) throw Error("a zone's instrument or sample is not its last generator");
    // The value 0xffff stands for no link, here and in KeptZones. Any other result is below count,
    // so callers may index with it directly.
    if (zone.generators.empty() || zone.generators.back().oper != terminal) return 0xffff;  // plays nothing
    const std::uint16_t index = zone.generators.back().amount;
    if (index >= count) throw Error("a zone names an instrument or sample that is not there");
    return index;
}

// A range packs its lowest value in the low byte and its highest in the high byte, both included.
// An amount of 0x3c24 means keys 36 to 60, so key 60 matches and 61 does not. A zone without a
// range takes 0 to 127.
bool within(const Zone& zone, const Note& note)
{
    int keyLo = 0, keyHi = 127, velLo = 0, velHi = 127;
    for (const Generator& g : zone.generators) {
        if (g.oper == kKeyRange) keyLo = g.amount & 0xff, keyHi = g.amount >> 8;
        if (g.oper == kVelocityRange) velLo = g.amount & 0xff, velHi = g.amount >> 8;
    }
    return note.key >= keyLo && note.key <= keyHi && note.velocity >= velLo && note.velocity <= velHi;
}

// Writes the zones of some headers: their bags, generators and modulators.
struct ZoneWriter {
    // The counters run on across all headers given to one writer, because the indices in the file
    // refer to a single table. Presets and instruments have separate tables and so need a writer
    // each.
    QByteArray bags, gens, mods;
    std::uint32_t bagCount = 0, genCount = 0, modCount = 0;

    void add(const Zone& zone)
    {
        // The bag holds the index of the zone's first generator and modulator, so it must be
        // written before they are counted. After a first zone with 3 generators and 1 modulator,
        // the second bag reads 3 and 1.
        put16(bags, genCount);
        put16(bags, modCount);
        ++bagCount;
        for (const Generator& g : zone.generators) {
            put16(gens, g.oper);
            put16(gens, g.amount);
            ++genCount;
        }
        for (const QByteArray& m : zone.modulators) {
            mods += m;
            ++modCount;
        }
    }
    // To be called once, after the last zone. The closing bag holds the totals and so ends the
    // last zone's ranges; it is not counted in bagCount, since it belongs to no header.
    void finish()
    {
        put16(bags, genCount);
        put16(bags, modCount);
        gens += QByteArray(4, '\0');
        mods += QByteArray(10, '\0');
    }
};

}  // namespace

SoundFont read(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "sfbk") throw Error("not a SoundFont 2 file");
    // The RIFF size leaves out its own 8 bytes of id and size. Bytes after that chunk are ignored,
    // and a size larger than the file is capped to what is there.
    const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype(u32(file, 4)));
    std::map<QByteArray, QByteArray> lists = chunksOf(file, 12, end);
    for (const char* needed : {"INFO", "sdta", "pdta"})
        if (!lists.count(needed)) throw Error(std::string("no ") + needed + " list");

    SoundFont font;
    const QByteArray& info = lists["INFO"];
    // Called for the list it fills, not for its result: the order and any repeated ids survive, so
    // write() can put the chunks back as they were.
    chunksOf(info, 0, info.size(), &font.info);
    const QByteArray& sdta = lists["sdta"];
    const std::map<QByteArray, QByteArray> sampleChunks = chunksOf(sdta, 0, sdta.size());
    if (!sampleChunks.count("smpl")) throw Error("no sample data");
    if (sampleChunks.count("sm24")) throw Error("24-bit samples are not handled");
    font.sampleData = sampleChunks.at("smpl");

    const QByteArray& pdtaBody = lists["pdta"];
    const std::map<QByteArray, QByteArray> pdta = chunksOf(pdtaBody, 0, pdtaBody.size());
    const auto phdr = records(pdta, "phdr", 38), pbag = records(pdta, "pbag", 4), pmod = records(pdta, "pmod", 10),
               pgen = records(pdta, "pgen", 4), inst = records(pdta, "inst", 22), ibag = records(pdta, "ibag", 4),
               imod = records(pdta, "imod", 10), igen = records(pdta, "igen", 4), shdr = records(pdta, "shdr", 46);

    // The bag index follows 20 bytes of name, 2 of program and 2 of bank, hence 24; in an
    // instrument header it comes right after the name, at 20.
    const auto presetZones = zonesOf(phdr, 24, pbag, pgen, pmod);
    for (size_t p = 0; p + 1 < phdr.size(); ++p)
        font.presets.push_back({phdr[p].left(20), u16(phdr[p], 20), u16(phdr[p], 22), phdr[p].mid(26), presetZones[p]});
    const auto instrumentZones = zonesOf(inst, 20, ibag, igen, imod);
    for (size_t i = 0; i + 1 < inst.size(); ++i) font.instruments.push_back({inst[i].left(20), instrumentZones[i]});
    // Positions are counted in points of two bytes each, not in bytes.
    const std::uint32_t points = std::uint32_t(font.sampleData.size() / 2);
    for (size_t s = 0; s + 1 < shdr.size(); ++s) {
        Sample sample{shdr[s].left(20), u32(shdr[s], 20), u32(shdr[s], 24),
                      u32(shdr[s], 28), u32(shdr[s], 32), shdr[s].mid(36)};
        // Only the sample itself has to lie inside the data. Loop points are taken as they are,
        // and cut() allows for those outside the sample.
        if (sample.start > sample.end || sample.end > points) throw Error("a sample lies outside the sample data");
        font.samples.push_back(std::move(sample));
    }
    return font;
}

QByteArray write(const SoundFont& font)
{
    QByteArray info;
    for (const auto& [id, body] : font.info) info += chunk(id.constData(), body);

    QByteArray phdr, inst, shdr;
    ZoneWriter presetZones, instrumentZones;
    for (const Preset& p : font.presets) {
        // Names and the rest fields go out as they are, so they must keep the lengths that read()
        // gave them. Here 20 + 2 + 2 + 2 + 12 makes the 38 bytes of a record; a shorter name would
        // shift all that follows.
        phdr += p.name;
        put16(phdr, p.program);
        put16(phdr, p.bank);
        // The count before this preset's zones are added is the index of its first bag, so this
        // has to come ahead of the add() calls.
        put16(phdr, presetZones.bagCount);
        phdr += p.rest;
        for (const Zone& z : p.zones) presetZones.add(z);
    }
    // The terminal record, without which the last real preset would have no end to its zones. It
    // is as long as the others, and its bag index is the total.
    phdr += QByteArray("EOP").leftJustified(20, '\0') + QByteArray(4, '\0');
    put16(phdr, presetZones.bagCount);
    phdr += QByteArray(12, '\0');
    presetZones.finish();
    for (const Instrument& i : font.instruments) {
        inst += i.name;
        put16(inst, instrumentZones.bagCount);
        for (const Zone& z : i.zones) instrumentZones.add(z);
    }
    inst += QByteArray("EOI").leftJustified(20, '\0');
    put16(inst, instrumentZones.bagCount);
    instrumentZones.finish();
    for (const Sample& s : font.samples) {
        shdr += s.name;
        for (std::uint32_t v : {s.start, s.end, s.loopStart, s.loopEnd}) put32(shdr, v);
        shdr += s.rest;
    }
    shdr += QByteArray("EOS").leftJustified(46, '\0');

    // The standard fixes the order of these nine chunks, so it must not be rearranged.
    const QByteArray pdta = chunk("phdr", phdr) + chunk("pbag", presetZones.bags) + chunk("pmod", presetZones.mods) +
                            chunk("pgen", presetZones.gens) + chunk("inst", inst) +
                            chunk("ibag", instrumentZones.bags) + chunk("imod", instrumentZones.mods) +
                            chunk("igen", instrumentZones.gens) + chunk("shdr", shdr);
    const QByteArray body =
        QByteArray("sfbk") + list("INFO", info) + list("sdta", chunk("smpl", font.sampleData)) + list("pdta", pdta);
    return chunk("RIFF", body);
}

// A preset's or an instrument's zones that `notes` fall in, and its global
// zone; beside each, what it links to through its `terminal` generator
// (0xffff for the global zone). `reached(target, note)` hears every note a
// kept zone passes on.
struct KeptZones {
    // The two lists run in parallel: targets[z] belongs to zones[z], and the links are still
    // numbered as in the font being cut.
    std::vector<Zone> zones;
    std::vector<std::uint16_t> targets;
};

template <typename Reached>
KeptZones keepZones(const std::vector<Zone>& zones, std::uint16_t terminal, size_t count, const std::set<Note>& notes,
                    Reached reached)
{
    KeptZones kept;
    for (size_t z = 0; z < zones.size(); ++z) {
        if (isGlobal(zones, z, terminal)) {
            // Kept whatever the notes are, because it holds settings for the other zones. It stays
            // first, so it is still recognised as global when the result is read again.
            kept.zones.push_back(zones[z]);
            kept.targets.push_back(0xffff);
            continue;
        }
        const std::uint16_t linked = target(zones[z], terminal, count);
        if (linked == 0xffff) continue;  // plays nothing
        bool used = false;
        // The loop does not stop at the first match: each note that falls in the zone has to be
        // passed on, as the next level chooses its own zones by it. A note may be reported for
        // several zones; the receiving sets drop the repeats.
        for (const Note& n : notes)
            if (within(zones[z], n)) {
                reached(linked, n);
                used = true;
            }
        if (!used) continue;
        kept.zones.push_back(zones[z]);
        kept.targets.push_back(linked);
    }
    return kept;
}

SoundFont cut(const SoundFont& font, const Notes& notes)
{
    SoundFont out;
    out.info = font.info;

    // Presets: the ones the tunes select, with the zones their notes fall in.
    std::map<std::uint16_t, std::set<Note>> reachInstrument;
    // Finished presets wait here, since their instruments have no new numbers until the next stage
    // has run.
    std::vector<std::pair<Preset, std::vector<std::uint16_t>>> presets;  // and each kept zone's instrument
    for (const Preset& p : font.presets) {
        // Looked up by bank first and program second. Each preset that carries a wanted pair is
        // kept, in the font's order.
        const auto played = notes.find({p.bank, p.program});
        if (played == notes.end()) continue;
        KeptZones zones =
            keepZones(p.zones, kInstrument, font.instruments.size(), played->second,
                      [&](std::uint16_t instrument, const Note& n) { reachInstrument[instrument].insert(n); });
        Preset kept = p;
        kept.zones = std::move(zones.zones);
        presets.emplace_back(std::move(kept), std::move(zones.targets));
    }
    // A separate pass, as the loop above merely skips presets nobody asked for and would not
    // notice a request that no preset meets.
    for (const auto& [preset, played] : notes) {
        const bool found = std::any_of(font.presets.begin(), font.presets.end(), [&](const Preset& p) {
            return p.bank == preset.first && p.program == preset.second;
        });
        if (!found)
            throw Error("the soundfont has no preset " + std::to_string(preset.second) + " in bank " +
                        std::to_string(preset.first));
    }

    // Instruments: the ones those zones name, with the zones the notes reaching them fall in.
    std::map<std::uint16_t, std::uint16_t> newInstrument;
    std::set<std::uint16_t> samplesUsed;
    std::vector<std::vector<std::uint16_t>> instrumentTargets;
    // The map goes through the indices in rising order, so the instruments keep their relative
    // order while the gaps close: if 3 and 7 are reached, they become 0 and 1. Each index has been
    // checked by target().
    for (const auto& [index, reaching] : reachInstrument) {
        const Instrument& i = font.instruments[index];
        KeptZones zones = keepZones(i.zones, kSampleId, font.samples.size(), reaching,
                                    [&](std::uint16_t sample, const Note&) { samplesUsed.insert(sample); });
        // Taken before the push_back below, when the size is still the index the instrument is
        // about to get.
        newInstrument[index] = std::uint16_t(out.instruments.size());
        out.instruments.push_back({i.name, std::move(zones.zones)});
        instrumentTargets.push_back(std::move(zones.targets));
    }

    // Samples, each with its margins of the points around it.
    std::map<std::uint16_t, std::uint16_t> newSample;
    const std::uint32_t points = std::uint32_t(font.sampleData.size() / 2);
    for (std::uint16_t index : samplesUsed) {
        const Sample& s = font.samples[index];
        // Loop points may lie outside the sample (a synthesiser then moves them inside).
        const std::uint32_t lowest = std::min(s.start, s.loopStart), highest = std::max(s.end, s.loopEnd);
        // Compared before subtracting, because the numbers are unsigned and a sample near the
        // start of the data would wrap round to a huge position.
        const std::uint32_t from = lowest > kSampleMargin ? lowest - kSampleMargin : 0;
        const std::uint32_t to = std::min(points, highest + kSampleMargin);
        // Where the copied block will begin, in points, so it must be read before the data is
        // appended.
        const std::uint32_t at = std::uint32_t(out.sampleData.size() / 2);
        out.sampleData += font.sampleData.mid(qsizetype(from) * 2, qsizetype(to - from) * 2);
        // Shifts a position from the old data to the new. With from 1000 and at 400, point 1200
        // becomes 600; start, end and loop points move by the same amount, so their distances
        // stay.
        const auto moved = [&](std::uint32_t point) { return point - from + at; };
        newSample[index] = std::uint16_t(out.samples.size());
        out.samples.push_back({s.name, moved(s.start), moved(s.end), moved(s.loopStart), moved(s.loopEnd), s.rest});
    }

    // Every zone names its new instrument or sample.
    for (auto& [preset, targets] : presets) {
        // A zone with a link ends in its terminal generator, which target() made sure of, so the
        // last amount is the one to replace. The lookup finds an entry, because a zone is kept
        // only after passing on at least one note, and that enters its instrument in the map.
        // Global zones have no link and are passed over.
        for (size_t z = 0; z < preset.zones.size(); ++z)
            if (targets[z] != 0xffff) preset.zones[z].generators.back().amount = newInstrument.at(targets[z]);
        out.presets.push_back(std::move(preset));
    }
    // The same for the instruments, whose links to samples could not be renumbered before the
    // samples had been copied.
    for (size_t i = 0; i < out.instruments.size(); ++i)
        for (size_t z = 0; z < out.instruments[i].zones.size(); ++z)
            if (instrumentTargets[i][z] != 0xffff)
                out.instruments[i].zones[z].generators.back().amount = newSample.at(instrumentTargets[i][z]);
    return out;
}

}  // namespace sf2
