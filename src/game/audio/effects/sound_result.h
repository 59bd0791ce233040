// One play of a sound effect. It may follow a moving node.
#pragma once

#include <utility>

#include "game/audio/containers/audio_entry.h"
#include "game/audio/containers/audio_result.h"

namespace Game {

class SoundEffectController;

class SoundResult : public AudioResult {
public:
    SoundResult(Engine::AudioSource& source, SoundEntry entry, Engine::Ref<SoundEffectController> owner)
        : AudioResult(source), soundEntry(std::move(entry)), controller(owner) {}

    // The volume that the play was prepared with.
    float CurrentVolume() const { return PreparedVolume(); }
    // Moves the source to the followed node; once that is gone, stops following.
    void UpdatePosition();

    SoundEntry soundEntry;
    Engine::Ref<Engine::Node> attachedOnTransform;
    Engine::Ref<SoundEffectController> controller;
};

}  // namespace Game
