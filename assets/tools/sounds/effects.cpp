// The game's five sound effects, each synthesised from scratch.
#include "sounds/effects.h"

#include "sounds/dsp.h"

#include <algorithm>
#include <cstdio>

namespace snd {

namespace {

// A soft bell: a few harmonic partials, the higher ones dying sooner, with a
// touch of frequency modulation on the strike for shimmer.
void bell(Buffer& b, double start, double key, double level, double decay)
{
    const double hz = noteHz(key);
    struct Partial {
        double ratio, gain, decayScale;
    };
    const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.55}, {3.0, 0.22, 0.35}, {4.2, 0.10, 0.2}};
    for (const Partial& p : partials) {
        if (hz * p.ratio > kRate * 0.45) continue;
        Sine carrier;
        b.span(start, decay * p.decayScale * 9, [&](std::size_t i, double t) {
            // The strike is a little sharp and settles, as a struck bar does.
            const double bend = 1.0 + 0.003 * std::exp(-t / 0.03);
            b[i] += level * p.gain * carrier.next(hz * p.ratio * bend) * pluck(t, 0.002, decay * p.decayScale);
        });
    }
}

// A short chiptune note: band-limited square through a gentle low-pass.
void chip(Buffer& b, double start, double length, double key, double level, double width, double vibrato, double decay)
{
    Square osc(width);
    LowPass lp1;
    LowPass lp2;
    Sine lfo;
    const double hz = noteHz(key);
    const double release = 0.015;
    b.span(start, length + release, [&](std::size_t i, double t) {
        const double wobble = 1.0 + vibrato * lfo.next(6.5) * std::min(1.0, t / 0.12);
        const double env = gate(t, 0.003, length, release) * (0.75 + 0.25 * std::exp(-t / 0.04)) * std::exp(-t / decay);
        b[i] += level * env * lp2.next(lp1.next(osc.next(hz * wobble), 4800), 4800);
    });
}

// A warm pad: two detuned saws per note, low-passed, swelling in and out.
void pad(Buffer& b, double start, double length, const std::vector<double>& keys, double level)
{
    for (std::size_t n = 0; n < keys.size(); ++n) {
        Saw a(0.1 * static_cast<double>(n));
        Saw c(0.37 + 0.1 * static_cast<double>(n));
        LowPass lp1;
        LowPass lp2;
        const double hz = noteHz(keys[n]);
        b.span(start, length, [&](std::size_t i, double t) {
            const double env = std::sin(kPi * std::clamp(t / length, 0.0, 1.0));
            const double cutoff = 700 + 1600 * env;
            const double v = 0.5 * (a.next(hz * 1.003) + c.next(hz * 0.997));
            b[i] += level * env * env * lp2.next(lp1.next(v, cutoff), cutoff);
        });
    }
}

bool save(Buffer& b, const std::string& dir, const char* name)
{
    const std::string path = dir + "/" + name;
    if (!b.writeWav(path)) {
        std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-12s %.3f s\n", name, b.seconds());
    return true;
}

// The start-up jingle: a rising C major arpeggio of bells that settles on a
// chord over a pad, with a little echo.
bool intro(const std::string& dir)
{
    Buffer b(2.2);
    const double keys[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) bell(b, 0.02 + 0.13 * i, keys[i], i == 4 ? 0.55 : 0.42, i == 4 ? 0.55 : 0.28);
    for (double key : {72.0, 76.0, 79.0}) bell(b, 0.70, key, 0.22, 0.6);
    pad(b, 0.0, 2.15, {48, 55, 64, 67}, 0.10);
    // A breath of filtered noise under the first notes, rising in pitch.
    Noise noise;
    BandPass bp;
    LowPass soften;
    b.span(0, 0.8, [&](std::size_t i, double t) {
        const double sweep = 500 + 3500 * t / 0.8;
        b[i] += 0.035 * std::sin(kPi * t / 0.8) * soften.next(bp.next(noise.next(), sweep, 4.0), 6000);
    });
    b.echo(0.19, 0.32, 0.45);
    b.finish(0.004, 0.35, 0.85);
    return save(b, dir, "intro.wav");
}

// The click of a key or a tick: a bright blip gliding down, over in 80 ms.
bool click(const std::string& dir)
{
    Buffer b(0.08);
    Sine tone;
    Sine overtone;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 1150 + 900 * std::exp(-t / 0.012);
        const double env = pluck(t, 0.0015, 0.014);
        b[i] = env * (tone.next(hz) + 0.18 * overtone.next(hz * 2.0));
    }
    b.finish(0.001, 0.01, 0.7);
    return save(b, dir, "click.wav");
}

// The click of the interface: a soft woody knock with a tiny tick on top.
bool uiClick(const std::string& dir)
{
    Buffer b(0.065);
    Sine body;
    Noise noise(99);
    BandPass bp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double knock = pluck(t, 0.001, 0.011) * body.next(620 + 260 * std::exp(-t / 0.006));
        const double tick = pluck(t, 0.0005, 0.0025) * bp.next(noise.next(), 3200, 2.0);
        b[i] = knock + 0.9 * tick;
    }
    b.finish(0.0008, 0.012, 0.66);
    return save(b, dir, "Click.wav");
}

// "Yes": two bell notes rising a fourth.
bool yes(const std::string& dir)
{
    Buffer b(0.75);
    bell(b, 0.005, 83, 0.5, 0.16);   // B5
    bell(b, 0.125, 88, 0.55, 0.26);  // E6
    b.echo(0.11, 0.2, 0.25);
    b.finish(0.002, 0.12, 0.8);
    return save(b, dir, "yes.wav");
}

// A break-in succeeded: a quick chiptune run up two octaves of C major,
// landing on a chord that rings out with vibrato.
bool okHack(const std::string& dir)
{
    Buffer b(0.9);
    const double run[] = {60, 64, 67, 72, 76, 79, 84};
    const double step = 0.045;
    for (int i = 0; i < 7; ++i) chip(b, step * i, step * 0.8, run[i], 0.32, i % 2 ? 0.25 : 0.5, 0, 0.12);
    const double land = step * 7;
    for (double key : {72.0, 76.0, 79.0}) chip(b, land, 0.45, key, 0.22, 0.5, 0.006, 0.25);
    chip(b, land, 0.45, 84, 0.12, 0.125, 0.006, 0.2);
    b.echo(0.09, 0.25, 0.3);
    b.finish(0.002, 0.15, 0.8);
    return save(b, dir, "ok_hack.wav");
}

}  // namespace

bool writeEffects(const std::string& dir)
{
    bool ok = true;
    ok &= intro(dir);
    ok &= click(dir);
    ok &= uiClick(dir);
    ok &= yes(dir);
    ok &= okHack(dir);
    return ok;
}

}  // namespace snd
