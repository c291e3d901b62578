// The SDL2 backend, heard through SDL's disk audio driver: what the game
// plays must really come out, a tune's end must reach the GUI thread exactly
// when it ran out by itself, and no device must mean silence, not a failure.
#include "media/media.h"
#include "media/late_media.h"
#include "media/midi_length.h"
#include "media/sdl_media.h"
#include "testkit/test_game.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace bp;

namespace {

constexpr qint64 kBytesPerSecond = qint64(SdlMedia::kFrequency) * SdlMedia::kChannels * SdlMedia::kBytesPerSample;
// Generous: a loaded 2-core machine under the sanitizers is slow, never wrong.
constexpr int kPatienceMs = 60000;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The audio device is a raw file of interleaved 16-bit samples in a temp folder.
class DiskAudio {
public:
    DiskAudio()
        : driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", QFile::encodeName(dir_.filePath(QStringLiteral("out.raw"))))
    {
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString rawFile() const { return dir_.filePath(QStringLiteral("out.raw")); }
    qint64 written() const { return QFileInfo(rawFile()).size(); }

    // Waits until `seconds` more of audio have been rendered. Event processing
    // can be held back to leave queued calls undelivered on purpose.
    bool waitForAudio(double seconds, bool processEvents = true) const
    {
        const qint64 target = written() + qint64(seconds * double(kBytesPerSecond));
        QElapsedTimer clock;
        clock.start();
        while (written() < target) {
            if (clock.elapsed() > kPatienceMs) return false;
            if (processEvents) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(5);
        }
        return true;
    }

private:
    QTemporaryDir dir_;
    ScopedEnv driver_;
    ScopedEnv file_;
};

bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kPatienceMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A 16-bit mono WAV of a sine tone.
QByteArray toneWav(double hz, double seconds, double amplitude)
{
    const int rate = 22050;
    const int frames = int(seconds * rate);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i) out << qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
    return data;
}

// A one-track MIDI file: an organ chord held for `seconds` at 120 beats a minute.
QByteArray chordMidi(double seconds)
{
    const int ticks = int(seconds * 960);  // 480 per beat, two beats a second
    QByteArray track;
    auto delta = [&track](int value) {
        QByteArray bytes(1, char(value & 0x7f));
        while (value >>= 7) bytes.prepend(char(0x80 | (value & 0x7f)));
        track += bytes;
    };
    auto event = [&](int dt, std::initializer_list<int> bytes) {
        delta(dt);
        for (int b : bytes) track += char(b);
    };
    event(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20});  // 500000 us a beat
    event(0, {0xc0, 19});                         // church organ: sustained, loud
    for (int note : {60, 64, 67}) event(0, {0x90, note, 110});
    event(ticks, {0x80, 60, 0});
    for (int note : {64, 67}) event(0, {0x80, note, 0});
    event(0, {0xff, 0x2f, 0});

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData("MThd", 4);
    out << quint32(6) << quint16(0) << quint16(1) << quint16(480);
    out.writeRawData("MTrk", 4);
    out << quint32(track.size());
    file += track;
    return file;
}

struct Level {
    int peak = 0;
    double rms = 0;
};

Level levelOf(const QByteArray& raw, qint64 from, qint64 to)
{
    from = std::clamp<qint64>(from & ~qint64(1), 0, raw.size());
    to = std::clamp<qint64>(to & ~qint64(1), from, raw.size());
    Level level;
    double sum = 0;
    const qint64 count = (to - from) / 2;
    for (qint64 i = from; i < to; i += 2) {
        const int s = qint16(quint8(raw[i]) | (quint8(raw[i + 1]) << 8));
        level.peak = std::max(level.peak, std::abs(s));
        sum += double(s) * s;
    }
    if (count > 0) level.rms = std::sqrt(sum / double(count));
    return level;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The device stays open for `idleCloseMs` with nothing playing; long by
// default, so that a slow machine's pauses between steps never close it.
std::unique_ptr<Media> openDiskAudio(int idleCloseMs = 600000)
{
    auto media = openAudio();
    auto* sdl = dynamic_cast<SdlMedia*>(media.get());
    EXPECT_NE(sdl, nullptr) << "the disk driver did not open";
    if (sdl) sdl->setIdleCloseMs(idleCloseMs);
    return media;
}

}  // namespace

