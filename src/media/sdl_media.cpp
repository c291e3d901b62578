#include "media/sdl_media.h"

#include "media/midi_length.h"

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
#include <mutex>
#include <fluidsynth.h>
#include <malloc.h>
#include <utility>

namespace bp {

namespace {

// SDL's audio is process-wide: one SdlMedia at a time.
std::atomic<bool> g_open{false};

// The sound libraries are opened when they are needed, not when the program
// starts: loading them and the libraries they need takes longer than drawing
// the first window, and a game with the music off never needs FluidSynth.
#define BP_SDL_FUNCTIONS(X)                                                                                    \
    X(SDL_SetHint)                                                                                             \
    X(SDL_InitSubSystem)                                                                                       \
    X(SDL_QuitSubSystem)                                                                                       \
    X(SDL_GetError)                                                                                            \
    X(SDL_RWFromFile)                                                                                          \
    X(SDL_LoadWAV_RW)                                                                                          \
    X(SDL_FreeWAV)                                                                                             \
    X(SDL_BuildAudioCVT)                                                                                       \
    X(SDL_ConvertAudio)                                                                                        \
    X(SDL_OpenAudioDevice)                                                                                     \
    X(SDL_CloseAudioDevice)                                                                                    \
    X(SDL_PauseAudioDevice)                                                                                    \
    X(SDL_MixAudioFormat)

#define BP_FLUID_FUNCTIONS(X)                                                                                  \
    X(new_fluid_settings)                                                                                      \
    X(delete_fluid_settings)                                                                                   \
    X(fluid_settings_setnum)                                                                                   \
    X(fluid_settings_setint)                                                                                   \
    X(new_fluid_synth)                                                                                         \
    X(delete_fluid_synth)                                                                                      \
    X(fluid_synth_sfload)                                                                                      \
    X(fluid_synth_system_reset)                                                                                \
    X(fluid_synth_write_s16)                                                                                   \
    X(new_fluid_player)                                                                                        \
    X(delete_fluid_player)                                                                                     \
    X(fluid_player_add_mem)                                                                                    \
    X(fluid_player_play)                                                                                       \
    X(fluid_player_get_status)

struct SoundApi {
#define BP_SOUND_MEMBER(name) decltype(&::name) name = nullptr;
    BP_SDL_FUNCTIONS(BP_SOUND_MEMBER)
    BP_FLUID_FUNCTIONS(BP_SOUND_MEMBER)
#undef BP_SOUND_MEMBER
};

SoundApi g_api;
bool g_sdlLoaded = false;
bool g_fluidLoaded = false;
std::once_flag g_sdlOnce;
std::once_flag g_fluidOnce;

const SoundApi& api()
{
    return g_api;
}

// Debian's names for the versions we are built against; never closed.
#define BP_SOUND_LOAD(name)                                                         \
    g_api.name = reinterpret_cast<decltype(g_api.name)>(dlsym(library, #name));      \
    if (!g_api.name) return;

// With `library` loaded on this thread: Debian's FluidSynth loads a soundfont
// with a team of OpenMP threads, one a core, each leaving a heap behind; for
// one small soundfont, this thread alone does as well.
void loadOnThisThreadAlone(void* library)
{
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(library, "omp_set_num_threads"))) set(1);
}

bool loadFluidSynth()
{
    static void* library = nullptr;
    std::call_once(g_fluidOnce, [] {
        library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        BP_FLUID_FUNCTIONS(BP_SOUND_LOAD)
        g_fluidLoaded = true;
    });
    if (g_fluidLoaded) loadOnThisThreadAlone(library);
    return g_fluidLoaded;
}

}  // namespace

bool loadSoundLibraries()
{
    std::call_once(g_sdlOnce, [] {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        BP_SDL_FUNCTIONS(BP_SOUND_LOAD)
        g_sdlLoaded = true;
    });
    return g_sdlLoaded;
}

#undef BP_SOUND_LOAD

namespace {

// FluidSynth's output level. At full gain dense passages clip; this leaves
// headroom for them and for an effect on top (the level the tunes always had).
constexpr double kSynthGain = 0.75;

// Frames a round of the audio thread mixes: about 23 ms at 44.1 kHz.
constexpr int kDeviceFrames = 1024;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;

void sayNoSound(const char* why)
{
    std::fprintf(stderr, "Битоплав: звук недоступен (%s), игра идёт без звука\n", why);
    std::fflush(stderr);
}

}  // namespace

SdlMedia::SdlMedia() : context_(std::make_unique<QObject>()), idleTimer_(std::make_unique<QTimer>())
{
    idleTimer_->setSingleShot(true);
    QObject::connect(idleTimer_.get(), &QTimer::timeout, context_.get(), [this] { closeIfIdle(); });
}

SdlMedia::~SdlMedia()
{
    idleTimer_->stop();
    waitForClose();
    if (loader_.joinable()) loader_.join();
    if (open_) {
        // Waits for the audio thread: after it no callback of ours runs.
        api().SDL_CloseAudioDevice(device_);
        open_ = false;
    }
    {
        std::lock_guard lock(lock_);
        freeSynthLocked();
        effect_.reset();
    }
    api().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open.store(false);
    // context_ goes last: its death drops end reports still queued for us.
}

bool SdlMedia::openDevice()
{
    if (open_) return true;
    waitForClose();
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    want.callback = &SdlMedia::mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = api().SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    if (have.freq != frequency_ || have.channels != channels_) {
        // Effects are kept converted to the device's format: another format needs them anew.
        effects_.clear();
    }
    frequency_ = have.freq;
    channels_ = have.channels;
    open_ = true;
    api().SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlMedia::closeDevice()
{
    if (!open_) return;
    open_ = false;
    idleTimer_->stop();
    if (loader_.joinable()) loader_.join();
    // Closing waits for the audio thread's last round (tens of milliseconds):
    // that wait is not the interface's. The next open waits for it instead.
    closer_ = std::thread([this, device = std::exchange(device_, 0)] {
        api().SDL_CloseAudioDevice(device);
        std::lock_guard lock(lock_);
        freeSynthLocked();
        effect_.reset();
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
    bool effectPlaying = false;
    {
        std::lock_guard lock(lock_);
        effectPlaying = effect_ != nullptr;
    }
    if (effectPlaying) {
        armIdleClose(idleCloseMs_);
        return;
    }
    closeDevice();
}

std::shared_ptr<const std::vector<std::uint8_t>> SdlMedia::loadEffect(const QString& path) const
{
    SDL_AudioSpec spec{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    if (!api().SDL_LoadWAV_RW(api().SDL_RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &spec, &wav,
                              &length))
        return nullptr;
    SDL_AudioCVT cvt{};
    const int built = api().SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat,
                                             Uint8(channels_), frequency_);
    std::shared_ptr<std::vector<std::uint8_t>> data;
    if (built >= 0) {
        data = std::make_shared<std::vector<std::uint8_t>>(std::size_t(length) * std::size_t(std::max(cvt.len_mult, 1)));
        std::copy(wav, wav + length, data->begin());
        if (built > 0) {
            cvt.len = int(length);
            cvt.buf = data->data();
            if (api().SDL_ConvertAudio(&cvt) == 0) data->resize(std::size_t(cvt.len_cvt));
            else data.reset();
        } else {
            data->resize(length);
        }
    }
    api().SDL_FreeWAV(wav);
    return data;
}

void SdlMedia::playSound(const QString& file)
{
    // Opened first: an opening may find another format and drop the converted effects.
    const QString path = effects_.contains(file) ? QString() : findMediaFile(file);
    if ((!effects_.contains(file) && path.isEmpty()) || !openDevice()) return;
    auto effect = effects_.value(file);
    if (!effect) {
        effect = loadEffect(path.isEmpty() ? findMediaFile(file) : path);
        if (!effect) return;
        effects_.insert(file, effect);
    }
    {
        // One at a time: a new effect cuts off the one still playing.
        std::lock_guard lock(lock_);
        effect_ = effect;
        effectAt_ = 0;
    }
    if (tune_.isEmpty()) {
        const qint64 bytesPerSecond = qint64(frequency_) * channels_ * kBytesPerSample;
        armIdleClose(int(qint64(effect->size()) * 1000 / std::max<qint64>(bytesPerSecond, 1)) + idleCloseMs_);
    }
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
    if (path.isEmpty() || !QFileInfo::exists(QStringLiteral(BITOPLAV_SOUNDFONT))) return;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray midi = in.readAll();
    if (!midi.startsWith("MThd") || !openDevice()) return;
    const std::optional<double> seconds = midiFileSeconds(midi);
    const std::int64_t frames = seconds ? std::llround(*seconds * frequency_) : 0;

    tune_ = file;
    idleTimer_->stop();
    bool load = false;
    {
        std::lock_guard lock(lock_);
        if (synth_) {
            startTuneLocked(midi, generation_, frames);
        } else {
            // Played as soon as the soundfont is in, by the thread that loads it.
            pendingMidi_ = midi;
            pendingGeneration_ = generation_;
            pendingFrames_ = frames;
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
    // Loading the soundfont takes tens of milliseconds: here, not on the GUI
    // thread. A helper pool the library may start for it ends with this thread.
    fluid_settings_t* settings = loadFluidSynth() ? api().new_fluid_settings() : nullptr;
    fluid_synth_t* synth = nullptr;
    if (settings) {
        api().fluid_settings_setnum(settings, "synth.sample-rate", frequency);
        api().fluid_settings_setnum(settings, "synth.gain", kSynthGain);
        // Every call into the synthesiser is made under lock_ already.
        api().fluid_settings_setint(settings, "synth.threadsafe-api", 0);
        synth = api().new_fluid_synth(settings);
        if (synth && api().fluid_synth_sfload(synth, BITOPLAV_SOUNDFONT, 1) == FLUID_FAILED) {
            api().delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    // Loading leaves freed scratch memory behind in this thread's heap: given back.
    malloc_trim(0);
    std::lock_guard lock(lock_);
    loading_ = false;
    if (!synth) {
        if (settings) api().delete_fluid_settings(settings);
        pendingMidi_.clear();
        return;
    }
    settings_ = settings;
    synth_ = synth;
    if (!pendingMidi_.isEmpty()) startTuneLocked(std::exchange(pendingMidi_, {}), pendingGeneration_, pendingFrames_);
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
    playing_ = 0;
    pendingMidi_.clear();
    playingMidi_.clear();
}

void SdlMedia::mix(void* self, unsigned char* stream, int bytes)
{
    // Audio thread.
    auto* media = static_cast<SdlMedia*>(self);
    std::memset(stream, 0, std::size_t(bytes));  // silence, for signed 16-bit samples
    std::lock_guard lock(media->lock_);
    if (media->player_) media->renderTuneLocked(stream, bytes);
    if (media->effect_) {
        // At full volume, added with clipping, as a mixer channel would be.
        const std::vector<std::uint8_t>& effect = *media->effect_;
        const std::size_t n = std::min<std::size_t>(std::size_t(bytes), effect.size() - media->effectAt_);
        api().SDL_MixAudioFormat(stream, effect.data() + media->effectAt_, kFormat, Uint32(n), SDL_MIX_MAXVOLUME);
        media->effectAt_ += n;
        if (media->effectAt_ >= effect.size()) media->effect_.reset();
    }
}

void SdlMedia::renderTuneLocked(unsigned char* stream, int bytes)
{
    const int channels = channels_;
    const int frames = bytes / (channels * kBytesPerSample);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    if (channels == 2) {
        api().fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
    } else {
        stereo_.resize(std::size_t(frames) * 2);
        api().fluid_synth_write_s16(synth_, frames, stereo_.data(), 0, 2, stereo_.data(), 1, 2);
        for (int i = 0; i < frames; ++i) {
            std::int16_t* frame = out + std::size_t(i) * std::size_t(channels);
            const std::int16_t left = stereo_[2 * std::size_t(i)];
            const std::int16_t right = stereo_[2 * std::size_t(i) + 1];
            if (channels == 1) {
                frame[0] = std::int16_t((left + right) / 2);
            } else {
                frame[0] = left;
                frame[1] = right;
            }
        }
    }
    framesMixed_ += frames;
    if (playing_ == 0) return;
    // The end counts from the tune's written length, not from the last notes'
    // decay; without a known length the player running out is the end.
    const bool ended = tuneFrames_ > 0 ? framesMixed_ >= tuneFrames_
                                       : api().fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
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
    if (api().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayNoSound(api().SDL_GetError());
        g_open.store(false);
        return std::make_unique<SilentMedia>();
    }
    std::unique_ptr<SdlMedia> media(new SdlMedia());
    if (!media->openDevice()) {
        sayNoSound(api().SDL_GetError());
        return std::make_unique<SilentMedia>();  // media's end quits the subsystem and frees the slot
    }
    // Opened now, so a missing device shows at start; closed again if nothing plays.
    media->armIdleClose(media->idleCloseMs_);
    return media;
}

}  // namespace bp
