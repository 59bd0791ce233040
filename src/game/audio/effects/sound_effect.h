// The root component of a sound's template: its takes, and whether and how it repeats.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "game/audio/effects/sound_effect_container.h"

namespace Game {

class SoundEffectController;

enum class RepeatType : int32_t { Once = 0, Continuously = 1, Loop = 2, RepeatAfterPlayed = 3 };
enum class PlayType : int32_t { PlayType = 0, PlayOnPositionType = 1, PlayOnObjectType = 2 };

class SoundEffect : public Engine::Component {
public:
    void Init(SoundEffectController& controller);
    SoundEffectController* Controller() const { return _controller.Get(); }

    // Null when nothing starts now, as with a `Continuously` sound, which first sounds after a wait and ignores further
    // plays until it is stopped.
    std::shared_ptr<SoundResult> Play() { return Play({}, nullptr, PlayType::PlayType); }
    std::shared_ptr<SoundResult> Play(Engine::Vec3 position) {
        return Play(position, nullptr, PlayType::PlayOnPositionType);
    }
    std::shared_ptr<SoundResult> Play(Engine::Node& target) { return Play({}, &target, PlayType::PlayOnObjectType); }
    std::shared_ptr<SoundResult> Play(Engine::Vec3 position, Engine::Node* target, PlayType type);

    // Ends repeats and loops; a clip that is under way plays out.
    void Stop();
    void Mute() { soundEffectContainer.Mute(); }
    void Unmute() { soundEffectContainer.Unmute(); }
    void Pause() { soundEffectContainer.Pause(); }
    void Continue() { soundEffectContainer.Continue(); }

    RepeatType repeatType = RepeatType::Once;
    float minRepeatTime = 2;
    float maxRepeatTime = 5;
    // Shapes the wait between repeats; both axes are fractions of maxRepeatTime.
    Engine::Curve repeatWeight{{0, 0}, {1, 1}};
    // A repeat is skipped while this many placed or attached plays are sounding.
    int maxInstances = 3;
    SoundEffectContainer soundEffectContainer;

private:
    std::shared_ptr<SoundResult> PlayOnce(Engine::Vec3 position, Engine::Node* target, PlayType type);
    Engine::Task<> Repeat(Engine::Vec3 position, Engine::Ref<Engine::Node> target, PlayType type);

    Engine::Ref<SoundEffectController> _controller;
    Engine::Flow _repeat;
};

}  // namespace Game
