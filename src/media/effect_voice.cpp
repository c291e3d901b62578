/*
 * Adds one effect at a time to a stream already filled. The sound stays held after its last
 * sample, until it is replaced or released.
 */
#include "media/effect_voice.h"

#include <algorithm>
#include <utility>

namespace bp {

void EffectVoice::play(std::shared_ptr<const Samples> sound)
{
    sound_ = std::move(sound);
    position_ = 0;
}

std::shared_ptr<const Samples> EffectVoice::release()
{
    position_ = 0;
    return std::exchange(sound_, nullptr);
}

void EffectVoice::mixInto(std::int16_t* stream, std::size_t count)
{
    if (!playing()) return;
    // With 100 samples left and a count of 2048, only the first 100 change.
    const std::size_t n = std::min(count, sound_->size() - position_);
    const std::int16_t* from = sound_->data() + position_;
    for (std::size_t i = 0; i < n; ++i)
        stream[i] = std::int16_t(std::clamp(int(stream[i]) + int(from[i]), -32768, 32767));
    position_ += n;
}

}  // namespace bp
