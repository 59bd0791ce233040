/*
 * Keeps the first manager created as the instance and destroys the node of a later one; the sound
 * listener is added on start and removed on destruction.
 */
#include "framework/audio/audio_manager.h"

#include "engine/scene/node.h"
#include "framework/common/events/event_dispatcher.h"

namespace Quendel {

Engine::Ref<AudioManager> AudioManager::m_Instance;

void AudioManager::OnCreate() {
    if (m_Instance) {
        GetNode().Destroy();
    } else {
        m_Instance = this;
    }
}

void AudioManager::OnStart() {
    BaseAudioManager::OnStart();
    EventDispatcher::AddListener(this, &AudioManager::OnSfxTriggered);
}

void AudioManager::OnDestroy() {
    EventDispatcher::RemoveListener(this, &AudioManager::OnSfxTriggered);
}

}  // namespace Quendel
