/*
 * Keeps the latest effect and tune asked for until attach brings the real sound, then hands calls
 * straight to it.
 */
#include "media/late_media.h"

namespace bp {

void LateMedia::attach(std::unique_ptr<Media> real)
{
    real_ = std::move(real);
    // Our own onTuneEnded is looked up when a tune ends, so a handler set after attaching still
    // gets the call.
    real_->onTuneEnded = [this](const QString& file) {
        if (onTuneEnded) onTuneEnded(file);
    };
    if (!sound_.isEmpty() && soundAsked_.isValid() && soundAsked_.elapsed() <= kLateSoundMs) real_->playSound(sound_);
    sound_.clear();
    if (!tune_.isEmpty()) real_->playTune(std::exchange(tune_, {}));
}

void LateMedia::playSound(const QString& file)
{
    if (real_) {
        real_->playSound(file);
        return;
    }
    // Only the latest effect is kept, and its age counts from here.
    sound_ = file;
    soundAsked_.start();
}

void LateMedia::playTune(const QString& file)
{
    if (real_)
        real_->playTune(file);
    else
        tune_ = file;
}

void LateMedia::stopTune()
{
    if (real_)
        real_->stopTune();
    else
        tune_.clear();
}

QString LateMedia::currentTune() const
{
    return real_ ? real_->currentTune() : tune_;
}

}  // namespace bp
