/*
 * Turns a request to play into plays of the container, at once or through a repeating routine.
 * Init has to come first, as it gives the container this component, under whose node placed and
 * attached sounds hang. Direct plays and repeats both end in PlayOnce, which chooses the
 * container's overload.
 */
#include "game/audio/effects/sound_effect.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/audio/effects/sound_effect_controller.h"

namespace Game {

void SoundEffect::Init(SoundEffectController& controller) {
    _controller = controller;
    soundEffectContainer.SetSoundEffect(*this);
    soundEffectContainer.Init(controller);
}

std::shared_ptr<SoundResult> SoundEffect::Play(Engine::Vec3 position, Engine::Node* target, PlayType type) {
    if (_repeat.IsRunning()) return nullptr;
    // Repeat divides by maxRepeatTime, so it must be above 0; otherwise a `Continuously` sound
    // plays just once.
    if (repeatType == RepeatType::Continuously && maxRepeatTime > 0) {
        _repeat = StartRoutine(Repeat(position, target, type));
        return nullptr;
    }
    soundEffectContainer.SetSFXSoundLoopStatus(repeatType == RepeatType::Loop);
    soundEffectContainer.SetPickAutomaticallyNextStatus(repeatType == RepeatType::RepeatAfterPlayed);
    return PlayOnce(position, target, type);
}

void SoundEffect::Stop() {
    _repeat.Stop();
    soundEffectContainer.Stop();
}

std::shared_ptr<SoundResult> SoundEffect::PlayOnce(Engine::Vec3 position, Engine::Node* target, PlayType type) {
    switch (type) {
        case PlayType::PlayType: return soundEffectContainer.Play();
        case PlayType::PlayOnPositionType: return soundEffectContainer.Play(position);
        case PlayType::PlayOnObjectType: return target != nullptr ? soundEffectContainer.Play(*target) : nullptr;
    }
    return nullptr;
}

Engine::Task<> SoundEffect::Repeat(Engine::Vec3 position, Engine::Ref<Engine::Node> target, PlayType type) {
    while (true) {
        const float draw = Engine::Random::Unseeded().Range(minRepeatTime, maxRepeatTime + 1);
        // With a maximum of 5, a draw of 4 looks up 0.8 on the curve; if the curve answers 0.8,
        // the wait is 4 seconds.
        co_await Engine::Delay(repeatWeight.Evaluate(draw / maxRepeatTime) * maxRepeatTime);

        // Sources that went back to the pool still hang here, inactive.
        const auto sounding = std::ranges::count_if(GetNode().Children(), &Engine::Node::IsActive);
        // A skipped repeat goes back to a new wait, so the sound resumes by itself once effects
        // are on and a place is free.
        if (!_controller || !_controller->isSoundOn || sounding >= maxInstances) continue;
        soundEffectContainer.SetSFXSoundLoopStatus(false);
        PlayOnce(position, target.Get(), type);
    }
}

}  // namespace Game