TEST(SdlMedia, PlaysASoundAndATuneAudibly)
{
    DiskAudio disk;
    writeFile(disk.path(QStringLiteral("tone.wav")), toneWav(440, 0.3, 0.5));
    writeFile(disk.path(QStringLiteral("chord.mid")), chordMidi(2.0));
    auto media = openDiskAudio();
    ASSERT_TRUE(media);

    ASSERT_TRUE(disk.waitForAudio(0.2));
    const qint64 effectFrom = disk.written();
    media->playSound(disk.path(QStringLiteral("tone.wav")));
    ASSERT_TRUE(disk.waitForAudio(0.6));
    const qint64 tuneFrom = disk.written();
    media->playTune(disk.path(QStringLiteral("chord.mid")));
    EXPECT_EQ(media->currentTune(), disk.path(QStringLiteral("chord.mid")));
    ASSERT_TRUE(disk.waitForAudio(1.5));
    // Again: a restart plays the copy prepared while the first one played.
    const qint64 againFrom = disk.written();
    media->playTune(disk.path(QStringLiteral("chord.mid")));
    ASSERT_TRUE(disk.waitForAudio(1.5));
    const qint64 againTo = disk.written();
    media.reset();  // closes the device and its file

    const QByteArray raw = readAll(disk.rawFile());
    ASSERT_GE(raw.size(), againTo);
    const Level before = levelOf(raw, 0, effectFrom);
    const Level effect = levelOf(raw, effectFrom, tuneFrom);
    const Level tune = levelOf(raw, tuneFrom, againFrom);
    const Level again = levelOf(raw, againFrom, againTo);
    EXPECT_EQ(before.peak, 0) << "nothing was playing yet";
    // The tone is at half scale; the mixer plays effects at full volume.
    EXPECT_GT(effect.peak, 12000);
    EXPECT_GT(effect.rms, 2000);
    EXPECT_GT(tune.peak, 2000);
    EXPECT_GT(tune.rms, 500);
    EXPECT_LT(tune.peak, 32767) << "the tune clips";
    EXPECT_GT(again.rms, 500);
}

TEST(SdlMedia, TheShippedSoundsAndTunesPlay)
{
    // The build copies them beside the program's working directory.
    const QString dirs[] = {QDir::currentPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/..")};
    auto locate = [&](const QString& name) -> QString {
        for (const QString& dir : dirs)
            if (QFileInfo(dir, name).isFile()) return QFileInfo(dir, name).absoluteFilePath();
        return {};
    };
    DiskAudio disk;
    auto media = openDiskAudio();
    ASSERT_TRUE(media);
    const QStringList files = shippedMediaFiles();
    ASSERT_GE(files.size(), 8);
    QList<std::pair<qint64, qint64>> spans;
    for (const QString& file : files) {
        const bool tune = file.endsWith(QLatin1String(".mid"));
        const QString path = locate(file);
        ASSERT_FALSE(path.isEmpty()) << file.toStdString() << " is not in the build folder";
        const qint64 from = disk.written();
        if (tune)
            media->playTune(path);
        else
            media->playSound(path);
        ASSERT_TRUE(disk.waitForAudio(tune ? 2.5 : 0.4));
        spans.append({from, disk.written()});
    }
    media.reset();
    const QByteArray raw = readAll(disk.rawFile());
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const Level level = levelOf(raw, spans[i].first, spans[i].second);
        EXPECT_GT(level.rms, 300) << files[i].toStdString() << " is silent";
        EXPECT_LT(level.peak, 32767) << files[i].toStdString() << " clips";
    }
}

