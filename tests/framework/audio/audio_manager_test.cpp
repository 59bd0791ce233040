/*
 * Plays clips through an AudioManager on a fresh node and checks which source was used and at what
 * volume, pitch and mute state. Effects with a limit get a source on a child node, while a limit
 * of 0 goes to the shared unlimited source. The clips last one second, so running 1.1 seconds
 * takes a test past the end of a play.
 */
#include "framework/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/audio/sfx_source.h"
#include "framework/common/events/event_dispatcher.h"
#include "support/frames.h"
#include "support/test_clips.h"

namespace {

using namespace Engine;
using namespace Quendel;
using Testing::RunFrames;
using Testing::RunSeconds;
using Testing::SteadyClip;

std::shared_ptr<AudioCollection> MakeCollection() {
    auto clips = std::make_shared<AudioCollection>();
    // Slot 1 is left empty for the on-demand test to fill. "Button" is later asked for as
    // "button", so lookup must ignore case.
    clips->sfxClips = {SteadyClip("Button", 1), {}, SteadyClip("coin", 1)};
    clips->musicClips = {SteadyClip("day", 1), SteadyClip("night", 1)};
    return clips;
}

class AudioManagerTest : public testing::Test {
protected:
    Node& node = Node::Create("Audio");
    AudioSource& music = node.Add<AudioSource>();
    AudioSource& unlimited = node.Add<AudioSource>();
    std::shared_ptr<AudioCollection> clips = MakeCollection();
    AudioManager& manager = node.Add<AudioManager>(clips, music, unlimited);
};

TEST_F(AudioManagerTest, ALimitHoldsForEachClipUntilAPlayEnds) {
    EXPECT_EQ(manager.PlaySFX("coin", 2)->GetNode().Name(), "Sfx_0");
    // Three children exist after the first play. The coins take Sfx_0 and Sfx_2, the first button
    // takes the remaining one, and the second button needs a new Sfx_3.
    EXPECT_EQ(node.ChildCount(), 3);
    EXPECT_EQ(manager.PlaySFX("coin", 2)->GetNode().Name(), "Sfx_2");
    // The limit counts plays of one clip: a third coin is refused while button can still play
    // twice.
    EXPECT_EQ(manager.PlaySFX("coin", 2), nullptr);
    EXPECT_EQ(manager.PlaySFX("coin", 0), &unlimited);
    EXPECT_NE(manager.PlaySFX("button", 2), nullptr);
    EXPECT_EQ(manager.PlaySFX("button", 2)->GetNode().Name(), "Sfx_3");
    RunSeconds(1.1);
    EXPECT_NE(manager.PlaySFX("coin", 2), nullptr);
    // The ended plays have freed their sources, so no fifth child is made.
    EXPECT_EQ(node.ChildCount(), 4);
}

TEST_F(AudioManagerTest, APitchSpreadFallsAsOftenBelowOneAsAbove) {
    int below = 0;
    for (int play = 0; play < 400; ++play) {
        const float pitch = manager.PlaySFX("coin", 0, false, 2)->Pitch();
        ASSERT_THAT(pitch, testing::AllOf(testing::Ge(0.5f), testing::Le(2.0f)));
        below += pitch < 1;
    }
    // About 200 of 400 should fall below 1. An even draw from 0.5 to 2 would put just a third
    // there, about 133, which is under the lower bound.
    EXPECT_THAT(below, testing::AllOf(testing::Gt(140), testing::Lt(260)));
    EXPECT_EQ(manager.PlaySFX("coin")->Pitch(), 1);
}

TEST_F(AudioManagerTest, NothingIsHeardWhileEffectsAreOff) {
    manager.EnableSFX(false);
    EXPECT_EQ(manager.PlaySFX("coin"), nullptr);
    EXPECT_EQ(manager.PlaySFX(0), nullptr);
    // Passing the clip itself with a limit still returns a source, but a muted one.
    EXPECT_TRUE(manager.PlaySFX(clips->GetSFXClip(0), 1)->Mute());
}

TEST_F(AudioManagerTest, APlaylistSkipsGapsWrapsAndStaysStopped) {
    manager.PlayMusicById(1, true);
    manager.PlayMusicByIds(std::array{0, 9, 1});
    // Night is already playing and is heard first. Then comes day, and index 9, which has no clip,
    // is passed over on the way to night.
    for (const char* expected : {"night", "day", "night"}) {
        EXPECT_EQ(music.Clip().Name(), expected);
        RunSeconds(1.1);
    }
    manager.StopMusic();
    RunSeconds(0.5);
    EXPECT_FALSE(manager.IsPlayingMusic());
}

TEST_F(AudioManagerTest, FadesIgnoreTheTimeScaleAndANewOneDropsTheOld) {
    // With the scale at 0, a fade on scaled time would not move at all.
    Time::SetScale(0);
    std::string finished;
    manager.SetMasterVolume(0.5f);
    manager.SetMusicVolume(0, 1, [&] { finished += "first"; });
    RunSeconds(0.5);
    EXPECT_THAT(music.Volume(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    manager.SetMusicVolume(0.8f, 1, [&] { finished += "second"; });
    RunSeconds(1.1);
    EXPECT_EQ(finished, "second");
    // The music volume of 0.8 times the master of 0.5 gives 0.4. The effects source has just the
    // master applied.
    EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(unlimited.Volume(), 0.5f);

    manager.EnableMusic(false);
    manager.SetMusicVolume(0.2f, 1);
    // No frame has run since the call: with music off the new volume takes effect at once instead
    // of fading.
    EXPECT_FLOAT_EQ(manager.MusicVolume(), 0.2f);
}

TEST_F(AudioManagerTest, WidgetsAndSfxSourcesPlayByName) {
    RunFrames();
    EventDispatcher::Raise(UISfxTriggeredEvent("button"));
    EXPECT_EQ(unlimited.Clip().Name(), "Button");

    auto& sfx = Node::Create("Coin").Add<SfxSource>();
    sfx.m_AudioSource = sfx.GetNode().Add<AudioSource>();
    sfx.SetUp({"COIN"}, true);
    sfx.SetVolume(0.5f);
    manager.SetSFXVolume(0.5f);
    sfx.PlaySFX();
    RunSeconds(2);
    // Two seconds is longer than the clip, so it must be looping.
    EXPECT_TRUE(sfx.m_AudioSource->IsPlaying());
    // The source's own 0.5 is multiplied by the manager's 0.5.
    EXPECT_FLOAT_EQ(sfx.m_AudioSource->Volume(), 0.25f);
    sfx.StopSFX();
    EXPECT_FALSE(sfx.m_AudioSource->IsPlaying());
}

TEST_F(AudioManagerTest, AnEmptySlotIsLoadedOnDemandAndEmptiedAgain) {
    clips->abSfxClips = {AssetReference("sfx_win_game"), AssetReference("sfx_tap_button")};
    clips->StartFlow(clips->LoadABSfx(0));
    clips->StartFlow(clips->LoadABSfx(1));
    RunFrames(3);
    // Slots 0 and 2 already hold clips and keep them through loading and unloading. Slot 1 alone
    // is filled, and later goes back to an empty name.
    EXPECT_THAT(clips->GetSFXNames(), testing::ElementsAre("Button", "sfx_tap_button", "coin"));
    clips->UnloadABSfx(0);
    clips->UnloadABSfx(1);
    EXPECT_THAT(clips->GetSFXNames(), testing::ElementsAre("Button", "", "coin"));
}

}  // namespace
