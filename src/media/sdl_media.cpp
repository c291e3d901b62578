#include "media/sdl_media.h"

#include "media/midi_length.h"
#include "media/soundfont.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <malloc.h>
#include <mutex>
#include <utility>

namespace bp {

namespace {

// SDL's audio is process-wide: one SdlMedia at a time.
std::atomic<bool> g_open{false};

// The sound libraries are opened when the sound is, not when the program
// starts: loading them and the dozens of libraries they need takes longer
// than drawing the first window.
#define BP_SOUND_FUNCTIONS(X)        \
    X(sdl, SDL_SetHint)              \
    X(sdl, SDL_InitSubSystem)        \
    X(sdl, SDL_QuitSubSystem)        \
    X(sdl, SDL_GetError)             \
    X(sdl, SDL_RWFromFile)           \
    X(sdl, SDL_OpenAudioDevice)      \
    X(sdl, SDL_PauseAudioDevice)     \
    X(sdl, SDL_CloseAudioDevice)     \
    X(sdl, SDL_GetAudioDeviceStatus) \
    X(sdl, SDL_TLSCleanup)           \
    X(sdl, SDL_LoadWAV_RW)           \
    X(sdl, SDL_FreeWAV)              \
    X(sdl, SDL_BuildAudioCVT)        \
    X(sdl, SDL_ConvertAudio)

// FluidSynth and the libraries it needs are opened only for the first tune:
// a game with the music off never loads them.
#define BP_FLUID_FUNCTIONS(X)          \
    X(fluid, new_fluid_settings)       \
    X(fluid, delete_fluid_settings)    \
    X(fluid, fluid_settings_setnum)    \
    X(fluid, fluid_settings_setint)    \
    X(fluid, new_fluid_synth)          \
    X(fluid, delete_fluid_synth)       \
    X(fluid, fluid_synth_sfload)       \
    X(fluid, fluid_synth_system_reset) \
    X(fluid, fluid_synth_write_s16)    \
    X(fluid, new_fluid_player)         \
    X(fluid, delete_fluid_player)      \
    X(fluid, fluid_player_add_mem)     \
    X(fluid, fluid_player_play)        \
    X(fluid, fluid_player_get_status)

struct SoundApi {
#define BP_SOUND_MEMBER(library, name) decltype(&::name) name = nullptr;
    BP_SOUND_FUNCTIONS(BP_SOUND_MEMBER)
    BP_FLUID_FUNCTIONS(BP_SOUND_MEMBER)
#undef BP_SOUND_MEMBER
};

SoundApi g_api;
bool g_apiLoaded = false;
std::once_flag g_apiOnce;
bool g_fluidLoaded = false;
std::once_flag g_fluidOnce;
// Debian's FluidSynth loads a soundfont with a team of OpenMP threads, one a
// core, each leaving a heap behind; for one small soundfont, the loading
// thread alone does as well. Null when the library has no OpenMP.
void (*g_ompSetNumThreads)(int) = nullptr;

const SoundApi& api()
{
    return g_api;
}

// ALSA's own complaints (eight lines for a machine without a sound card) go
// nowhere: the game says in one line of its own why it has no sound.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...)
{
}

void silenceAlsa()
{
    // The library SDL loads for its ALSA driver; kept loaded, so the setting stays.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsa);
}

}  // namespace

#define BP_SOUND_LOAD(library, name)                                            \
    g_api.name = reinterpret_cast<decltype(g_api.name)>(dlsym(library, #name)); \
    if (!g_api.name) return;

bool loadSoundLibraries()
{
    std::call_once(g_apiOnce, [] {
        // Debian's name for the version we are built against; never closed.
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!sdl) return;
        BP_SOUND_FUNCTIONS(BP_SOUND_LOAD)
        silenceAlsa();
        g_apiLoaded = true;
    });
    return g_apiLoaded;
}

namespace {

bool loadFluidSynth()
{
    std::call_once(g_fluidOnce, [] {
        void* fluid = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!fluid) return;
        g_ompSetNumThreads = reinterpret_cast<void (*)(int)>(dlsym(fluid, "omp_set_num_threads"));
        BP_FLUID_FUNCTIONS(BP_SOUND_LOAD)
        g_fluidLoaded = true;
    });
    return g_fluidLoaded;
}

#undef BP_SOUND_LOAD

// Voices the synthesiser keeps ready, each a few kilobytes. The tunes need at
// most 102 at once; with 128 they render the very same samples as with
// FluidSynth's 256 (no voice is ever stolen), for about a megabyte less.
constexpr int kPolyphony = 128;

// FluidSynth's output level. At full gain dense passages clip; this leaves
// headroom for them and for an effect on top (the level the tunes always had).
constexpr double kSynthGain = 0.75;

// Frames a round of the audio thread mixes: about 23 ms at 44.1 kHz.
constexpr int kDeviceFrames = 1024;

void sayNoSound(const char* why)
{
    std::fprintf(stderr, "Битоплав: звук недоступен (%s), игра идёт без звука\n", why);
    std::fflush(stderr);
}

// The synthesiser the tunes play on, with `soundfont` loaded; null (and no
// settings left) when it cannot be made. Every call into it is to be made
// under one lock (the game's lock_, or one thread alone).
fluid_synth_t* newSynth(int frequency, const QString& soundfont, fluid_settings_t*& settings)
{
    settings = api().new_fluid_settings();
    if (!settings) return nullptr;
    api().fluid_settings_setnum(settings, "synth.sample-rate", frequency);
    api().fluid_settings_setnum(settings, "synth.gain", kSynthGain);
    api().fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    api().fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_synth_t* synth = api().new_fluid_synth(settings);
    if (synth && api().fluid_synth_sfload(synth, QFile::encodeName(soundfont).constData(), 1) == FLUID_FAILED) {
        api().delete_fluid_synth(synth);
        synth = nullptr;
    }
    if (!synth) {
        api().delete_fluid_settings(settings);
        settings = nullptr;
    }
    return synth;
}

// Opens SDL's default device for our callback, in the format asked for or,
// with `exact` false, in a rate and channel count of the device's own.
SDL_AudioDeviceID openSdlDevice(void* media, SDL_AudioCallback callback, int frequency, int channels, bool exact,
                                SDL_AudioSpec* have)
{
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(channels);
    want.samples = Uint16(kDeviceFrames);
    want.callback = callback;
    want.userdata = media;
    // SDL converts anything else to 16-bit samples for us.
    return api().SDL_OpenAudioDevice(nullptr, 0, &want, have,
                                     exact ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
}

}  // namespace

SdlMedia::SdlMedia()
    : context_(std::make_unique<QObject>()), idleTimer_(std::make_unique<QTimer>()),
      releaseTimer_(std::make_unique<QTimer>()), watchTimer_(std::make_unique<QTimer>()),
      retryTimer_(std::make_unique<QTimer>())
{
    idleTimer_->setSingleShot(true);
    QObject::connect(idleTimer_.get(), &QTimer::timeout, context_.get(), [this] { closeIfIdle(); });
    releaseTimer_->setSingleShot(true);
    QObject::connect(releaseTimer_.get(), &QTimer::timeout, context_.get(), [this] { releaseLongSounds(); });
    watchTimer_->setInterval(kWatchMs);
    QObject::connect(watchTimer_.get(), &QTimer::timeout, context_.get(), [this] { watchDevice(); });
    retryTimer_->setSingleShot(true);
    QObject::connect(retryTimer_.get(), &QTimer::timeout, context_.get(), [this] {
        if (missing_ && !tune_.isEmpty()) startReopening(0);
    });
}

SdlMedia::~SdlMedia()
{
    idleTimer_->stop();
    releaseTimer_->stop();
    watchTimer_->stop();
    retryTimer_->stop();
    waitForClose();
    if (reopener_.joinable()) reopener_.join();
    if (loader_.joinable()) loader_.join();
    // A device the reopener opened after all, its news still queued.
    if (const std::uint32_t late = reopened_.exchange(0)) api().SDL_CloseAudioDevice(late);
    if (open_) {
        // Waits for the callback's last round: after it none of ours runs.
        api().SDL_CloseAudioDevice(device_);
        open_ = false;
    }
    {
        std::lock_guard lock(lock_);
        freeSynthLocked();
        voice_.release();
    }
    if (sdlStarted_.exchange(false)) api().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open.store(false);
    // context_ goes last: its death drops end reports still queued for us.
}

bool SdlMedia::openDevice()
{
    if (open_) return true;
    if (missing_) {
        // Sought on the worker; this sound is not waited for.
        reopenSoon();
        return false;
    }
    waitForClose();
    SDL_AudioSpec have{};
    // A device of another rate or channel count is used as it is.
    const SDL_AudioDeviceID device =
        openSdlDevice(this, &SdlMedia::mixAudio, kFrequency, kChannels, /*exact=*/false, &have);
    if (device == 0) {
        // Sought on the worker from the next retry on, while a tune wants it.
        missing_ = true;
        retryTimer_->start(retryMs_);
        return false;
    }
    if (have.freq != frequency_ || have.channels != channels_) {
        // Effects are kept converted to the device's format: another format needs them anew.
        effects_.clear();
    }
    frequency_ = have.freq;
    channels_ = have.channels;
    startDevice(device);
    return true;
}

void SdlMedia::startDevice(std::uint32_t device)
{
    device_ = device;
    open_ = true;
    missing_ = false;
    retryMs_ = kFirstRetryMs;
    roundsSeen_ = rounds_.load();
    quietChecks_ = 0;
    watchTimer_->start();
    api().SDL_PauseAudioDevice(device_, 0);
}

void SdlMedia::watchDevice()
{
    if (!open_) return;
    // SDL marks a device it has lost as stopped (its PulseAudio driver); a
    // driver that runs our callback from the server's own thread (PipeWire's)
    // simply stops asking for sound.
    const std::uint64_t rounds = rounds_.load();
    quietChecks_ = rounds == roundsSeen_ ? quietChecks_ + 1 : 0;
    roundsSeen_ = rounds;
    if (quietChecks_ >= 2 || api().SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) deviceLost();
}

void SdlMedia::deviceLost()
{
    open_ = false;
    missing_ = true;
    watchTimer_->stop();
    idleTimer_->stop();
    retryTimer_->stop();
    startReopening(std::exchange(device_, 0));
}

void SdlMedia::reopenSoon()
{
    if (!reopening_ && !retryTimer_->isActive()) startReopening(0);
}

void SdlMedia::startReopening(std::uint32_t lostDevice)
{
    if (reopening_) return;
    reopening_ = true;
    waitForClose();
    if (reopener_.joinable()) reopener_.join();  // the last attempt, its news already taken
    reopener_ = std::thread([this, lostDevice, frequency = frequency_, channels = channels_] {
        // The lost device's stream ends with it (the synthesiser is ours and stays).
        if (lostDevice) api().SDL_CloseAudioDevice(lostDevice);
        // A fresh choice of driver: the server that is there now may not be the
        // one the subsystem started with, or there was none at the start.
        if (sdlStarted_.exchange(false)) api().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (api().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            sdlStarted_.store(true);
            reopened_.store(openSdlDevice(this, &SdlMedia::mixAudio, frequency, channels, /*exact=*/true, nullptr));
        }
        api().SDL_TLSCleanup();  // SDL's error text for this thread, which it frees only for threads of its own
        QMetaObject::invokeMethod(
            context_.get(), [this] { reopeningDone(); }, Qt::QueuedConnection);
    });
}

void SdlMedia::reopeningDone()
{
    reopening_ = false;
    const std::uint32_t device = reopened_.exchange(0);
    if (device == 0) {
        // Sought again while a tune wants it (the retry timer also spaces the
        // attempts that effects start).
        retryTimer_->start(retryMs_);
        retryMs_ = std::min(retryMs_ * 2, kLastRetryMs);
        return;
    }
    startDevice(device);
    if (tune_.isEmpty()) armIdleClose(idleCloseMs_);
}

void SdlMedia::closeDevice()
{
    if (!open_) return;
    open_ = false;
    idleTimer_->stop();
    watchTimer_->stop();
    if (loader_.joinable()) loader_.join();
    heldLong_.clear();  // the closing lets go of it
    // Closing waits for the audio thread's last round (tens of milliseconds):
    // that wait is not the interface's. The next open waits for it instead.
    closer_ = std::thread([this, device = device_] {
        api().SDL_CloseAudioDevice(device);
        std::lock_guard lock(lock_);
        freeSynthLocked();
        voice_.release();
    });
}

void SdlMedia::waitForClose()
{
    if (closer_.joinable()) closer_.join();
}

void SdlMedia::armIdleClose(int afterMs)
{
    if (open_) idleTimer_->start(std::max(afterMs, 0));
}

void SdlMedia::closeIfIdle()
{
    if (!open_ || !tune_.isEmpty()) return;
    bool effect = false;
    {
        std::lock_guard lock(lock_);
        effect = voice_.playing();
    }
    if (effect) {
        armIdleClose(idleCloseMs_);
        return;
    }
    closeDevice();
}

bool SdlMedia::keeps(const Samples& effect)
{
    return effect.size() * sizeof(std::int16_t) <= kKeptSoundBytes;
}

std::shared_ptr<const Samples> SdlMedia::loadEffect(const QString& path) const
{
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!api().SDL_LoadWAV_RW(api().SDL_RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &wav, &data, &length))
        return nullptr;
    // Converted once to the device's format, the way SDL converts.
    SDL_AudioCVT cvt{};
    const int built =
        api().SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, Uint8(channels_), frequency_);
    std::vector<Uint8> work;
    if (built >= 0) {
        const Uint32 frame = Uint32(SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels);
        cvt.len = int(length - length % std::max<Uint32>(frame, 1));
        work.resize(std::size_t(cvt.len) * std::size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(work.data(), data, std::size_t(cvt.len));
        cvt.buf = work.data();
        if (built > 0 && api().SDL_ConvertAudio(&cvt) != 0)
            work.clear();
        else if (built == 0)
            cvt.len_cvt = cvt.len;
    }
    api().SDL_FreeWAV(data);
    if (work.empty()) return nullptr;
    auto effect = std::make_shared<Samples>(std::size_t(cvt.len_cvt) / sizeof(std::int16_t));
    std::memcpy(effect->data(), work.data(), effect->size() * sizeof(std::int16_t));
    return effect;
}

void SdlMedia::releaseLongSounds()
{
    std::shared_ptr<const Samples> done;  // freed here, outside the lock
    {
        std::lock_guard lock(lock_);
        if (!voice_.sound() || keeps(*voice_.sound())) return;
        if (voice_.playing()) {
            releaseTimer_->start(kReleaseRetryMs);  // the device is behind: later
            return;
        }
        done = voice_.release();
    }
    heldLong_.clear();
}

QStringList SdlMedia::heldSounds() const
{
    QStringList held = effects_.keys();
    if (!heldLong_.isEmpty()) held << heldLong_;
    return held;
}

void SdlMedia::playSound(const QString& file)
{
    std::shared_ptr<const Samples> effect = effects_.value(file);
    if (!effect) {
        const QString path = findMediaFile(file);
        if (path.isEmpty() || !openDevice()) return;
        effect = loadEffect(path);
        if (!effect) return;
        if (keeps(*effect)) effects_.insert(file, effect);
    }
    if (!openDevice()) return;
    std::shared_ptr<const Samples> cutOff;
    {
        std::lock_guard lock(lock_);
        cutOff = voice_.sound();
        voice_.play(effect);
    }
    heldLong_ = keeps(*effect) ? QString() : file;
    const qint64 samplesPerSecond = qint64(frequency_) * channels_;
    const int lengthMs = int(qint64(effect->size()) * 1000 / std::max<qint64>(samplesPerSecond, 1));
    if (!heldLong_.isEmpty()) releaseTimer_->start(lengthMs + kReleaseRetryMs);
    if (tune_.isEmpty()) armIdleClose(lengthMs + idleCloseMs_);
}

void SdlMedia::haltTune()
{
    {
        std::lock_guard lock(lock_);
        if (player_) {
            api().delete_fluid_player(player_);
            player_ = nullptr;
        }
        pendingMidi_.clear();
        playingMidi_.clear();
        playing_ = 0;
    }
    ++generation_;
    tune_.clear();
    armIdleClose(idleCloseMs_);
}

void SdlMedia::playTune(const QString& file)
{
    haltTune();
    const QString path = findMediaFile(file);
    if (path.isEmpty()) return;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray midi = in.readAll();
    const QString soundfont = soundfontFor(midi);
    // Without a device the tune waits on the synthesiser for one to appear.
    if (!midi.startsWith("MThd") || soundfont.isEmpty() || !(openDevice() || missing_)) return;
    const std::optional<double> seconds = midiFileSeconds(midi);
    const std::int64_t frames = seconds ? std::llround(*seconds * frequency_) : 0;

    tune_ = file;
    idleTimer_->stop();
    bool load = false;
    {
        std::lock_guard lock(lock_);
        if (synth_ && soundfontServes(synthSoundfont_, soundfont)) {
            startTuneLocked(midi, generation_, frames);
        } else {
            // Played as soon as its soundfont is in, by the thread that loads it.
            pendingMidi_ = midi;
            pendingGeneration_ = generation_;
            pendingFrames_ = frames;
            pendingSoundfont_ = soundfont;
            load = !std::exchange(loading_, true);
        }
    }
    if (load) {
        if (loader_.joinable()) loader_.join();  // the last load, long finished
        loader_ = std::thread(&SdlMedia::loadSynth, this, frequency_);
    }
}

void SdlMedia::stopTune()
{
    haltTune();
}

void SdlMedia::loadSynth(int frequency)
{
    // Loading a soundfont takes milliseconds to tens of them: here, not on
    // the GUI thread. A helper pool the library may start for it ends with
    // this thread.
    const bool loaded = loadFluidSynth();
    if (g_ompSetNumThreads) g_ompSetNumThreads(1);
    QString soundfont;
    {
        std::lock_guard lock(lock_);
        soundfont = pendingSoundfont_;
    }
    for (;;) {
        fluid_settings_t* settings = nullptr;
        fluid_synth_t* synth = loaded ? newSynth(frequency, soundfont, settings) : nullptr;
        // Loading leaves freed scratch memory behind in this thread's heap: given back.
        malloc_trim(0);
        std::unique_lock lock(lock_);
        if (synth && !pendingMidi_.isEmpty() && !soundfontServes(soundfont, pendingSoundfont_)) {
            // Meanwhile a tune asked for another soundfont: that one instead.
            soundfont = pendingSoundfont_;
            lock.unlock();
            api().delete_fluid_synth(synth);
            api().delete_fluid_settings(settings);
            continue;
        }
        loading_ = false;
        if (!synth) {
            pendingMidi_.clear();
            return;
        }
        // A synthesiser with another soundfont goes (nothing plays on it: its tune was halted).
        fluid_synth_t* oldSynth = std::exchange(synth_, synth);
        fluid_settings_t* oldSettings = std::exchange(settings_, settings);
        synthSoundfont_ = soundfont;
        if (!pendingMidi_.isEmpty())
            startTuneLocked(std::exchange(pendingMidi_, {}), pendingGeneration_, pendingFrames_);
        lock.unlock();
        if (oldSynth) api().delete_fluid_synth(oldSynth);
        if (oldSettings) api().delete_fluid_settings(oldSettings);
        return;
    }
}

void SdlMedia::startTuneLocked(const QByteArray& midi, std::uint64_t generation, std::int64_t frames)
{
    // Every tune starts from a fresh synthesiser state, as if it had its own.
    api().fluid_synth_system_reset(synth_);
    player_ = api().new_fluid_player(synth_);
    if (!player_) return;
    playingMidi_ = midi;  // kept alive while the player may read it
    if (api().fluid_player_add_mem(player_, playingMidi_.constData(), std::size_t(playingMidi_.size())) != FLUID_OK ||
        api().fluid_player_play(player_) != FLUID_OK) {
        api().delete_fluid_player(player_);
        player_ = nullptr;
        return;
    }
    playing_ = generation;
    tuneFrames_ = frames;
    framesMixed_ = 0;
}

void SdlMedia::freeSynthLocked()
{
    if (player_) api().delete_fluid_player(player_);
    player_ = nullptr;
    if (synth_) api().delete_fluid_synth(synth_);
    synth_ = nullptr;
    if (settings_) api().delete_fluid_settings(settings_);
    settings_ = nullptr;
    synthSoundfont_.clear();
    playing_ = 0;
    pendingMidi_.clear();
    playingMidi_.clear();
}

void SdlMedia::mixAudio(void* self, unsigned char* stream, int bytes)
{
    // Audio thread: the tune first, then the effect on top.
    auto* media = static_cast<SdlMedia*>(self);
    media->rounds_.fetch_add(1, std::memory_order_relaxed);
    std::memset(stream, 0, std::size_t(bytes));  // 16-bit silence
    std::lock_guard lock(media->lock_);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    if (media->player_) media->mixMusicLocked(out, bytes / (media->channels_ * kBytesPerSample));
    media->voice_.mixInto(out, std::size_t(bytes) / sizeof(std::int16_t));
}

void SdlMedia::mixMusicLocked(std::int16_t* out, int frames)
{
    if (channels_ == 2) {
        api().fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
    } else {
        std::vector<std::int16_t>& lr = stereo_;
        lr.resize(std::size_t(frames) * 2);
        api().fluid_synth_write_s16(synth_, frames, lr.data(), 0, 2, lr.data(), 1, 2);
        for (int i = 0; i < frames; ++i) {
            std::int16_t* frame = out + std::size_t(i) * std::size_t(channels_);
            if (channels_ == 1) {
                frame[0] = std::int16_t((lr[2 * std::size_t(i)] + lr[2 * std::size_t(i) + 1]) / 2);
            } else {
                frame[0] = lr[2 * std::size_t(i)];
                frame[1] = lr[2 * std::size_t(i) + 1];
            }
        }
    }
    framesMixed_ += frames;
    if (playing_ == 0) return;
    // The end counts from the tune's written length, not from the last notes'
    // decay; without a known length the player running out is the end.
    const bool ended =
        tuneFrames_ > 0 ? framesMixed_ >= tuneFrames_ : api().fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
    if (ended) reportEnd(std::exchange(playing_, 0));
}

void SdlMedia::reportEnd(std::uint64_t generation)
{
    QMetaObject::invokeMethod(
        context_.get(),
        [this, generation] {
            // A play or stop since then makes this end stale.
            if (generation != generation_) return;
            const QString ended = tune_;
            haltTune();  // the synthesiser may still be rendering the last notes' decay
            if (onTuneEnded) onTuneEnded(ended);
        },
        Qt::QueuedConnection);
}

std::vector<std::int16_t> renderTune(const QByteArray& midi, const QString& soundfont, int frequency,
                                     double tailSeconds)
{
    std::vector<std::int16_t> out;
    const std::optional<double> seconds = midiFileSeconds(midi);
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = seconds && loadFluidSynth() ? newSynth(frequency, soundfont, settings) : nullptr;
    if (!synth) return out;
    api().fluid_synth_system_reset(synth);
    fluid_player_t* player = api().new_fluid_player(synth);
    if (player && api().fluid_player_add_mem(player, midi.constData(), std::size_t(midi.size())) == FLUID_OK &&
        api().fluid_player_play(player) == FLUID_OK) {
        const std::int64_t frames = std::llround((*seconds + tailSeconds) * frequency);
        out.resize(std::size_t(frames) * 2);
        // In the rounds the audio thread renders them.
        for (std::int64_t at = 0; at < frames; at += kDeviceFrames) {
            const int n = int(std::min<std::int64_t>(kDeviceFrames, frames - at));
            std::int16_t* block = out.data() + std::size_t(at) * 2;
            api().fluid_synth_write_s16(synth, n, block, 0, 2, block, 1, 2);
        }
    }
    if (player) api().delete_fluid_player(player);
    api().delete_fluid_synth(synth);
    api().delete_fluid_settings(settings);
    return out;
}

std::unique_ptr<Media> openAudio()
{
    if (!loadSoundLibraries()) {
        sayNoSound("нет библиотеки SDL2");
        return std::make_unique<SilentMedia>();
    }
    if (g_open.exchange(true)) {
        sayNoSound("устройство уже занято этой игрой");
        return std::make_unique<SilentMedia>();
    }
    // Qt handles Ctrl+C and friends; SDL must not take them over.
    api().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlMedia> media(new SdlMedia());
    if (api().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // No driver now (the one asked for has no server yet): sought when a tune wants it.
        sayNoSound(api().SDL_GetError());
        media->missing_ = true;
        media->retryTimer_->start(media->retryMs_);
        return media;
    }
    media->sdlStarted_.store(true);
    if (!media->openDevice()) {
        sayNoSound(api().SDL_GetError());
        return media;
    }
    // Opened now, so a missing device shows at start; closed again if nothing plays.
    media->armIdleClose(media->idleCloseMs_);
    return media;
}

}  // namespace bp
