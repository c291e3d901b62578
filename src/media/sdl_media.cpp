#include "media/sdl_media.h"

#include "media/midi_length.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <cstdio>
#include <utility>

namespace bp {

namespace {

// The mixer's music hook is a bare function pointer without user data, so the
// one open SdlMedia is found here. Set before the hook is installed, cleared
// after it is removed.
std::atomic<SdlMedia*> g_open{nullptr};

// FluidSynth's gain follows the music volume; at the maximum dense passages
// clip. This leaves headroom for them and for an effect on top.
constexpr int kMusicVolume = MIX_MAX_VOLUME * 5 / 8;

void sayNoSound(const char* why)
{
    std::fprintf(stderr, "Битоплав: звук недоступен (%s), игра идёт без звука\n", why);
    std::fflush(stderr);
}

}  // namespace

SdlMedia::SdlMedia(int frequency, int bytesPerFrame)
    : context_(std::make_unique<QObject>()), frequency_(frequency), bytesPerFrame_(bytesPerFrame)
{
}

SdlMedia::~SdlMedia()
{
    // Both calls take the audio lock: after them no callback of ours runs.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusicFinished(nullptr);
    g_open.store(nullptr);
    playing_.store(0);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    if (spare_) Mix_FreeMusic(spare_);
    for (Mix_Chunk* chunk : std::as_const(chunks_)) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // context_ goes last: its death drops end reports still queued for us.
}

void SdlMedia::playSound(const QString& file)
{
    Mix_Chunk* chunk = chunks_.value(file);
    if (!chunk) {
        const QString path = findMediaFile(file);
        if (path.isEmpty()) return;
        chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
        if (!chunk) return;
        chunks_.insert(file, chunk);
    }
    // One channel: playing on it cuts off the sound still there.
    Mix_PlayChannel(0, chunk, 0);
}

void SdlMedia::haltTune()
{
    // The mixer calls the finished hook from inside Mix_HaltMusic; with
    // playing_ at 0 that call reports nothing.
    playing_.store(0);
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    ++generation_;
    tune_.clear();
}

void SdlMedia::playTune(const QString& file)
{
    haltTune();
    const QString path = findMediaFile(file);
    if (path.isEmpty()) return;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return;
    const std::optional<double> seconds = midiFileSeconds(in.readAll());
    if (spare_ && sparePath_ == path) music_ = std::exchange(spare_, nullptr);
    else music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (!music_) return;

    tuneFrames_.store(seconds ? std::llround(*seconds * frequency_) : 0);
    framesMixed_.store(0);
    if (Mix_PlayMusic(music_, 0) != 0) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return;
    }
    // Set only now, so no frame mixed before the tune began is counted.
    playing_.store(generation_);
    tune_ = file;
    // After this call returns, so that starting the tune is not held up.
    QTimer::singleShot(0, context_.get(), [this, path, generation = generation_] {
        if (generation == generation_) loadSpare(path);
    });
}

void SdlMedia::loadSpare(const QString& path)
{
    if (spare_ && sparePath_ == path) return;
    if (spare_) Mix_FreeMusic(spare_);
    spare_ = Mix_LoadMUS(QFile::encodeName(path).constData());
    sparePath_ = path;
}

void SdlMedia::stopTune()
{
    haltTune();
}

void SdlMedia::reportEnd()
{
    const std::uint64_t generation = playing_.exchange(0);
    if (generation == 0) return;
    QMetaObject::invokeMethod(
        context_.get(),
        [this, generation] {
            // A play or stop since then makes this end stale.
            if (generation != generation_) return;
            const QString ended = tune_;
            haltTune();  // the mixer may still be rendering the last notes' decay
            if (onTuneEnded) onTuneEnded(ended);
        },
        Qt::QueuedConnection);
}

void SdlMedia::musicFinished()
{
    // Audio thread, inside the mixer: nothing here may call the mixer.
    if (SdlMedia* self = g_open.load()) self->reportEnd();
}

void SdlMedia::postMix(void* self, unsigned char*, int bytes)
{
    // Audio thread: counts the frames of the tune mixed so far.
    auto* media = static_cast<SdlMedia*>(self);
    const std::int64_t limit = media->tuneFrames_.load();
    if (limit <= 0 || media->playing_.load() == 0) return;
    const std::int64_t frames = bytes / media->bytesPerFrame_;
    if (media->framesMixed_.fetch_add(frames) + frames >= limit) media->reportEnd();
}

std::unique_ptr<Media> openAudio()
{
    if (g_open.load()) {
        sayNoSound("устройство уже занято этой игрой");
        return std::make_unique<SilentMedia>();
    }
    // Qt handles Ctrl+C and friends; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayNoSound(SDL_GetError());
        return std::make_unique<SilentMedia>();
    }
    // Without this the mixer looks for a soundfont of its own and finds none.
    Mix_SetSoundFonts(BITOPLAV_SOUNDFONT);
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(SdlMedia::kFrequency, AUDIO_S16SYS, SdlMedia::kChannels, 1024) != 0) {
        sayNoSound(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentMedia>();
    }
    Mix_AllocateChannels(1);
    Mix_VolumeMusic(kMusicVolume);

    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    std::unique_ptr<SdlMedia> media(new SdlMedia(frequency, channels * SDL_AUDIO_BITSIZE(format) / 8));
    g_open.store(media.get());
    Mix_HookMusicFinished(&SdlMedia::musicFinished);
    Mix_SetPostMix(&SdlMedia::postMix, media.get());
    return media;
}

}  // namespace bp
