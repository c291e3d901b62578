#pragma once
// Stands in for the real sound until it is opened, so that opening the audio
// device does not hold up the first window. What was asked meanwhile is
// played when the real sound arrives: the tune that should be playing by
// then, and the last effect if it was asked for within its own length or so.
// Ends of the real sound's tunes are passed on.

#include "media/media.h"

#include <QElapsedTimer>
#include <memory>

namespace bp {

class LateMedia final : public Media {
public:
    // An effect asked for longer ago than this is over by now: not played late.
    static constexpr int kLateSoundMs = 1500;

    void attach(std::unique_ptr<Media> real);
    Media* real() const { return real_.get(); }

    void playSound(const QString& file) override;
    void playTune(const QString& file) override;
    void stopTune() override;
    QString currentTune() const override;

private:
    std::unique_ptr<Media> real_;
    QString tune_;
    QString sound_;
    QElapsedTimer soundAsked_;
};

}  // namespace bp
