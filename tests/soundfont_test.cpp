// The tunes' soundfont, cut out of TimGM6mb by the build: each tune must
// sound with it exactly as with the whole soundfont, sample for sample, and
// any other MIDI file must still get the whole one.
#include "media/soundfont.h"
#include "media/sdl_media.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace bp;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double rms(const std::vector<std::int16_t>& v)
{
    double sum = 0;
    for (std::int16_t s : v) sum += double(s) * s;
    return v.empty() ? 0 : std::sqrt(sum / double(v.size()));
}

}  // namespace

TEST(TunesSoundfont, EveryTuneSoundsAsWithTheWholeSoundfontSampleForSample)
{
    // The build makes it and copies the tunes into the build folder, the tests' working directory.
    const QString cut = QFileInfo(QString::fromLatin1(kTunesSoundfont)).absoluteFilePath();
    ASSERT_TRUE(QFileInfo(cut).isFile()) << "the build did not make " << kTunesSoundfont;
    const QString whole = soundfontFor(QByteArray("MThd, but no tune of ours"));
    ASSERT_FALSE(whole.isEmpty()) << "TimGM6mb is not installed";
    ASSERT_NE(whole, cut);
    // The point of it: a small part of the whole.
    EXPECT_LT(QFileInfo(cut).size() * 5, QFileInfo(whole).size());

    for (const char* name : {"Intro.mid", "Music.mid", "Music2.mid"}) {
        const QByteArray midi = readAll(QString::fromLatin1(name));
        ASSERT_FALSE(midi.isEmpty()) << name;
        EXPECT_EQ(soundfontFor(midi), cut) << name << " is not played with the soundfont cut for it";
        // Past the written end too: the last notes' decay is heard.
        const std::vector<std::int16_t> withWhole = renderTune(midi, whole, SdlMedia::kFrequency, 3.0);
        const std::vector<std::int16_t> withCut = renderTune(midi, cut, SdlMedia::kFrequency, 3.0);
        ASSERT_FALSE(withWhole.empty()) << name;
        EXPECT_GT(rms(withWhole), 300) << name << " is silent";
        ASSERT_EQ(withCut.size(), withWhole.size()) << name;
        size_t differing = 0;
        size_t first = withCut.size();
        int largest = 0;
        for (size_t i = 0; i < withCut.size(); ++i) {
            const int d = std::abs(int(withCut[i]) - int(withWhole[i]));
            if (d == 0) continue;
            ++differing;
            first = std::min(first, i);
            largest = std::max(largest, d);
        }
        EXPECT_EQ(differing, 0u) << name << ": " << differing << " of " << withCut.size()
                                 << " samples differ, the first at frame " << first / 2 << ", by up to " << largest;
    }
}
