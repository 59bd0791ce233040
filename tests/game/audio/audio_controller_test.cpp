/*
 * Listens to what the audio controller really puts out, by way of a loopback device. Boot launches
 * the saved game, sets both switches and only then initialises the controller; the tests flip
 * switches, raise widget events or change the scene and compare the loudness with two limits,
 * silence and audible.
 */
#include "game/audio/audio_controller.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/audio/ui_sfx_triggered_event.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/audio/audio_setup.h"
#include "game/audio/sound_catalog.h"
#include "support/log_capture.h"
#include "support/loopback_audio.h"
#include "support/saved_game.h"

namespace {

using namespace Game;
using Testing::LoopbackAudio;

constexpr float kAudible = 0.02f;

class AudioControllerTest : public Testing::SavedGame {
protected:
    static AudioController& Build() {
        RegisterAudioPrefabs();
        return BuildAudio();
    }

    static SettingsModel& Settings() { return Local().SettingsModel(); }

    void Boot(bool music, bool effects) {
        Launch();
        Settings().EnableMusic(music);
        Settings().EnableSFX(effects);
        audio.Initialize();
    }

    LoopbackAudio speakers;
    // Members are built in the order they are declared, so the loopback device exists before the
    // audio objects are built.
    AudioController& audio = Build();
};

TEST_F(AudioControllerTest, EveryEffectIsHeardAndNoneWhileSwitchedOff) {
    Boot(false, false);
    for (const auto& effect : SoundCatalog::kEffects) {
        audio.PlaySoundEffect(effect.id);
    }
    Quendel::EventDispatcher::Raise(Quendel::UISfxTriggeredEvent("button"));
    EXPECT_LT(speakers.Listen(0.5), LoopbackAudio::kSilence);

    Settings().EnableSFX(true);
    for (const auto& effect : SoundCatalog::kEffects) {
        SCOPED_TRACE(effect.id);
        // The previous effect must have died away first, or its tail would pass for the sound of
        // the next one.
        EXPECT_LT(speakers.ListenSettled(), LoopbackAudio::kSilence);
        audio.PlaySoundEffect(effect.id);
        EXPECT_GT(speakers.Listen(4), kAudible);
    }
}

TEST_F(AudioControllerTest, WidgetsClickWhileTheGameStandsStill) {
    Boot(false, true);
    // A time scale of 0 stops game time, and the click has to sound all the same.
    Engine::Time::SetScale(0);
    Quendel::EventDispatcher::Raise(Quendel::UISfxTriggeredEvent("button"));
    EXPECT_GT(speakers.Listen(0.2), kAudible);
}

TEST_F(AudioControllerTest, MusicRunsOnWhileOffAndThroughASceneChange) {
    Boot(false, true);
    Engine::Scenes::Register("Home", [] {});
    Engine::Scenes::Load("Home");
    EXPECT_LT(speakers.Listen(1), LoopbackAudio::kSilence);

    // There is no call to start the music here: the scene change has set it going unheard, and the
    // switch only makes it audible.
    Settings().EnableMusic(true);
    EXPECT_GT(speakers.Listen(1), kAudible);
    audio.SetPaused(true);
    EXPECT_LT(speakers.ListenSettled(), LoopbackAudio::kSilence);
    audio.SetPaused(false);
    EXPECT_GT(speakers.Listen(1), kAudible);
    audio.StopMusic();
    EXPECT_LT(speakers.ListenSettled(), LoopbackAudio::kSilence);
}

TEST_F(AudioControllerTest, UnknownNamesAreLoggedAndPlayNothing) {
    Boot(true, true);
    Testing::LogCapture log;
    audio.PlaySoundEffect("sfx_nonsense");
    // The same name plays when no position is given, but a call with a position finds no entry for
    // it and logs its own message.
    audio.PlaySoundEffect("sfx_tap_item", Engine::Vec3(0));
    audio.PlayMusic(SoundCatalog::kBackgroundMusic);
    EXPECT_LT(speakers.ListenSettled(), LoopbackAudio::kSilence);
    EXPECT_EQ(log.Count("sfx_nonsense"), 1);
    EXPECT_EQ(log.Count("The audio entry does not exists for the key sfx_tap_item"), 1);
    EXPECT_EQ(log.Count("The audio entry does not exist for the key 'music_background"), 1);
}

}  // namespace
