// The one effect voice: what it adds to the stream, where a new effect cuts
// off the old, and what it holds once an effect has played out.
#include "media/effect_voice.h"

#include <gtest/gtest.h>

using namespace bp;

namespace {

std::shared_ptr<const Samples> sound(Samples samples)
{
    return std::make_shared<const Samples>(std::move(samples));
}

}  // namespace

TEST(EffectVoice, AddsToTheStreamAndClipsAtTheEdges)
{
    EffectVoice voice;
    voice.play(sound({500, -500, 5000, -5000, 32767, -32768}));
    Samples stream = {1000, -1000, 30000, -30000, -1, 0};
    voice.mixInto(stream.data(), stream.size());
    EXPECT_EQ(stream, (Samples{1500, -1500, 32767, -32768, 32766, -32768}));
    EXPECT_FALSE(voice.playing());
}

TEST(EffectVoice, PlaysAcrossRoundsAndANewEffectStartsFromItsBeginning)
{
    EffectVoice voice;
    Samples stream(4, 0);
    voice.mixInto(stream.data(), stream.size());
    EXPECT_EQ(stream, Samples(4, 0)) << "nothing playing adds nothing";

    const auto first = sound({1, 2, 3, 4, 5, 6});
    voice.play(first);
    voice.mixInto(stream.data(), stream.size());
    EXPECT_EQ(stream, (Samples{1, 2, 3, 4}));
    stream.assign(4, 10);
    voice.mixInto(stream.data(), stream.size());
    EXPECT_EQ(stream, (Samples{15, 16, 10, 10})) << "the rest, then the stream as it was";
    EXPECT_FALSE(voice.playing());
    EXPECT_EQ(voice.sound(), first) << "held until let go";

    voice.play(sound({7, 8, 9}));
    stream.assign(2, 0);
    voice.mixInto(stream.data(), stream.size());
    voice.play(sound({100}));  // cuts off the 9
    stream.assign(2, 0);
    voice.mixInto(stream.data(), stream.size());
    EXPECT_EQ(stream, (Samples{100, 0}));

    EXPECT_NE(voice.release(), nullptr);
    EXPECT_EQ(voice.sound(), nullptr);
    EXPECT_FALSE(voice.playing());
}