TEST(SdlMedia, ATuneThatRunsOutIsReportedOnTheGuiThreadAStoppedOneIsNot)
{
    DiskAudio disk;
    const QString a = disk.path(QStringLiteral("a.mid"));
    const QString b = disk.path(QStringLiteral("b.mid"));
    writeFile(a, chordMidi(0.3));
    writeFile(b, chordMidi(0.3));
    auto media = openDiskAudio();
    ASSERT_TRUE(media);

    QStringList ended;
    bool offThread = false;
    std::function<void(const QString&)> then;
    media->onTuneEnded = [&](const QString& file) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) offThread = true;
        ended << file;
        if (then) then(file);
    };
    auto endsAfter = [&](const std::function<void()>& act) {
        ended.clear();
        act();
        if (!waitUntil([&] { return !ended.isEmpty(); })) ended << QStringLiteral("(none)");
        return ended;
    };

    // The end counts from the tune's written length, not from the synthesiser
    // falling silent two seconds later: by the time a second of audio is out,
    // the end of this 0.3 s tune is already queued.
    ended.clear();
    media->playTune(a);
    ASSERT_TRUE(disk.waitForAudio(1.0, /*processEvents=*/false));
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, QStringList{a});
    EXPECT_TRUE(media->currentTune().isEmpty());

    // Restarting from the report loops it, as tune 1 does.
    int rounds = 0;
    then = [&](const QString& file) {
        if (++rounds < 2) media->playTune(file);
    };
    ended.clear();
    media->playTune(a);
    ASSERT_TRUE(waitUntil([&] { return ended.size() == 2; }));
    EXPECT_EQ(ended, QStringList({a, a}));
    EXPECT_TRUE(media->currentTune().isEmpty());
    then = nullptr;

    // A stop or a replacement is no end: only the tune that runs out reports.
    EXPECT_EQ(endsAfter([&] {
                  media->playTune(a);
                  media->stopTune();
                  media->playTune(b);
              }),
              QStringList{b});
    EXPECT_EQ(endsAfter([&] {
                  media->playTune(a);
                  media->playTune(b);
              }),
              QStringList{b});

    // The end of `a` is already queued but not yet delivered when the player
    // moves on: it is stale and dropped.
    EXPECT_EQ(endsAfter([&] {
                  media->playTune(a);
                  EXPECT_TRUE(disk.waitForAudio(1.0, /*processEvents=*/false));
                  media->playTune(b);
              }),
              QStringList{b});

    ended.clear();
    media->playTune(a);
    ASSERT_TRUE(disk.waitForAudio(1.0, /*processEvents=*/false));
    media->stopTune();
    media->playTune(a);
    media->stopTune();
    ASSERT_TRUE(disk.waitForAudio(1.0));
    EXPECT_TRUE(ended.isEmpty()) << ended.join(u' ').toStdString();

    // A file that is not there plays nothing and never ends.
    media->playTune(disk.path(QStringLiteral("missing.mid")));
    media->playSound(disk.path(QStringLiteral("missing.wav")));
    EXPECT_TRUE(media->currentTune().isEmpty());
    ASSERT_TRUE(disk.waitForAudio(0.5));
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_FALSE(offThread);
}

