#pragma once
// A small synthesiser kit for the game's sound effects: oscillators,
// envelopes, filters and a mono buffer that is finished (DC removed, faded at
// both ends, normalised below full scale) and written as 16-bit PCM WAV.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

inline double noteHz(double midiKey)
{
    return 440.0 * std::pow(2.0, (midiKey - 69.0) / 12.0);
}

// A mono signal at kRate, in doubles until it is written.
class Buffer {
public:
    explicit Buffer(double seconds) : s_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0) {}

    std::size_t size() const { return s_.size(); }
    double seconds() const { return static_cast<double>(s_.size()) / kRate; }
    double& operator[](std::size_t i) { return s_[i]; }
    double operator[](std::size_t i) const { return s_[i]; }
    // Calls f(i, t) for every sample i from `start` for `length` seconds,
    // t being the time since `start`. Integer steps: sample times never drift.
    template <typename F>
    void span(double start, double length, F&& f)
    {
        const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(start * kRate)));
        const auto last =
            std::min(s_.size(), static_cast<std::size_t>(std::max(0.0, std::ceil((start + length) * kRate))));
        for (std::size_t i = first; i < last; ++i) f(i, static_cast<double>(i) / kRate - start);
    }
    std::vector<double>& samples() { return s_; }

    // A feedback echo, for a sense of room.
    void echo(double delaySeconds, double feedback, double mix);
    // DC removed, `fadeIn`/`fadeOut` seconds of cosine fade at the ends (so
    // neither end clicks), the peak brought to `peak` of full scale.
    void finish(double fadeIn, double fadeOut, double peak);
    double peak() const;
    // 16-bit PCM, mono, kRate. False when the file cannot be written.
    bool writeWav(const std::string& path) const;

private:
    std::vector<double> s_;
};

// A sine with a running phase, so its frequency may glide without clicks.
class Sine {
public:
    double next(double hz)
    {
        const double v = std::sin(phase_);
        phase_ += 2 * kPi * hz / kRate;
        if (phase_ > 2 * kPi) phase_ -= 2 * kPi;
        return v;
    }

private:
    double phase_ = 0;
};

// Band-limited square (PolyBLEP), so high notes do not alias into hiss.
class Square {
public:
    explicit Square(double pulseWidth = 0.5) : width_(pulseWidth) {}
    double next(double hz);

private:
    static double blep(double t, double dt);
    double phase_ = 0;
    double width_;
};

// Band-limited sawtooth (PolyBLEP).
class Saw {
public:
    explicit Saw(double startPhase = 0) : phase_(startPhase) {}
    double next(double hz);

private:
    double phase_;
};

// One-pole low-pass.
class LowPass {
public:
    double next(double x, double cutoffHz)
    {
        const double a = 1.0 - std::exp(-2 * kPi * cutoffHz / kRate);
        y_ += a * (x - y_);
        return y_;
    }

private:
    double y_ = 0;
};

// State-variable band-pass (Chamberlin), for shaping noise.
class BandPass {
public:
    double next(double x, double hz, double q);

private:
    double low_ = 0;
    double band_ = 0;
};

// Deterministic white noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x1234567u) : state_(seed) {}
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

// Attack, then exponential decay with time constant `decay` (seconds); 0 before t = 0.
inline double pluck(double t, double attack, double decay)
{
    if (t < 0) return 0;
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

// Attack, hold at 1, release; for sustained tones of known length.
double gate(double t, double attack, double length, double release);

}  // namespace snd
