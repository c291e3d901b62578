#pragma once
// The one voice that sound effects play on, mixed over the synthesiser's
// stream: a new effect cuts off the one still playing, so one voice is all the
// mixing the game needs. Samples are 16-bit and already in the device's
// layout; they are added to the stream with clipping, as SDL mixes at full
// volume.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bp {

using Samples = std::vector<std::int16_t>;

class EffectVoice {
public:
    // Starts `sound` from its beginning, cutting off the one before.
    void play(std::shared_ptr<const Samples> sound);
    // Still has samples to give.
    bool playing() const { return sound_ && position_ < sound_->size(); }
    // The sound it holds, played out or not.
    const std::shared_ptr<const Samples>& sound() const { return sound_; }
    // Lets go of the sound, played out or not.
    std::shared_ptr<const Samples> release();

    // Adds the next samples of the effect to the `count` samples of `stream`.
    void mixInto(std::int16_t* stream, std::size_t count);

private:
    std::shared_ptr<const Samples> sound_;
    std::size_t position_ = 0;
};

}  // namespace bp
