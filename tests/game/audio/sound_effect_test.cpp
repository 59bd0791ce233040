/*
 * Plays a short looping or one-shot effect through the game's own controller, container and pool,
 * and watches when its source starts, stops and goes back to the pool. The fixture's constructor
 * builds the audio object, initialises the effect controller on it, switches sound on and
 * registers the effect. The tests then read the container's list of running results, which gains
 * an entry with a play and loses it when the source is returned.
 */
#include "game/audio/effects/sound_effect.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_controller.h"
#include "game/audio/audio_setup.h"
#include "game/audio/effects/sound_effect_controller.h"
#include "game/audio/pool/audio_pool_manager.h"
#include "game/audio/triggers/event_based_audio_triggerer.h"
#include "support/frames.h"
#include "support/test_clips.h"

namespace {

using namespace Engine;
using namespace Game;
using Testing::RunSeconds;

// A one-second effect named "hum", on the game's own audio object.
class SoundEffectTest : public testing::Test {
protected:
    SoundEffectTest() {
        RegisterAudioPrefabs();
        audio = BuildAudio();
        controller = Scenes::FindFirst<SoundEffectController>();
        controller->Init(*audio);
        audio->SetSoundEffectStatus(true);
        container.soundEntries = {{"", Testing::SteadyClip("hum", 1)}};
        settings.overrideTemplate = true;
        controller->Register(effect);
    }

    size_t Running() const { return container.runningAudioSources.size(); }

    // How many plays start within that time.
    size_t CountStarts(int seconds) {
        // Holding the shared pointers keeps finished results alive, so a later one cannot get the
        // same address and be taken for a play already counted.
        std::set<std::shared_ptr<AudioResult>> seen;
        for (int half = 0; half < 2 * seconds; ++half) {
            // Looking twice a second catches each play, since the clip lasts a whole second.
            RunSeconds(0.5);
            seen.insert(container.runningAudioSources.begin(), container.runningAudioSources.end());
        }
        return seen.size();
    }

    Ref<AudioController> audio;
    Ref<SoundEffectController> controller;
    // The default member initialisers run before the constructor's body, so the effect exists by
    // the time the body fills its container and registers it.
    SoundEffect& effect = Node::Create("hum").Add<SoundEffect>();
    SoundEffectContainer& container = effect.soundEffectContainer;
    AudioContainerGlobalSettingsData& settings = container.audioContainerGlobalSettingsData;
};

TEST_F(SoundEffectTest, ASourceComesBackAfterItsRealPlayingTimeWithNothingLeftOnIt) {
    settings.overridePitch = true;
    settings.minPitch = settings.maxPitch = 2;
    Time::SetScale(8);
    const Ref<AudioSource> source = effect.Play()->audioSource;
    audio->SetPaused(true);
    EXPECT_EQ(source->Volume(), 0);
    // At pitch 2 the one-second clip lasts 0.5 s. The source still plays at 0.45 s and is back at
    // 0.55 s, so neither the time scale of 8 nor the pause changes its playing time.
    RunSeconds(0.45);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_EQ(Running(), 0u);
    EXPECT_FALSE(source->GetNode().IsActive());
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(source->Pitch(), 1);
}

TEST_F(SoundEffectTest, ALoopRunsUntilStopped) {
    effect.repeatType = RepeatType::Loop;
    const Ref<AudioSource> source = effect.Play()->audioSource;
    RunSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    audio->Stop();
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundEffectTest, APlacedRepeatGoesOnPastItsLimitButNotWhileSoundIsOff) {
    effect.repeatType = RepeatType::Continuously;
    EXPECT_EQ(effect.Play(Vec3(1, 2, 0)), nullptr);
    EXPECT_THAT(CountStarts(41), testing::AllOf(testing::Ge(8u), testing::Le(23u)));

    audio->SetSoundEffectStatus(false);
    // Plays already under way get 1.1 s to end, or the count below would include them.
    RunSeconds(1.1);
    EXPECT_EQ(CountStarts(10), 0u);
    audio->SetSoundEffectStatus(true);
    effect.Stop();
    EXPECT_EQ(CountStarts(10), 0u);
}

TEST_F(SoundEffectTest, AnAttachedSoundFollowsItsNodeAndOutlivesIt) {
    Node& cart = Node::Create("Cart");
    cart.Add<EventBasedAudioTriggerer>(std::vector<EventEntry>{
        {.triggerType = EventEntry::TriggerType::Wake, .audioName = "hum", .attackOnThisTransform = true}});
    ASSERT_EQ(Running(), 1u);
    const Ref<AudioSource> source = container.runningAudioSources[0]->audioSource;
    cart.SetPosition({5, 6, 0});
    RunSeconds(0.35);
    EXPECT_EQ(source->GetNode().Position(), Vec3(5, 6, 0));

    cart.DestroyNow();
    RunSeconds(0.35);
    EXPECT_TRUE(controller->attachedSoundResults.empty());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundEffectTest, ThePoolGrowsByWholeBatchesAndSurvivesTheLossOfIdleSources) {
    Node& home = *audio->GetNode().FindChild("Pool/Sources");
    const int batch = home.ChildCount();
    for (int i = 0; i <= batch; ++i) {
        effect.Play();
    }
    // Idle sources are the children of this node. One play more than a batch forces a second
    // batch: with a batch of 8, nine plays out of 16 sources leave 7.
    EXPECT_EQ(home.ChildCount(), batch - 1);
    home.Child(0).DestroyNow();
    EXPECT_NE(effect.Play(), nullptr);

    settings.overrideTemplate = false;
    EXPECT_THROW(effect.Play(), std::out_of_range);
}

}  // namespace
