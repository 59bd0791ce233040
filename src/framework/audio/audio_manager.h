// The single BaseAudioManager of a scene. It also plays the sounds that widgets ask for.
#pragma once

#include "framework/audio/base_audio_manager.h"
#include "framework/audio/ui_sfx_triggered_event.h"

namespace Quendel {

class AudioManager : public BaseAudioManager {
public:
    using BaseAudioManager::BaseAudioManager;

    // Null when no scene has one.
    static AudioManager* Instance() { return m_Instance.Get(); }

    void OnSfxTriggered(const UISfxTriggeredEvent& event) { PlaySFX(event.sfx); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static Engine::Ref<AudioManager> m_Instance;
};

}  // namespace Quendel
