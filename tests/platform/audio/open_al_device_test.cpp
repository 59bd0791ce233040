#include "platform/audio/open_al_device.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "support/loopback_audio.h"
#include "support/test_clips.h"

namespace {

using namespace Engine;
using Testing::kClipLevel;
using Testing::LoopbackAudio;
using Testing::SteadyClip;

constexpr float kTolerance = 0.005f;

class OpenAlDeviceTest : public testing::Test {
protected:
    LoopbackAudio audio;
    AudioSource& source = Node::Create("Source").Add<AudioSource>();
};

TEST_F(OpenAlDeviceTest, VolumeGroupAndMuteReachARunningLoop) {
    const auto group = std::make_shared<AudioGroup>();
    source.SetClip(SteadyClip("hum", 0.1));
    source.SetLoop(true);
    source.SetOutput(group);
    source.Play();
    EXPECT_NEAR(audio.ListenSettled(), kClipLevel, kTolerance);

    source.SetVolume(0.5f);
    group->SetVolume(0.5f);
    EXPECT_NEAR(audio.ListenSettled(), kClipLevel / 4, kTolerance);
    source.SetMute(true);
    EXPECT_LT(audio.ListenSettled(), LoopbackAudio::kSilence);
    source.SetMute(false);
    EXPECT_NEAR(audio.ListenSettled(), kClipLevel / 4, kTolerance);

    source.GetNode().SetActive(false);
    EXPECT_LT(audio.ListenSettled(), LoopbackAudio::kSilence);
}

TEST_F(OpenAlDeviceTest, OneShotsOverlapAndPitchShortensThem) {
    const AudioClip clip = SteadyClip("hum", 1);
    source.SetPitch(2);
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    EXPECT_NEAR(audio.ListenSettled(0.35), 2 * kClipLevel, kTolerance);
    EXPECT_TRUE(source.IsPlaying());
    audio.Listen(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(OpenAlDeviceTest, APileUpOfSoundsNeitherClipsNorFails) {
    const AudioClip clip = SteadyClip("hum", 1);
    // More than the device has voices for.
    for (int i = 0; i < 300; ++i) {
        source.PlayOneShot(clip);
    }
    EXPECT_THAT(audio.Listen(0.1), testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
}

TEST_F(OpenAlDeviceTest, ASoundStartedAgainWhenEveryVoiceIsTakenStartsInItsOwn) {
    source.SetClip(SteadyClip("hum", 1));
    source.SetLoop(true);
    source.Play();
    auto& crowd = Node::Create("Crowd").Add<AudioSource>();
    const AudioClip chime = SteadyClip("chime", 1);
    // More than the device has voices for.
    for (int i = 0; i < 300; ++i) {
        crowd.PlayOneShot(chime);
    }
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(OpenAlDefaultDeviceTest, NoDeviceIsOneQuietLine) {
    testing::internal::CaptureStderr();
    const auto device = Platform::OpenAlDevice::Open();
    const std::string said = testing::internal::GetCapturedStderr();
    if (device) GTEST_SKIP() << "this machine has an audio device";
    EXPECT_EQ(said, "warning: There is no audio device, so the game will be silent.\n");
}

}  // namespace
