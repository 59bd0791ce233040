#include "platform/audio/open_al_device.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "support/loopback_audio.h"
#include "support/test_clips.h"

namespace {

namespace fs = std::filesystem;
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

// The left channel of what the sound library's file driver wrote: 32-bit floats, left and right alternating.
std::vector<float> LeftChannelOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> left;
    const size_t data = bytes.find("data");
    if (data == std::string::npos) return left;
    for (size_t at = data + 8; at + 2 * sizeof(float) <= bytes.size(); at += 2 * sizeof(float)) {
        std::memcpy(&left.emplace_back(), bytes.data() + at, sizeof(float));
    }
    return left;
}

// The largest step from one sample to the next once the sound is up, the silence after the last one included. A steady
// clip starts with a step of its own, which is not counted.
float LargestStepOnceUp(std::vector<float> samples) {
    const auto up = std::ranges::find_if(samples, [](float sample) { return sample > kClipLevel / 2; });
    if (up == samples.end()) return -1;
    const auto first = size_t(up - samples.begin());
    samples.push_back(0);
    float largest = 0;
    for (size_t at = first + 1; at < samples.size(); ++at) {
        largest = std::max(largest, std::abs(samples[at] - samples[at - 1]));
    }
    return largest;
}

// A steady loop on the machine's own device, as the player would hear it, through `then` and the quit: here through the
// library's driver that writes the mix to a file. The library reads its settings once a process, so the sound plays in
// a process of its own, which the death test starts afresh.
std::vector<float> HeardThrough(void (*then)(AudioSource& music)) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path mix = Files::DataFolder() / "mix.wav";
    const fs::path settings = Files::DataFolder() / "alsoft.conf";
    std::ofstream(settings) << "[general]\ndrivers=wave\n[wave]\nfile=" << mix.string() << "\n";
    // The process that the death test starts runs the test from its beginning, with these already in its environment.
    if (std::getenv("ALSOFT_CONF") == nullptr) setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    EXPECT_EXIT(
        {
            AudioDevice::Install(Platform::OpenAlDevice::Open());
            auto& music = Node::Create("Music").Add<AudioSource>();
            music.SetClip(SteadyClip("hum", 1));
            music.SetLoop(true);
            music.Play();
            then(music);
            Runtime::Quit();
            fs::remove_all(Files::DataFolder());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    unsetenv("ALSOFT_CONF");
    unsetenv("ALSOFT_DRIVERS");
    return LeftChannelOf(mix);
}

// A step of a thousandth is a click that the ear can still make out.
constexpr float kClick = 1e-3f;

void Wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

TEST(OpenAlDeviceDeathTest, TheQuitFadesTheSoundOutBeforeTheVoicesStopAndTheDeviceCloses) {
    const std::vector<float> heard = HeardThrough([](AudioSource&) { Wait(0.3); });
    ASSERT_THAT(heard, testing::Contains(testing::FloatNear(kClipLevel, kTolerance))) << "nothing was heard";
    EXPECT_LT(LargestStepOnceUp(heard), kClick);
}

TEST(OpenAlDeviceDeathTest, ADevicePutAwayFadesOutBeforeTheVoiceThatHoldsItStops) {
    const std::vector<float> heard = HeardThrough([](AudioSource& music) {
        Wait(0.3);
        AudioDevice::Install(nullptr);
        music.Stop();
    });
    ASSERT_THAT(heard, testing::Contains(testing::FloatNear(kClipLevel, kTolerance))) << "nothing was heard";
    EXPECT_LT(LargestStepOnceUp(heard), kClick);
}

// The file that the library writes can only grow so far, as a device that goes away can only play so long; then it
// may grow again, and the next sound opens the device once more, on a file begun afresh.
TEST(OpenAlDeviceDeathTest, WhenTheDeviceGoesAwayTheNextSoundOpensItAgainAndTheLoopPlaysOn) {
    constexpr float kBlipLevel = 0.1f;
    const std::vector<float> heard = HeardThrough([](AudioSource&) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_max;
        limit.rlim_cur = 128 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        Wait(0.8);
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);

        const AudioFormat format = {.channels = 2};
        Node::Create("Tap").Add<AudioSource>().PlayOneShot(
            {"blip", format, std::vector<int16_t>(format.sampleRate / 10 * 2, int16_t(kBlipLevel * 32768))});
        Wait(0.4);
    });
    // The blip over the music, and then the music alone.
    const auto over = std::ranges::find_if(
        heard, [](float sample) { return std::abs(sample - (kClipLevel + kBlipLevel)) < kTolerance; });
    ASSERT_NE(over, heard.end()) << "the blip was not heard over the music";
    ASSERT_GT(heard.end() - over, 44100 / 5);
    EXPECT_NEAR(over[44100 / 5], kClipLevel, kTolerance);
}

TEST(OpenAlDefaultDeviceTest, NoDeviceIsOneQuietLine) {
    testing::internal::CaptureStderr();
    const auto device = Platform::OpenAlDevice::Open();
    const std::string said = testing::internal::GetCapturedStderr();
    if (device) GTEST_SKIP() << "this machine has an audio device";
    EXPECT_EQ(said, "warning: There is no audio device, so the game will be silent.\n");
}

}  // namespace
