/*
 * Does the sample-by-sample arithmetic behind the sound effects. Oscillators and filters carry
 * state from one next call to the following one, so each voice needs its own object and one call
 * per sample. The Buffer methods work on the whole signal, and finish belongs after all mixing and
 * echo, since it sets the silent ends and the final peak that writeWav then stores.
 */
#include "sounds/dsp.h"

#include <algorithm>
#include <fstream>

namespace snd {

void Buffer::echo(double delaySeconds, double feedback, double mix)
{
    const auto delay = static_cast<std::size_t>(std::lround(delaySeconds * kRate));
    if (delay == 0 || delay >= s_.size()) return;
    std::vector<double> wet(s_.size(), 0.0);
    // Feeding wet back into itself makes the repeats: with feedback 0.5 they come at 0.5, 0.25,
    // 0.125 and so on. The dry signal is left alone until wet is complete, and the buffer does not
    // grow, so later repeats are cut off.
    for (std::size_t i = delay; i < s_.size(); ++i) wet[i] = (s_[i - delay] + wet[i - delay]) * feedback;
    for (std::size_t i = 0; i < s_.size(); ++i) s_[i] += mix * wet[i];
}

double Buffer::peak() const
{
    double p = 0;
    for (double v : s_) p = std::max(p, std::abs(v));
    return p;
}

void Buffer::finish(double fadeIn, double fadeOut, double peakTarget)
{
    // DC blocker: a one-pole high-pass at about 10 Hz.
    double prevIn = 0;
    double prevOut = 0;
    const double r = 1.0 - 2 * kPi * 10.0 / kRate;
    for (double& v : s_) {
        const double out = v - prevIn + r * prevOut;
        prevIn = v;
        prevOut = out;
        v = out;
    }
    const std::size_t in = std::min(s_.size(), static_cast<std::size_t>(fadeIn * kRate));
    for (std::size_t i = 0; i < in; ++i)
        s_[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    const std::size_t out = std::min(s_.size(), static_cast<std::size_t>(fadeOut * kRate));
    for (std::size_t i = 0; i < out; ++i)
        s_[s_.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
    // With a fade of zero length its loop does not run, so both ends are set to silence here in
    // any case.
    if (!s_.empty()) {
        s_.front() = 0;
        s_.back() = 0;
    }
    // The peak is measured last because the filter and the fades change it; a silent buffer is
    // left as it is, avoiding a division by zero.
    const double p = peak();
    if (p > 0)
        for (double& v : s_) v *= peakTarget / p;
}

bool Buffer::writeWav(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint32_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>((v >> 8) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(s_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double v : s_) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        u16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
    }
    return static_cast<bool>(out);
}

double Square::blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        // Rounds a jump from -1 to 1 over one sample on each side. The correction is near -1 just
        // after the edge and near +1 just before it, so both sides meet at 0.
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Square::next(double hz)
{
    const double dt = hz / kRate;
    double v = phase_ < width_ ? 1.0 : -1.0;
    v += blep(phase_, dt);
    // This is the phase counted from the falling edge: with width 0.25, phase 0.25 gives 0. That
    // edge goes down, so its correction is subtracted.
    double shifted = phase_ + 1.0 - width_;
    if (shifted >= 1.0) shifted -= 1.0;
    v -= blep(shifted, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

double Saw::next(double hz)
{
    const double dt = hz / kRate;
    double v = 2.0 * phase_ - 1.0;
    if (phase_ < dt) {
        const double t = phase_ / dt;
        v -= t + t - t * t - 1.0;
    } else if (phase_ > 1.0 - dt) {
        const double t = (phase_ - 1.0) / dt;
        v -= t * t + t + t + 1.0;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

double BandPass::next(double x, double hz, double q)
{
    // At the cap of kRate / 6 the coefficient is 2 sin(pi / 6) = 1; higher values would bring the
    // filter towards instability.
    const double f = 2.0 * std::sin(kPi * std::min(hz, kRate / 6.0) / kRate);
    const double high = x - low_ - band_ / q;
    band_ += f * high;
    low_ += f * band_;
    return band_;
}

double gate(double t, double attack, double length, double release)
{
    if (t < 0) return 0;
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    if (t < length) return 1.0;
    // The release starts at `length`, which includes the attack, so the whole tone lasts length +
    // release.
    if (t < length + release) return 0.5 + 0.5 * std::cos(kPi * (t - length) / release);
    return 0.0;
}

}  // namespace snd