TEST(SdlMedia, TheDeviceClosesWhenNothingPlaysAndOpensForTheNextSoundOrTune)
{
    DiskAudio disk;
    writeFile(disk.path(QStringLiteral("tone.wav")), toneWav(440, 0.3, 0.5));
    writeFile(disk.path(QStringLiteral("chord.mid")), chordMidi(0.6));
    auto media = openDiskAudio(/*idleCloseMs=*/200);
    ASSERT_TRUE(media);
    auto& sdl = dynamic_cast<SdlMedia&>(*media);
    QStringList ended;
    media->onTuneEnded = [&](const QString& file) { ended << file; };

    // A tune keeps it open for as long as it plays, well past the idle time.
    media->playTune(disk.path(QStringLiteral("chord.mid")));
    ASSERT_TRUE(disk.waitForAudio(0.45));
    EXPECT_TRUE(sdl.deviceOpen());
    ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(ended, QStringList{disk.path(QStringLiteral("chord.mid"))});

    // Then nothing plays: it closes, and no more audio is written.
    // (The device finishes its last round on its own after the close.)
    ASSERT_TRUE(waitUntil([&] { return !sdl.deviceOpen(); }));
    auto settle = [](int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle(200);
    const qint64 closedAt = disk.written();
    settle(400);
    EXPECT_EQ(disk.written(), closedAt);

    // A sound opens it again (the disk driver starts its file anew) and is heard.
    media->playSound(disk.path(QStringLiteral("tone.wav")));
    EXPECT_TRUE(sdl.deviceOpen());
    ASSERT_TRUE(disk.waitForAudio(0.3, /*processEvents=*/false));
    const Level effect = levelOf(readAll(disk.rawFile()), 0, disk.written());
    EXPECT_GT(effect.peak, 12000);

    // So does a tune after the next close, on a synthesiser loaded anew.
    ASSERT_TRUE(waitUntil([&] { return !sdl.deviceOpen(); }));
    ended.clear();
    media->playTune(disk.path(QStringLiteral("chord.mid")));
    ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    const Level tune = levelOf(readAll(disk.rawFile()), 0, disk.written());
    EXPECT_GT(tune.rms, 500);
    EXPECT_LT(tune.peak, 32767);
}

TEST(SdlMedia, ALongEffectIsLetGoOnceItHasEndedAShortOneIsKept)
{
    DiskAudio disk;
    const QString longSound = disk.path(QStringLiteral("long.wav"));
    const QString shortSound = disk.path(QStringLiteral("short.wav"));
    writeFile(longSound, toneWav(440, 2.0, 0.5));   // converted for the device: 345 KiB
    writeFile(shortSound, toneWav(660, 0.2, 0.5));  // 34 KiB
    auto media = openDiskAudio();
    ASSERT_TRUE(media);
    auto& sdl = dynamic_cast<SdlMedia&>(*media);
    auto held = [&](const QString& file) { return sdl.heldSounds().contains(file); };

    media->playSound(shortSound);
    media->playSound(longSound);  // cuts the short one off
    ASSERT_TRUE(disk.waitForAudio(1.0));
    EXPECT_TRUE(held(longSound)) << "let go while it plays";
    ASSERT_TRUE(waitUntil([&] { return !held(longSound); }));
    EXPECT_TRUE(held(shortSound));

    // Asked for again, it is read anew and heard whole.
    qint64 from = disk.written();
    media->playSound(longSound);
    ASSERT_TRUE(disk.waitForAudio(1.5));
    EXPECT_GT(levelOf(readAll(disk.rawFile()), from, disk.written()).rms, 5000);

    // Cut off by another sound, it goes at once.
    from = disk.written();
    media->playSound(shortSound);
    EXPECT_FALSE(held(longSound));
    ASSERT_TRUE(disk.waitForAudio(0.15));
    EXPECT_GT(levelOf(readAll(disk.rawFile()), from, disk.written()).rms, 5000);
}

TEST(LateMedia, WhatWasAskedBeforeTheSoundOpenedPlaysWhenItDoes)
{
    struct Case {
        const char* what;
        std::function<void(LateMedia&)> before;
        QStringList sounds;
        QStringList tunes;
    };
    const Case cases[] = {
        {"the last effect and the tune",
         [](LateMedia& m) {
             m.playSound(QStringLiteral("click.wav"));
             m.playSound(QStringLiteral("intro.wav"));
             m.playTune(QStringLiteral("Intro.mid"));
         },
         {QStringLiteral("intro.wav")},
         {QStringLiteral("Intro.mid")}},
        {"a tune stopped again is not started",
         [](LateMedia& m) {
             m.playTune(QStringLiteral("Intro.mid"));
             m.stopTune();
         },
         {},
         {}},
        {"an effect asked for long ago is over",
         [](LateMedia& m) {
             m.playSound(QStringLiteral("intro.wav"));
             QThread::msleep(LateMedia::kLateSoundMs + 100);
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LateMedia late;
        c.before(late);
        EXPECT_EQ(late.currentTune(), c.tunes.value(0));
        auto real = std::make_unique<RecordingMedia>();
        RecordingMedia& recorded = *real;
        late.attach(std::move(real));
        EXPECT_EQ(recorded.sounds, c.sounds);
        EXPECT_EQ(recorded.tunesStarted, c.tunes);
        EXPECT_EQ(late.currentTune(), c.tunes.value(0));
    }

    // Once there, everything goes straight through, and tune ends come back.
    LateMedia late;
    QStringList ended;
    late.onTuneEnded = [&](const QString& file) { ended << file; };
    auto real = std::make_unique<RecordingMedia>();
    RecordingMedia& recorded = *real;
    late.attach(std::move(real));
    late.playSound(QStringLiteral("click.wav"));
    late.playTune(QStringLiteral("Music.mid"));
    EXPECT_EQ(recorded.sounds, QStringList{QStringLiteral("click.wav")});
    EXPECT_EQ(late.currentTune(), QStringLiteral("Music.mid"));
    recorded.endTune();
    EXPECT_EQ(ended, QStringList{QStringLiteral("Music.mid")});
    late.playTune(QStringLiteral("Music2.mid"));
    late.stopTune();
    EXPECT_EQ(recorded.tunesStopped, QStringList{QStringLiteral("Music2.mid")});
    EXPECT_TRUE(late.currentTune().isEmpty());
}

TEST(SdlMedia, WithoutADeviceTheGameRunsSilentAndSaysSoOnce)
{
    std::optional<ScopedEnv> driver(std::in_place, "SDL_AUDIODRIVER", "no_such_audio_driver");
    testing::internal::CaptureStderr();
    auto media = openAudio();
    media->playSound(QStringLiteral("click.wav"));
    media->playTune(QStringLiteral("Music.mid"));
    const std::string said = testing::internal::GetCapturedStderr();

    auto* sdl = dynamic_cast<SdlMedia*>(media.get());
    ASSERT_NE(sdl, nullptr);
    EXPECT_FALSE(sdl->deviceOpen());
    EXPECT_TRUE(sdl->deviceMissing());
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.back(), '\n');
    EXPECT_EQ(media->currentTune(), QStringLiteral("Music.mid"));
    media->stopTune();
    EXPECT_TRUE(media->currentTune().isEmpty());

    // The failed attempt leaves nothing behind: a working device opens afterwards.
    media.reset();
    driver.reset();
    DiskAudio disk;
    auto again = openAudio();
    ASSERT_NE(dynamic_cast<SdlMedia*>(again.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<SdlMedia&>(*again).deviceOpen());
}

// The disk driver's file stands for the sound server: a link to a folder that
// is not there is a device that cannot be opened, a link to /dev/full one that
// is lost at its first write. The tune asked for meanwhile waits, and is
// heard once the link leads to a real file.
TEST(SdlMedia, ADeviceMissingAtTheStartOrLostIsSoughtAgainWhileATuneWantsIt)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("device"));
    const QString file = dir.filePath(QStringLiteral("later/out.raw"));
    const auto pointTo = [&](const QString& target) {
        // Replaced in one step, so that a reopening never finds no link at all.
        const QString next = dir.filePath(QStringLiteral("next"));
        ASSERT_TRUE(QFile::link(target, next));
        ASSERT_EQ(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(link).constData()), 0);
    };
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv device("SDL_DISKAUDIOFILE", QFile::encodeName(link));
    ASSERT_TRUE(QFile::link(file, link));
    const QString tune = dir.filePath(QStringLiteral("chord.mid"));
    writeFile(tune, chordMidi(30.0));

    testing::internal::CaptureStderr();
    auto media = openAudio();
    const std::string said = testing::internal::GetCapturedStderr();
    auto* sdl = dynamic_cast<SdlMedia*>(media.get());
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(sdl->deviceMissing());
    sdl->setIdleCloseMs(600000);
    media->playTune(tune);
    EXPECT_EQ(media->currentTune(), tune);

    // A device that takes no sound: opened, lost, and sought again.
    pointTo(QStringLiteral("/dev/full"));
    bool opened = false;
    ASSERT_TRUE(waitUntil([&] { return (opened = opened || sdl->deviceOpen()) && sdl->deviceMissing(); }));

    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("later")));
    pointTo(file);
    ASSERT_TRUE(waitUntil([&] { return sdl->deviceOpen() && QFileInfo(file).size() > kBytesPerSecond; }));
    EXPECT_EQ(media->currentTune(), tune);
    const Level level = levelOf(readAll(file), 0, kBytesPerSecond);
    EXPECT_GT(level.rms, 500) << "the tune is not heard on the device found again";
}

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

