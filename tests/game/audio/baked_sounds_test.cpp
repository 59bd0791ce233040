/*
 * Checks the samples of the baked clips: loudness and quiet ends for effects, an unnoticeable loop
 * point for the music. Samples are interleaved, two to a frame.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "game/audio/sound_catalog.h"

namespace {

using namespace Game;
using Engine::AudioClip;

constexpr size_t kChannels = 2;

TEST(BakedSounds, EffectsAreEvenlyLoudAndStartAndEndAtRest) {
    for (const auto& effect : SoundCatalog::kEffects) {
        SCOPED_TRACE(effect.id);
        const std::vector<int16_t> samples = AudioClip::Load(effect.id).ReadSamples();
        ASSERT_FALSE(samples.empty());
        // Between -18 and -10 dB.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(4100), testing::Lt(10400)));
        EXPECT_THAT(std::span(samples).first(kChannels), testing::Each(0));
        EXPECT_THAT(std::span(samples).last(kChannels), testing::Each(0));
    }
}

TEST(BakedSounds, TheMusicRunsSmoothlyThroughItsSeam) {
    const AudioClip music = AudioClip::Load(SoundCatalog::kBackgroundMusic);
    ASSERT_GE(music.Length(), 60);
    const std::vector<int16_t> samples = music.ReadSamples();
    // The index wraps round, so frame -1 is the last frame and frame 0 the first, as in a loop.
    const auto left = [&](long frame) { return samples[(samples.size() + frame * kChannels) % samples.size()]; };
    // The bend is the second difference: 10, 20, 30 gives 0, while 10, 20, 10 gives 20, as a click
    // would.
    const auto bendAt = [&](long frame) { return std::abs(left(frame - 1) - 2 * left(frame) + left(frame + 1)); };

    int usual = 0;
    for (long frame = -2000; frame < -2; ++frame) {
        usual = std::max(usual, bendAt(frame));
    }
    EXPECT_GT(usual, 0);
    EXPECT_LE(std::max(bendAt(-1), bendAt(0)), usual);
}

}  // namespace
