#pragma once
// The real sound on SDL2's audio device: MIDI tunes rendered by one
// FluidSynth synthesiser with Debian's General MIDI soundfont (the game's own
// tunes with the part of it they play, media/soundfont.h), and WAV effects
// on the one voice mixed over them.
//
// What it costs only while it is used: the soundfont is loaded on a worker
// thread when the first tune is asked for (the interface never waits for it),
// every tune after that plays on the same synthesiser, and when nothing has
// played for a while the audio device is closed and the synthesiser let go,
// so a quiet game does not wake up for the sound card. The next sound or tune
// opens the device again.
//
// The device can go away under the game (the sound server restarts) or be
// missing at the start (the server comes up later): while it is open it is
// watched, and a lost or missing device is reopened on a worker thread, on a
// fresh choice of SDL's driver, for as long as a tune wants it. The tune goes
// on on the same synthesiser, and the interface never waits for the attempts.

#include "media/effect_voice.h"
#include "media/media.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QObject;
class QTimer;
struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace bp {

class SdlMedia final : public Media {
public:
    // The output format asked of the device; a real one may pick another rate
    // or channel count (the disk driver in tests keeps these).
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerSample = 2;
    // How long the device stays open after the last sound or tune has ended.
    static constexpr int kIdleCloseMs = 3000;
    // Effects are kept converted for the device once played, so that the next
    // click starts at once; a longer one (the intro's) is let go when it has
    // ended: it comes back rarely, and holds close to a megabyte.
    static constexpr std::uint32_t kKeptSoundBytes = 256 * 1024;
    // How often an open device is checked; it counts as gone when SDL says so
    // or when it has asked for no sound over two checks.
    static constexpr int kWatchMs = 1000;
    // The first retry after a failed reopening, doubled after each failure up to the last.
    static constexpr int kFirstRetryMs = 500;
    static constexpr int kLastRetryMs = 3000;

    // Use openAudio(); only one may exist at a time, SDL's audio is process-wide.
    SdlMedia(const SdlMedia&) = delete;
    SdlMedia& operator=(const SdlMedia&) = delete;
    ~SdlMedia() override;

    void playSound(const QString& file) override;
    void playTune(const QString& file) override;
    void stopTune() override;
    QString currentTune() const override { return tune_; }

    // Whether the audio device is open now, and how long it stays open with
    // nothing playing (tests shorten or lengthen it).
    bool deviceOpen() const { return open_; }
    // The device failed or went away, and is being sought again.
    bool deviceMissing() const { return missing_; }
    // The effects held converted now, by file name (tests).
    QStringList heldSounds() const;
    void setIdleCloseMs(int ms) { idleCloseMs_ = ms; }

private:
    SdlMedia();
    friend std::unique_ptr<Media> openAudio();

    // Both on the GUI thread; false when the device cannot be opened.
    bool openDevice();
    void closeDevice();
    void waitForClose();
    void startDevice(std::uint32_t device);  // opened: plays and is watched
    void watchDevice();
    void deviceLost();
    // A reopening on the worker, unless one runs or a retry is due (then that one serves).
    void reopenSoon();
    void startReopening(std::uint32_t lostDevice);
    void reopeningDone();
    void armIdleClose(int afterMs);
    void closeIfIdle();
    static bool keeps(const Samples& effect);
    std::shared_ptr<const Samples> loadEffect(const QString& path) const;
    void releaseLongSounds();
    static constexpr int kReleaseRetryMs = 100;

    void haltTune();
    void loadSynth(int frequency);  // worker thread
    // With lock_ held: starts the tune on the loaded synthesiser.
    void startTuneLocked(const QByteArray& midi, std::uint64_t generation, std::int64_t frames);
    void freeSynthLocked();
    // Audio thread: renders the tune and mixes the effect into the device's stream.
    static void mixAudio(void* self, unsigned char* stream, int bytes);
    void mixMusicLocked(std::int16_t* out, int frames);
    void reportEnd(std::uint64_t generation);

    // Queued calls of the other threads land on this object, so they die with it.
    std::unique_ptr<QObject> context_;
    std::unique_ptr<QTimer> idleTimer_;
    std::unique_ptr<QTimer> releaseTimer_;  // a long effect's end
    std::unique_ptr<QTimer> watchTimer_;    // while the device is open
    std::unique_ptr<QTimer> retryTimer_;    // while it is missing
    int retryMs_ = kFirstRetryMs;
    int idleCloseMs_ = kIdleCloseMs;
    bool open_ = false;
    bool missing_ = false;
    bool reopening_ = false;
    std::uint32_t device_ = 0;
    std::uint64_t roundsSeen_ = 0;  // the audio thread's rounds at the last check
    int quietChecks_ = 0;           // checks in a row that found no new round
    int frequency_ = kFrequency;
    int channels_ = kChannels;
    QHash<QString, std::shared_ptr<const Samples>> effects_;  // the short ones, converted
    QString heldLong_;                                        // a long effect the voice still holds
    QString tune_;
    // Bumped by every play and stop (GUI thread): an end reported for an older
    // generation is stale and dropped.
    std::uint64_t generation_ = 0;
    std::thread loader_;
    std::thread closer_;
    // Closes a lost device, chooses SDL's driver anew and opens the device in
    // the format the game already uses, so the synthesiser and the converted
    // effects stay valid. While it runs, only it calls SDL's audio functions.
    std::thread reopener_;
    std::atomic<std::uint32_t> reopened_{0};  // what it opened, not yet taken
    std::atomic<bool> sdlStarted_{false};     // SDL's audio subsystem is initialised
    std::atomic<std::uint64_t> rounds_{0};    // the audio thread's rounds

    // Shared by the GUI, loader and audio threads, under lock_.
    std::mutex lock_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    QString synthSoundfont_;  // the soundfont synth_ has loaded
    bool loading_ = false;
    // A tune asked for while its soundfont is still loading, and that soundfont.
    QByteArray pendingMidi_;
    QString pendingSoundfont_;
    QByteArray playingMidi_;
    std::uint64_t pendingGeneration_ = 0;
    std::int64_t pendingFrames_ = 0;
    // The generation of the tune being rendered, 0 once its end is reported
    // or when none plays; its written length in frames (0 when unknown: then
    // the player running out is the end) and the frames rendered so far.
    std::uint64_t playing_ = 0;
    std::int64_t tuneFrames_ = 0;
    std::int64_t framesMixed_ = 0;
    std::vector<std::int16_t> stereo_;  // for a device that is not stereo
    EffectVoice voice_;
};

// Loads SDL2 (once; any thread may, openAudio does; FluidSynth follows with
// the first tune); false when it is missing.
bool loadSoundLibraries();

// Renders `midi` as the game plays it with `soundfont`: interleaved stereo
// 16-bit frames at `frequency`, for the tune's written length and
// `tailSeconds` of its last notes' decay after it. Empty when FluidSynth or
// the soundfont cannot be loaded. Any thread; not while a tune plays.
std::vector<std::int16_t> renderTune(const QByteArray& midi, const QString& soundfont, int frequency,
                                     double tailSeconds);

// Opens the audio device. With none to open, says so in one line on standard
// error and plays nothing until one appears (a SilentMedia without SDL2): the
// game never fails to start for lack of sound.
std::unique_ptr<Media> openAudio();

}  // namespace bp
