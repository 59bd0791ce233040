// A moment in a node's life, what to play then, and where.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

namespace Game {

enum class AudioType : int32_t { Music = 0, SFX = 1 };

struct EventEntry {
    enum class TriggerType : int32_t {
        Wake = 0,
        FirstFrame = 1,
        Enabled = 2,
        Disabled = 3,
        Destroyed = 4,
        TriggerEnter = 5,
        TriggerExit = 6,
        CollisionEnter = 7,
        CollisionExit = 8,
        AppQuit = 9,
    };

    // `transform` is the node whose moment it is.
    void PlayAudio(Engine::Node& transform) const;

    TriggerType triggerType = TriggerType::Destroyed;
    AudioType audioType = AudioType::SFX;
    std::string audioName;
    bool isDynamic = false;

    // Where an effect plays: the first of these three that is set, else at the listener.
    bool attackOnThisTransform = false;
    Engine::Ref<Engine::Node> attackToTransform;
    bool playOnPosition = false;
    Engine::Vec3 playPosition{0};
};

}  // namespace Game
