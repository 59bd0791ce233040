/*
 * Keeps the host and chooses a listener in this order: an enabled one, the one already held, then
 * the first one found, even though it is disabled.
 */
#include "game/audio/containers/base_audio_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Game {

void BaseAudioController::Init(Engine::Component& host) {
    _host = host;
    const auto listeners = Engine::Scenes::FindAll<Engine::AudioListener>();
    // An enabled listener replaces the one held, so a repeated Init can switch to another.
    if (const auto enabled = std::ranges::find_if(listeners, &Component::IsEnabled); enabled != listeners.end()) {
        audioListener = *enabled;
    } else if (!audioListener && !listeners.empty()) {
        audioListener = listeners.front();
    }
    if (!audioListener) Engine::Log::Error("No active audio listener has not been given!");
}

Engine::Node& BaseAudioController::ListenerNode() const {
    return audioListener ? audioListener->GetNode() : GetNode();
}

}  // namespace Game
