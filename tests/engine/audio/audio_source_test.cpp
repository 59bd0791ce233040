#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/test_clips.h"

namespace {

using namespace Engine;
using Testing::RunSeconds;

TEST(AudioSource, WithoutADeviceASoundStillLastsItsLengthOverItsPitch) {
    auto& source = Node::Create("Source").Add<AudioSource>();
    source.SetClip(Testing::SteadyClip("hum", 2));
    source.Play();
    Time::SetScale(0);
    RunSeconds(1);
    source.SetPitch(2);
    source.GetNode().SetParent(&Node::Create("Elsewhere"));
    RunSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, WithoutADeviceASoundIsHeldWhileTheGameIsAway) {
    auto& source = Node::Create("Source").Add<AudioSource>();
    source.SetClip(Testing::SteadyClip("hum", 1));
    source.Play();
    RunSeconds(0.5);
    Runtime::Pause();
    Runtime::Resume(10);
    RunSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying()) << "as a device holds its voices in the background";
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PlaysOnlyWhileItsNodeIsActive) {
    auto& source = Node::Create("Source").Add<AudioSource>();
    source.SetClip(Testing::SteadyClip("hum", 1));
    source.SetPlayOnEnable(true);
    source.GetNode().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.GetNode().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, AMissingSoundIsLoggedOnce) {
    Testing::LogCapture log;
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_EQ(log.Count("no_such_sound"), 1);
}

TEST(AudioClip, ReadsAWholeFileAndRefusesEveryTruncationOfIt) {
    using namespace std::string_literals;
    const std::string wave =
        "RIFF\0\0\0\0WAVE"
        "note\1\0\0\0x\0"
        "fmt \20\0\0\0\1\0\1\0\4\0\0\0\10\0\0\0\2\0\20\0"
        "data\4\0\0\0\1\0\376\377"s;
    const auto load = [](std::string_view bytes) {
        Files::Write("blip.wav", bytes);
        return AudioClip::FromFile(Files::DataFolder() / "blip.wav");
    };

    const AudioClip clip = load(wave);
    EXPECT_EQ(clip.Name(), "blip");
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_THAT(clip.ReadSamples(), testing::ElementsAre(1, -2));
    for (size_t size = 0; size < wave.size(); ++size) {
        EXPECT_FALSE(load(wave.substr(0, size))) << size;
    }
}

}  // namespace