QByteArray smf(int format, int division, const QList<QByteArray>& tracks)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData("MThd", 4);
    out << quint32(6) << quint16(format) << quint16(tracks.size()) << quint16(division);
    for (const QByteArray& t : tracks) {
        out.writeRawData("MTrk", 4);
        out << quint32(t.size());
        out.writeRawData(t.constData(), int(t.size()));
    }
    return file;
}

}  // namespace

TEST(MidiLength, FollowsTheTempoMapToTheEndOfTheLongestTrack)
{
    const QByteArray eot = bytes({0xff, 0x2f, 0});
    struct Case {
        const char* what;
        QByteArray file;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"120 beats a minute unless told", smf(0, 480, {bytes({0, 0x90, 60, 100, 0x87, 0x40, 0x80, 60, 0, 0}) + eot}),
         1.0},
        {"a tempo change halfway",
         smf(0, 480,
             {bytes({0, 0x90, 60, 100, 0x83, 0x60, 0xff, 0x51, 3, 0x0f, 0x42, 0x40,  // 60 a minute
                     0x83, 0x60, 0x80, 60, 0, 0}) +
              eot}),
         1.5},
        {"tempo in the first track, running status, sysex, a trailing rest",
         smf(1, 96,
             {bytes({0, 0xff, 0x51, 3, 0x03, 0xd0, 0x90, 0}) + eot,  // 250000 us: 240 a minute
              bytes({0,   0xf0, 3,  0x7e, 0x7f, 0xf7, 0,   0xc0, 5,  0, 0x90, 60,
                     100, 0x60, 60, 0,    0x60, 62,   100, 0x60, 62, 0, 0x60}) +
                  eot}),
         1.0},
        {"not a MIDI file", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), std::nullopt},
        {"cut short", smf(0, 480, {bytes({0, 0x90, 60, 100, 0x87, 0x40, 0x80, 60})}), std::nullopt},
        {"SMPTE timing", smf(0, 0xe728, {bytes({0x60}) + eot}), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = midiFileSeconds(c.file);
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.what;
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-9) << c.what;
        }
    }
}
