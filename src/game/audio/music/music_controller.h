// Plays the background tracks. Switching music off only mutes it, so it comes back in mid-track.
#pragma once

#include <memory>
#include <string>

#include "game/audio/containers/base_audio_controller.h"
#include "game/audio/music/music_container.h"

namespace Game {

struct MusicControllerSpecificSettingsData {
    std::shared_ptr<Engine::AudioGroup> mixerGroupForDynamic;
    // Not applied: sources have no filter.
    std::string audioSourceTemplateWithFilter = "MusicSourceWithFilter";
};

class MusicController : public BaseAudioController {
public:
    void Init(Engine::Component& host) override;
    void SetSoundStatus(bool soundOn) override;
    void Pause() override { musicContainer.Pause(); }
    void Continue() override { musicContainer.Continue(); }

    void Play() { musicContainer.Play(); }
    void Play(const std::string& name) { musicContainer.Play(name); }
    void PlayDynamic(const std::string& name) { musicContainer.PlayDynamic(name); }
    void Stop() { musicContainer.Stop(); }
    void Mute() { musicContainer.Mute(); }
    void Unmute() { musicContainer.Unmute(); }

    MusicControllerSpecificSettingsData musicControllerSpecificSettingsData;
    // Whether Init starts an ordinary track.
    bool startAtEnable = true;
    MusicContainer musicContainer;
};

}  // namespace Game
