/*
 * Passes requests for sound effects on to the SoundEffect objects it keeps by name, and moves
 * attached plays after their nodes. An effect enters the map through PlayAsync, which fetches and
 * initialises it on first use, or through Register, under its node's name. The Play overloads look
 * it up with FindPlayable, which also applies the sound switch. Separately, a routine started in
 * OnEnable goes through attachedSoundResults at random intervals until OnDisable stops it.
 */
#include "game/audio/effects/sound_effect_controller.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/audio/effects/sound_effect.h"
#include "game/common/pool/pool_manager.h"

namespace Game {

Engine::Task<> SoundEffectController::PlayAsync(std::string name, Engine::CancelToken cancellationToken) {
    co_await Engine::NextFrame();
    // Tested before the lookup, so nothing is loaded while sound is off.
    if (!isSoundOn) co_return;
    if (!_soundEffectsDictionary.contains(name)) {
        const Engine::Ref<Engine::Node> instance = co_await PoolManager::Instance().Get(name, cancellationToken);
        instance->SetParent(&GetNode());
        const Engine::Ref<SoundEffect> soundEffect = instance->Get<SoundEffect>();
        soundEffect->Init(*this);
        _soundEffectsDictionary[name] = soundEffect;
    }
    // Goes through FindPlayable, so if sound was switched off while the template loaded, the
    // effect stays in the map for later but is not played now.
    Play(name);
}

void SoundEffectController::Play(const std::string& name) {
    if (SoundEffect* soundEffect = FindPlayable(name)) soundEffect->Play();
}

void SoundEffectController::Play(const std::string& name, Engine::Vec3 position) {
    if (SoundEffect* soundEffect = FindPlayable(name)) soundEffect->Play(position);
}

void SoundEffectController::Play(const std::string& name, Engine::Node& target) {
    if (SoundEffect* soundEffect = FindPlayable(name)) soundEffect->Play(target);
}

void SoundEffectController::Register(SoundEffect& soundEffect) {
    // The name is the key, so the node must keep it until Unregister. An effect already held under
    // that name is replaced.
    _soundEffectsDictionary[soundEffect.GetNode().Name()] = soundEffect;
    soundEffect.Init(*this);
}

void SoundEffectController::Unregister(const SoundEffect& soundEffect) {
    _soundEffectsDictionary.erase(soundEffect.GetNode().Name());
}

void SoundEffectController::RegisterAttachedSound(const std::shared_ptr<SoundResult>& result) {
    // Compares pointers, so a result registered twice still gets one update in each pass.
    if (std::ranges::count(attachedSoundResults, result) == 0) attachedSoundResults.push_back(result);
}

void SoundEffectController::UnregisterAttachedSound(const SoundResult& result) {
    std::erase_if(attachedSoundResults, [&](const auto& attached) { return attached.get() == &result; });
}

void SoundEffectController::SetSoundStatus(bool soundOn) {
    BaseAudioController::SetSoundStatus(soundOn);
    soundOn ? Unmute() : Mute();
}

void SoundEffectController::Mute() {
    ForEachEffect(&SoundEffect::Mute);
}

void SoundEffectController::Unmute() {
    ForEachEffect(&SoundEffect::Unmute);
}

void SoundEffectController::Pause() {
    ForEachEffect(&SoundEffect::Pause);
}

void SoundEffectController::Continue() {
    ForEachEffect(&SoundEffect::Continue);
}

void SoundEffectController::Stop() {
    ForEachEffect(&SoundEffect::Stop);
}

void SoundEffectController::OnEnable() {
    // Without the IsRunning test a second loop could start beside the first. The flag is read only
    // here, so setting it does not end a loop that is already running.
    if (!disableFollowUpdate && !_follow.IsRunning()) _follow = StartRoutine(Follow());
}

SoundEffect* SoundEffectController::FindPlayable(const std::string& name) const {
    if (!isSoundOn) return nullptr;
    if (const auto* loaded = _soundEffectsDictionary.Find(name)) return loaded->Get();
    Engine::Log::Error("The audio entry does not exists for the key {}", name);
    return nullptr;
}

void SoundEffectController::ForEachEffect(void (SoundEffect::*operation)()) const {
    for (const auto& [name, soundEffect] : _soundEffectsDictionary) {
        if (soundEffect) (*soundEffect.*operation)();
    }
}

Engine::Task<> SoundEffectController::Follow() {
    while (true) {
        // With the default limits this makes about three to five passes a second, so an attached
        // sound moves in steps and trails its node slightly.
        co_await Engine::Delay(Engine::Random::Unseeded().Range(minObjectFollowUpdate, maxObjectFollowUpdate));
        // A copy, because a sound whose node is gone takes itself off the list.
        const auto attached = attachedSoundResults;
        // The copy also shares ownership, so a result that unregisters itself inside
        // UpdatePosition is not destroyed during its own call.
        for (const auto& result : std::views::reverse(attached)) {
            if (result) result->UpdatePosition();
        }
    }
}

}  // namespace Game
