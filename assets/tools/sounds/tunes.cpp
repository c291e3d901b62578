// The game's three tunes, composed here as General MIDI scores.
#include "sounds/tunes.h"

#include "sounds/arrange.h"
#include "sounds/midi.h"

#include <string>

namespace snd {

namespace {

// Turns a bar number, counted from zero, into its first tick, and serves equally as a length. With
// 1920 ticks to a bar, bars(4) is 7680, the start of the fifth bar.
std::int64_t bars(int n)
{
    return static_cast<std::int64_t>(n) * kBar;
}

// Tune 1: upbeat synth-pop in D major at 126 beats a minute. Written in C and
// moved up a tone. It loops: the last bar's drum fill leads back into bar 1,
// and the written end is exactly the loop point.
bool musicOne(const std::string& dir)
{
    // The chords and every melody must get the same shift, or tune and harmony would part by a
    // tone: a written E5 over C sounds as F#5 over D.
    constexpr int up = 2;
    Song song("Bitoplav: tune 1", 126);
    // Channels and programs count from zero, so program 80 is the 81st General MIDI sound. Pan 64
    // is the centre, with lower values to the left and higher ones to the right.
    Track& lead = song.track("Lead", 0, 80, 88, 64, 45, 20);      // square lead
    Track& pads = song.track("Pad", 1, 89, 66, 44, 70, 60);       // warm pad
    Track& bass = song.track("Bass", 2, 38, 90, 64, 8, 0);        // synth bass
    Track& arps = song.track("Arpeggio", 3, 5, 74, 30, 50, 40);   // electric piano
    Track& twin = song.track("Lead low", 4, 81, 56, 92, 55, 40);  // saw, an octave down
    Track& kit = song.drums(100);

    Harmony h;
    // Sections are laid end to end, so each start must equal the previous start plus its number of
    // chords in bars: 4 + 8 + 8 + 8 + 8 + 8 + 4 = 48, which is where the end is set.
    const std::string loopChords = "C | Am | F | G";
    const std::string verse = "C | G | Am | F | C | G | F | G";
    h.add(bars(0), loopChords, up);                           // 0-3   intro
    h.add(bars(4), verse, up);                                // 4-11  theme
    h.add(bars(12), "C | G | Am | F | Dm | G | C | C", up);   // 12-19 theme, closing
    h.add(bars(20), "Am | F | C | G | Dm | Em | F | G", up);  // 20-27 bridge
    h.add(bars(28), "F | G | Em | Am | F | G | C | C", up);   // 28-35 chorus
    h.add(bars(36), verse, up);                               // 36-43 theme again
    h.add(bars(44), loopChords, up);                          // 44-47 break, back to the top
    const std::int64_t end = bars(48);

    // Four bars of sixteen steps each, closing with a bar line so that either continuation can be
    // appended directly. Both full themes come to eight bars, matching the eight-chord rows under
    // them.
    const std::string themeOpen =
        "E5/2 G5/2 r/2 G5/2 A5/2 G5/2 E5/4 | D5/2 G5/2 r/2 G5/2 B5/2 A5/2 G5/4 | "
        "C5/2 E5/2 r/2 E5/2 A5/2 G5/2 E5/2 C5/2 | A4/2 C5/2 F5/4 E5/2 D5/2 C5/4 | ";
    const std::string theme = themeOpen +
                              "E5/2 G5/2 r/2 G5/2 A5/2 G5/2 E5/4 | D5/2 G5/2 r/2 G5/2 B5/2 C6/2 D6/4 | "
                              "C6/4 A5/2 F5/2 A5/4 G5/4 | G5/6 F5/2 E5/4 D5/4 |";
    const std::string themeClose = themeOpen +
                                   "F5/2 A5/2 r/2 A5/2 D6/2 C6/2 A5/4 | B5/2 G5/2 r/2 G5/2 B5/2 C6/2 D6/4 | "
                                   "^E6/6 D6/2 C6/4 G5/4 | C6/8 r/8 |";
    const std::string bridge =
        "A4/3 C5/3 E5/2 r/2 E5/2 D5/2 C5/2 | A4/3 C5/3 F5/2 r/2 F5/2 E5/2 C5/2 | "
        "G4/3 C5/3 E5/2 r/2 E5/2 F5/2 G5/2 | D5/8 B4/4 r/4 | "
        "A4/3 D5/3 F5/2 r/2 F5/2 E5/2 D5/2 | B4/3 E5/3 G5/2 r/2 G5/2 A5/2 B5/2 | "
        "C6/4 A5/4 F5/4 A5/4 | B5/4 D6/4 G5/2 A5/2 B5/2 D6/2 |";
    const std::string chorus =
        "^A5/6 G5/2 A5/4 C6/4 | B5/6 A5/2 G5/4 D5/4 | G5/6 E5/2 G5/4 B5/4 | A5/12 r/4 | "
        "^A5/6 G5/2 A5/4 C6/4 | D6/6 C6/2 B5/4 G5/4 | C6/6 B5/2 C6/4 E6/4 | D6/4 C6/4 G5/8 |";
    const std::string breakRiff =
        "r/8 E5/2 G5/2 A5/2 G5/2 | r/8 E5/2 A5/2 C6/2 A5/2 | r/8 F5/2 A5/2 C6/2 A5/2 | B5/4 A5/4 G5/8 |";

    // Each phrase is placed at an absolute bar, so the tick that melody returns isn't needed. A
    // phrase whose length changes won't push later ones along; their bar numbers must be changed
    // by hand.
    lead.melody(bars(4), theme, 96, up, 0.85);
    lead.melody(bars(12), themeClose, 96, up, 0.85);
    lead.melody(bars(20), bridge, 90, up, 0.85);
    lead.melody(bars(28), chorus, 100, up, 0.9);
    lead.melody(bars(36), theme, 98, up, 0.85);
    lead.melody(bars(44), breakRiff, 84, up, 0.8);
    // A shift of 2 - 12 = -10 puts this voice an octave under the lead while staying in the same
    // key. It joins for the chorus and the returning theme, thickening the later half of the tune.
    twin.melody(bars(28), chorus, 84, up - 12, 0.9);
    twin.melody(bars(36), theme, 80, up - 12, 0.85);

    pads.control(0, 11, 110);
    pad(pads, h, bars(0), bars(44), 55, 72, 64);
    // The pad rests for bars 44 and 45, which thins out the break, then returns for the last two
    // bars before the loop.
    pad(pads, h, bars(46), end, 55, 72, 52);

    // The turn back stops at 1 rather than 0, so the repeat doesn't strike the lowest index twice
    // in a row. In sixteenths the eight entries last half a bar; in the bridge's eighths they fill
    // a whole one.
    const std::vector<int> upDown = {0, 1, 2, 3, 4, 3, 2, 1};
    arpeggio(arps, h, bars(0), bars(20), 57, 69, 56, 1, upDown);
    arpeggio(arps, h, bars(28), end, 57, 69, 58, 1, upDown);
    // The bridge breathes: the arpeggio in eighths.
    arpeggio(arps, h, bars(20), bars(28), 57, 69, 52, 2, {0, 2, 1, 3, 2, 4, 3, 1});

    // A pattern has sixteen characters, one for each step of a bar. The bar ranges must meet
    // without overlapping, or the bass would double itself or drop out.
    bassLine(bass, h, bars(0), bars(20), "R.R.O.R.R.R.O.R.", 31, 100);
    bassLine(bass, h, bars(20), bars(28), "R-----R-R---O-R-", 31, 98);
    bassLine(bass, h, bars(28), bars(36), "R.ROR.ROR.ROR.RN", 31, 102);
    bassLine(bass, h, bars(36), bars(44), "R.R.O.R.R.R.O.R.", 31, 100);
    bassLine(bass, h, bars(44), bars(47), "R-.....RR-....N.", 31, 100);
    bassLine(bass, h, bars(47), end, "R-.R-.R-O-.R-.N.", 31, 100);

    using namespace drum;
    // Columns count sixteenths from zero: columns 0, 4, 8 and 12 are the four beats, 4 and 12 the
    // backbeat, and 2, 6, 10 and 14 the off-beat eighths.
    const char* four = "X...x...X...x...";
    const char* backbeat = "....x.......x...";
    const char* offHats = "g.x.g.x.g.x.g.x.";
    const char* fillSnare = "....x...x.xx....";
    // The fill's snare stops after column 11, leaving the last beat to the toms, which step
    // downwards: high on 12 and 13, middle on 14, low on 15.
    const char* fillHigh = "............xx..";
    const char* fillMid = "..............x.";
    const char* fillLow = "...............x";
    auto fill = [&](int bar) {
        drumBar(kit, bars(bar),
                {{kick, "X...x...X......."},
                 {snare, fillSnare},
                 {clap, "....x..........."},
                 {highTom, fillHigh},
                 {midTom, fillMid},
                 {lowTom, fillLow},
                 {closedHat, "g.x.g.x........."}});
    };
    for (int bar = 0; bar < 48; ++bar) {
        // Bar 32 marks the chorus's halfway point with a crash but has no fill before it. Bar 44
        // is left out, so the break starts without a cymbal.
        const bool sectionStart = bar == 0 || bar == 4 || bar == 12 || bar == 20 || bar == 28 || bar == 32 || bar == 36;
        // Bar 27 is absent because the snare roll already leads into the chorus there.
        const bool sectionEnd = bar == 3 || bar == 11 || bar == 19 || bar == 35 || bar == 43 || bar == 47;
        if (sectionStart) drumBar(kit, bars(bar), {{crash, "x..............."}});
        // Tested before the bar ranges, so a fill replaces the groove of its bar instead of piling
        // on top. The crash above is a separate layer, added to whichever groove follows.
        if (sectionEnd) {
            fill(bar);
        } else if (bar < 2) {
            drumBar(kit, bars(bar), {{kick, four}, {closedHat, offHats}});
        } else if (bar < 20 || (bar >= 36 && bar < 44)) {
            drumBar(kit, bars(bar), {{kick, four}, {snare, backbeat}, {clap, backbeat}, {closedHat, offHats}});
            // Bars 19 and 43 have gone to the fill by now, so the tambourine sounds in bars 12 to
            // 18 and 36 to 42.
            if (bar >= 12) drumBar(kit, bars(bar), {{tambourine, "..o...o...o...o."}}, -20);
        } else if (bar < 26) {
            drumBar(kit, bars(bar), {{kick, "X.....x...x....."}, {snare, backbeat}, {closedHat, "x.o.x.o.x.o.x.o."}});
        } else if (bar < 28) {
            // The bridge winds up into the chorus: a snare roll growing louder.
            drumBar(kit, bars(bar), {{kick, four}, {closedHat, "x.o.x.o.x.o.x.o."}});
            // The roll tightens as well as swells: quarters then eighths in bar 26, sixteenths in
            // bar 27. Bar 27 is split into two half-filled patterns because one call takes a
            // single loudness offset, here -32 and then -8.
            if (bar == 26) {
                drumBar(kit, bars(bar), {{snare, "x...x...x.x.x.x."}}, -40);
            } else {
                drumBar(kit, bars(bar), {{snare, "xxxxxxxx........"}}, -32);
                drumBar(kit, bars(bar), {{snare, "........xxxxxxxx"}}, -8);
            }
        } else if (bar < 36) {
            drumBar(kit, bars(bar),
                    {{kick, four},
                     {snare, backbeat},
                     {clap, backbeat},
                     {closedHat, "xgxgxgxgxgxgxgxg"},
                     {openHat, "..o...o...o...o."}});
        } else {
            // The break: kick and hats, the clap back in for its last bars.
            drumBar(kit, bars(bar), {{kick, "X.......x.x....."}, {closedHat, offHats}});
            // Bar 47 takes the fill branch, which has a clap of its own, so this line adds one to
            // bar 46.
            if (bar >= 46) drumBar(kit, bars(bar), {{clap, backbeat}});
        }
    }
    return song.write(dir + "/Music.mid", end);
}

// Tune 2: a night-time groove in A minor at 96, swung sixteenths, vibraphone
// over electric piano, strings and fretless bass. It plays once and ends.
bool musicTwo(const std::string& dir)
{
    // Swing is applied when the tracks are encoded, so everything below is written on the straight
    // grid. At 96 beats a minute 26 ticks are about 34 ms: a pair of sixteenths lasts 146 and 94
    // ticks instead of 120 each.
    Song song("Bitoplav: tune 2", 96, 26);
    Track& vibes = song.track("Vibraphone", 0, 11, 100, 72, 60, 10);
    Track& piano = song.track("Electric piano", 1, 4, 80, 48, 50, 30);
    Track& strings = song.track("Strings", 2, 49, 80, 84, 80, 20);
    Track& bass = song.track("Bass", 3, 35, 92, 64, 20, 0);
    Track& reed = song.track("Clarinet", 4, 71, 84, 40, 60, 10);
    Track& kit = song.drums(90);

    Harmony h;
    // The seventh bar holds two chords, and the melody turns with them at the half bar: D and F
    // over Dm7, then E and G# over E7.
    const std::string minorTheme = "Am9 | Fmaj7 | Dm7 | E7 | Am9 | Fmaj7 | Dm7 E7 | Am";
    const std::string majorTheme = "C | G | Am | Em | F | C | Dm | E7";
    h.add(bars(0), "Am9 | Fmaj7 | Dm9 | E7sus4 E7");      // 0-3   intro
    h.add(bars(4), minorTheme);                           // 4-11  A
    h.add(bars(12), majorTheme);                          // 12-19 B
    h.add(bars(20), minorTheme);                          // 20-27 A again
    h.add(bars(28), majorTheme);                          // 28-35 B again
    h.add(bars(36), "Am9 | Fmaj7 | Dm7 E7 | Am9 | Am9");  // 36-39 ending, 40 the last ring
    const std::int64_t end = bars(41);
    // The ending slows down.
    song.tempo(bars(38), 90);
    // Each tempo holds until the next, so the last one, 70, also covers the final bar. The whole
    // tune lasts about 104.5 seconds.
    song.tempo(bars(38) + 2 * kBeat, 84);
    song.tempo(bars(39), 76);
    song.tempo(bars(39) + 2 * kBeat, 70);

    const std::string a =
        "E5/6 D5/2 C5/2 B4/2 A4/4 | C5/6 B4/2 A4/2 G4/2 A4/4 | F5/6 E5/2 D5/2 C5/2 D5/2 F5/2 | E5/8 G#4/4 B4/4 | "
        "E5/6 D5/2 C5/2 B4/2 A4/4 | A5/6 G5/2 F5/2 E5/2 F5/4 | D5/4 F5/4 E5/4 G#4/4 | A4/12 r/4 |";
    // Differs from the first A in two bars: the sixth climbs to C6 instead of A5, and the last
    // gives up its long note for a pickup, E5 and A5, into the next section.
    const std::string a2 =
        "E5/6 D5/2 C5/2 B4/2 A4/4 | C5/6 B4/2 A4/2 G4/2 A4/4 | F5/6 E5/2 D5/2 C5/2 D5/2 F5/2 | E5/8 G#4/4 B4/4 | "
        "E5/6 D5/2 C5/2 B4/2 A4/4 | C6/6 B5/2 A5/2 G5/2 A5/4 | D5/4 F5/4 E5/4 G#4/4 | A4/8 r/2 E5/2 A5/4 |";
    const std::string b =
        "G5/4 E5/2 G5/2 C6/6 B5/2 | B5/4 G5/2 D5/2 G5/8 | A5/4 E5/2 A5/2 C6/4 B5/4 | G5/12 r/4 | "
        "A5/4 F5/2 A5/2 C6/6 A5/2 | G5/4 E5/2 G5/2 E5/4 C5/4 | D5/4 F5/2 A5/2 G5/4 F5/4 | E5/8 D5/4 B4/4 |";
    // The same as the first B up to its last bar, which rises to G#5 and B5 instead of falling to
    // D5 and B4.
    const std::string b2 =
        "G5/4 E5/2 G5/2 C6/6 B5/2 | B5/4 G5/2 D5/2 G5/8 | A5/4 E5/2 A5/2 C6/4 B5/4 | G5/12 r/4 | "
        "A5/4 F5/2 A5/2 C6/6 A5/2 | G5/4 E5/2 G5/2 E5/4 C5/4 | D5/4 F5/2 A5/2 G5/4 F5/4 | E5/8 G#5/4 B5/4 |";
    // Bars 1, 2 and 7 of the A melody, closed by a whole-bar A4. It fills bars 36 to 39; no part
    // starts a note in bar 40, which is left for the sound to die away.
    const std::string ending = "E5/6 D5/2 C5/2 B4/2 A4/4 | C5/6 B4/2 A4/2 G4/2 A4/4 | D5/4 F5/4 E5/4 G#4/4 | A4/16 |";
    vibes.melody(bars(4), a, 92);
    vibes.melody(bars(12), b, 92);
    vibes.melody(bars(20), a2, 94);
    vibes.melody(bars(28), b2, 96);
    vibes.melody(bars(36), ending, 88, 0, 0.98);

    reed.melody(bars(20), "C4/16 | A3/8 C4/8 | F4/16 | E4/8 D4/8 | C4/16 | A3/8 C4/8 | D4/8 B3/8 | C4/16 |", 70, 0,
                0.97);
    reed.melody(bars(28), "E4/16 | D4/16 | C4/8 E4/8 | B3/16 | A3/8 C4/8 | G3/8 C4/8 | F4/8 D4/8 | E4/8 G#4/8 |", 72, 0,
                0.97);

    comp(piano, h, bars(0), bars(4), 52, 72, 60, "x---------------", true);
    comp(piano, h, bars(4), bars(36), 52, 72, 62, "x-----.x-.x---..");
    comp(piano, h, bars(36), bars(39), 52, 72, 58, "x-----.x-.x---..");
    comp(piano, h, bars(39), bars(40), 52, 72, 56, "x---------------", true);

    pad(strings, h, bars(0), bars(4), 50, 70, 46);
    // The strings sit out the first A, bars 4 to 11, so their return marks the B section.
    pad(strings, h, bars(12), bars(40), 50, 70, 54);

    bassLine(bass, h, bars(2), bars(4), "R---------------", 28, 92);
    // The bass notes in columns 0, 7 and 10 fall together with the kick pattern below, so a change
    // to one rhythm needs the same change in the other.
    bassLine(bass, h, bars(4), bars(12), "R-----.R-.F---.N", 28, 100);
    bassLine(bass, h, bars(12), bars(20), "R-----.R-.O---.N", 28, 100);
    bassLine(bass, h, bars(20), bars(28), "R-----.R-.F---.N", 28, 100);
    bassLine(bass, h, bars(28), bars(36), "R-----.R-.O---.N", 28, 102);
    bassLine(bass, h, bars(36), bars(39), "R-----.R-.F---..", 28, 98);
    bassLine(bass, h, bars(39), bars(40), "R---------------", 28, 96);

    using namespace drum;
    const char* kickA = "X......x..x.....";
    const char* kickB = "X......x..x...x.";
    const char* back = "....x.......x..g";
    for (int bar = 2; bar < 4; ++bar) drumBar(kit, bars(bar), {{shaker, "o.g.o.g.o.g.o.g."}}, -10);
    for (int bar = 4; bar < 40; ++bar) {
        const bool fillBar = bar == 11 || bar == 19 || bar == 27 || bar == 35;
        if (bar == 4 || bar == 12 || bar == 20 || bar == 28) drumBar(kit, bars(bar), {{crash, "o..............."}});
        if (bar < 12) {
            drumBar(kit, bars(bar), {{kick, kickA}, {sideStick, "....x.......x..."}, {closedHat, "x.o.x.o.x.o.x.oo"}});
        } else if (bar < 20 || (bar >= 28 && bar < 36)) {
            // The closed hat leaves column 14 empty for the open hat. In bars 19 and 35 the snare
            // gains hits in columns 14 and 15 as a short fill.
            drumBar(kit, bars(bar),
                    {{kick, kickB},
                     {snare, fillBar ? "....x.......x.xx" : back},
                     {closedHat, "x.o.x.o.x.o.x..."},
                     {openHat, "..............o."}});
        } else if (bar < 28) {
            drumBar(kit, bars(bar),
                    {{kick, kickA},
                     {sideStick, "....x.......x..."},
                     {ride, "x.o.x.o.x.o.x.o."},
                     {pedalHat, "....o.......o..."}});
        } else if (bar < 38) {
            drumBar(kit, bars(bar), {{kick, kickA}, {sideStick, "....x.......x..."}, {ride, "x.o.x.o.x.o.x.o."}}, -8);
        } else if (bar == 38) {
            drumBar(kit, bars(bar), {{kick, "X.......x......."}, {ride, "x.o.x.o.x.o.x.o."}}, -16);
        } else {
            drumBar(kit, bars(bar), {{kick, "x..............."}, {crash, "o..............."}}, -20);
        }
        // Laid over bar 11's ordinary groove: the two toms alternate through the last beat, middle
        // on 12 and 14, low on 13 and 15.
        if (fillBar && bar < 12)
            drumBar(kit, bars(bar), {{midTom, "............o.o."}, {lowTom, ".............o.o"}}, -10);
    }
    return song.write(dir + "/Music2.mid", end);
}

// The intro theme for the name entry: calm, in F major at 76, flute over a
// pedalled electric piano, strings and an acoustic bass. Plays once.
bool introTheme(const std::string& dir)
{
    Song song("Bitoplav: intro", 76);
    Track& flute = song.track("Flute", 0, 73, 102, 70, 70, 10);
    Track& piano = song.track("Electric piano", 1, 4, 98, 50, 60, 30);
    Track& strings = song.track("Strings", 2, 49, 78, 84, 85, 20);
    Track& bass = song.track("Bass", 3, 32, 86, 64, 30, 0);
    Track& kit = song.drums(74);

    Harmony h;
    // Seventeen bars, numbered 0 to 16. The tenth bar is shared by two chords; the last three
    // repeat F for the flute's final note, the piano roll and the ring.
    h.add(bars(0),
          "Fmaj7 | Bbmaj7 | Fmaj7 | Am7 | Bbmaj7 | C7 | Dm7 | Am7 | Gm7 | C7sus4 C7 | "
          "Bbmaj7 | Am7 | Gm7 | C7 | Fmaj7 | Fmaj7 | Fmaj7");
    const std::int64_t end = bars(17);
    song.tempo(bars(14), 72);
    song.tempo(bars(15), 66);

    // Thirteen bars, so the flute's closing F5 fills bar 14 and ends just as the piano's roll
    // begins.
    flute.melody(bars(2),
                 "C5/6 A4/2 C5/4 F5/4 | E5/8 r/2 C5/2 E5/2 G5/2 | F5/6 D5/2 F5/4 A5/4 | G5/12 r/4 | "
                 "A5/6 F5/2 A5/4 C6/4 | G5/6 E5/2 C5/8 | D5/4 F5/4 Bb5/4 A5/4 | G5/4 F5/4 E5/8 | "
                 "D5/6 F5/2 A5/4 G5/4 | E5/6 G5/2 C6/8 | Bb5/6 A5/2 G5/4 F5/4 | G5/6 E5/2 D5/4 E5/4 | F5/16 |",
                 84, 0, 0.95);

    // Eight indices at two steps each make exactly one bar, so the figure begins afresh on each
    // downbeat.
    const std::vector<int> broken = {0, 1, 2, 3, 1, 2, 3, 2};
    piano.control(0, 11, 120);
    for (int bar = 0; bar < 15; ++bar) {
        arpeggio(piano, h, bars(bar), bars(bar + 1), 53, 70, 54, 2, broken, 0.95);
        for (const Harmony::Span& s : h.spans(bars(bar), bars(bar + 1))) {
            // Controller 64 is the sustain pedal. It lifts 5 ticks before a chord ends and goes
            // down 10 ticks into the next, so harmonies don't blur: up at 1915, new chord at 1920,
            // down at 1930. A bar with two chords is pedalled twice.
            piano.control(s.start + 10, 64, 127);
            piano.control(s.end - 5, 64, 0);
        }
    }
    // The last chord rolls up and rings.
    piano.control(bars(15) + 10, 64, 127);
    piano.melody(bars(15), "F3/2 C4/2 A4/2 C5/2 E5/8", 60, 0, 2.0);
    // Lifted one beat before the end, so the held chord can fade within the written length.
    piano.control(end - kBeat, 64, 0);

    pad(strings, h, bars(0), bars(11), 53, 72, 50);
    pad(strings, h, bars(11), bars(15), 53, 72, 56);
    pad(strings, h, bars(15), bars(16), 53, 72, 48);

    bassLine(bass, h, bars(2), bars(15), "R-------F-------", 29, 92);
    bassLine(bass, h, bars(15), bars(16), "R---------------", 29, 88);

    using namespace drum;
    // The drums stop before bar 14, where the tempo starts to drop, leaving the slowdown to the
    // other instruments.
    for (int bar = 2; bar < 14; ++bar)
        drumBar(kit, bars(bar),
                {{kick, "o.......o......."}, {sideStick, "....o.......o..."}, {closedHat, "g.g.g.g.g.g.g.g."}},
                bar < 4 ? -14 : -6);
    return song.write(dir + "/Intro.mid", end);
}

}  // namespace

bool writeTunes(const std::string& dir)
{
    bool ok = true;
    // The &= form still runs the later tunes after a failure, where && would skip them. The result
    // is true only if all three were written, and a false one may leave some files in place.
    ok &= musicOne(dir);
    ok &= musicTwo(dir);
    ok &= introTheme(dir);
    return ok;
}

}  // namespace snd
