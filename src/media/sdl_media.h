#pragma once
// The real sound: WAV effects and MIDI tunes through SDL2_mixer, the tunes
// rendered by FluidSynth with Debian's General MIDI soundfont.

#include "media/media.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

class QObject;
struct Mix_Chunk;
struct _Mix_Music;

namespace bp {

class SdlMedia final : public Media {
public:
    // The output format asked of the device; a real one may pick another rate
    // or channel count (the disk driver in tests keeps these).
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerSample = 2;

    // Use openAudio(); only one may exist at a time, the mixer is process-wide.
    SdlMedia(const SdlMedia&) = delete;
    SdlMedia& operator=(const SdlMedia&) = delete;
    ~SdlMedia() override;

    void playSound(const QString& file) override;
    void playTune(const QString& file) override;
    void stopTune() override;
    QString currentTune() const override { return tune_; }

private:
    SdlMedia(int frequency, int bytesPerFrame);
    friend std::unique_ptr<Media> openAudio();

    void haltTune();
    void loadSpare(const QString& path);
    // Both run on the audio thread.
    static void musicFinished();
    static void postMix(void* self, unsigned char* stream, int bytes);
    void reportEnd();

    // Queued calls of the audio thread land on this object, so they die with it.
    std::unique_ptr<QObject> context_;
    const int frequency_;
    const int bytesPerFrame_;
    QHash<QString, Mix_Chunk*> chunks_;
    _Mix_Music* music_ = nullptr;
    // A second, unplayed copy of the last tune's file, loaded while it plays:
    // restarting a looping tune then needs no load and leaves no gap.
    _Mix_Music* spare_ = nullptr;
    QString sparePath_;
    QString tune_;
    // Bumped by every play and stop (GUI thread): an end reported for an older
    // generation is stale and dropped.
    std::uint64_t generation_ = 0;
    // The generation of the tune the mixer is playing, 0 while nothing should
    // report an end. The audio thread takes it with exchange(0).
    std::atomic<std::uint64_t> playing_{0};
    // The tune's written length in frames (0 when unknown: then the mixer's
    // own, later, end report is the one) and the frames mixed since it started.
    std::atomic<std::int64_t> tuneFrames_{0};
    std::atomic<std::int64_t> framesMixed_{0};
};

// Opens the audio device. With none to open, says so in one line on standard
// error and returns a SilentMedia: the game never fails to start for lack of sound.
std::unique_ptr<Media> openAudio();

}  // namespace bp
