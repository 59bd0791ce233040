#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/audio/audio_controller.h"
#include "game/audio/sound_catalog.h"
#include "game/config/ids.h"
#include "support/level_play.h"
#include "support/loopback_audio.h"

namespace Game {
namespace {

using testing::IsSupersetOf;
using Testing::LoopbackAudio;

constexpr float kAudible = 0.02f;

// A whole level played by the bot, with the loopback device standing in for the speakers.
class LevelMix : public Testing::LevelPlay {
protected:
    // Plays the level to its win, and gives what was heard: the loudest sample and the ids whose clips were sounding.
    struct Heard {
        float peak = 0;
        std::set<std::string> ids;
    };
    Heard PlayLevel(bool music, bool effects) {
        Start(FullShelves(12, 12), 2, [&] {
            auto& settings = Local().SettingsModel();
            settings.EnableMusic(music);
            settings.EnableSFX(effects);
        });
        Heard heard;
        // The aids first, each with time to sound, and then the bot plays the level out.
        FillCache();
        for (const auto booster : {IDs::Booster::b_Tray, IDs::Booster::b_ShoppingCart, IDs::Booster::b_Magnet}) {
            Hub().BoosterTriggered.Raise(booster);
            PlayHeard(4, heard);
            EXPECT_TRUE(Settle());
        }
        Hub().PowerUpTriggered.Raise(IDs::PowerUp::p_Wand, 1);
        PlayHeard(4, heard);
        const bool won = LetBotPlay(
            [&, known = results.size()] {
                Listen(heard);
                return results.size() > known;
            },
            300);
        EXPECT_TRUE(won);
        PlayHeard(4, heard);
        return heard;
    }

private:
    void PlayHeard(double seconds, Heard& heard) {
        for (int frame = 0; frame < std::lround(seconds / Testing::kFrame); ++frame) {
            Play(Testing::kFrame);
            Listen(heard);
        }
    }
    void Listen(Heard& heard) {
        for (const float sample : speakers.Render(Testing::kFrame)) {
            heard.peak = std::max(heard.peak, std::abs(sample));
        }
        for (auto* source : AudioController::Instance().GetNode().GetAllInChildren<Engine::AudioSource>()) {
            if (source->IsPlaying() && source->Volume() > 0 && !source->Mute()) heard.ids.insert(IdOf(*source));
        }
    }
    // Takes of one sound are named after it, with "_2", "_3" and so on.
    static std::string IdOf(const Engine::AudioSource& source) {
        std::string name = source.Clip().Name();
        for (const auto& effect : SoundCatalog::kEffects) {
            if (name.starts_with(effect.id) && (name.size() == std::string_view(effect.id).size() ||
                                                name[std::string_view(effect.id).size()] == '_')) {
                return effect.id;
            }
        }
        return name;
    }

    LoopbackAudio speakers;
};

TEST_F(LevelMix, ALevelHasItsMusicAndEveryEffectItPlaysInTheMix) {
    const Heard heard = PlayLevel(true, true);
    EXPECT_GT(heard.peak, kAudible);
    EXPECT_LE(heard.peak, 1.0f);
    EXPECT_THAT(heard.ids, IsSupersetOf({SoundCatalog::kBackgroundMusic, "sfx_tap_item", "sfx_box_receive",
                                         "sfx_box_complete", "sfx_box_combo2", "sfx_box_combo3", "sfx_star_collect",
                                         "sfx_cache_receive", "sfx_booster_tray", "sfx_booster_cart_enter",
                                         "sfx_booster_cart_exit", "sfx_booster_magnet", "sfx_booster_wand"}));
}

TEST_F(LevelMix, ALevelIsSilentWithBothSwitchesOff) {
    const Heard heard = PlayLevel(false, false);
    EXPECT_LT(heard.peak, LoopbackAudio::kSilence);
    EXPECT_TRUE(heard.ids.empty()) << *heard.ids.begin();
}

}  // namespace
}  // namespace Game
