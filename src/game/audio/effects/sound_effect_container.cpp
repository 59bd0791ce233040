/*
 * Takes one play of an effect from choosing its entry to giving back its source. The Play
 * overloads prepare a result under a parent node, add the position or target, and launch it.
 * Launch lists the result and runs PlayAudioSource on the controller's host, which waits for the
 * end and cleans up. SetSoundEffect and Init must both come before the first play, since they
 * supply the nodes and the host.
 */
#include "game/audio/effects/sound_effect_container.h"

#include <cmath>

#include "engine/scene/node.h"
#include "game/audio/effects/sound_effect.h"
#include "game/audio/effects/sound_effect_controller.h"
#include "game/audio/pool/audio_pool_manager.h"

namespace Game {
namespace {

// At pitch 0 a clip would never end; it then keeps its source for its plain length.
float PlayingTime(const Engine::AudioSource& source) {
    const float speed = std::abs(source.Pitch());
    // A 3 second clip at pitch 1.5 takes 2 seconds; a negative pitch counts by its size.
    return source.Clip().Length() / (speed > 0 ? speed : 1);
}

}  // namespace

void SoundEffectContainer::Init(BaseAudioController& owner) {
    AudioContainer::Init(owner);
    InitNextSelection(soundEntries);
    NameAfterClips(soundEntries);
}

void SoundEffectContainer::SetSoundEffect(Game::SoundEffect& soundEffect) {
    _soundEffect = soundEffect;
}

std::shared_ptr<SoundResult> SoundEffectContainer::Play() {
    const auto result = PrepareUnder(controller->ListenerNode());
    return result ? Launch(result) : nullptr;
}

std::shared_ptr<SoundResult> SoundEffectContainer::Play(Engine::Vec3 position) {
    const auto result = PrepareUnder(_soundEffect->GetNode());
    if (!result) return nullptr;
    // Has to follow PrepareUnder, which resets the local position, and precede Launch, so that the
    // sound starts in its place.
    result->audioSource->GetNode().SetPosition(position);
    return Launch(result);
}

std::shared_ptr<SoundResult> SoundEffectContainer::Play(Engine::Node& target) {
    const auto result = PrepareUnder(_soundEffect->GetNode());
    if (!result) return nullptr;
    result->attachedOnTransform = target;
    // PlayAudioSource takes the sound off the controller's register again when the play ends.
    result->controller->RegisterAttachedSound(result);
    return Launch(result);
}

std::shared_ptr<SoundResult> SoundEffectContainer::PrepareAudioInstance(int predefinedIndex) {
    const int index = predefinedIndex == kNoEntry ? SelectByMode(soundEntries, 0) : predefinedIndex;
    const SoundEntry* entry = PlayableEntry(soundEntries, index);
    // Borrowed only once the entry is known to be playable, so a missing clip takes no source out
    // of the pool.
    Engine::AudioSource* source = entry != nullptr ? BorrowSource() : nullptr;
    if (source == nullptr) return nullptr;
    // Comes before the result is made, because the result remembers the source's volume at that
    // moment as the one to restore after muting.
    SetupAudioSource(*source, *entry);
    source->SetPlayOnEnable(false);
    return std::make_shared<SoundResult>(*source, *entry, _soundEffect->Controller());
}

void SoundEffectContainer::SetupAudioSource(Engine::AudioSource& source, const SoundEntry& entry) const {
    ApplySettings(source, entry);
    // Written for every play, looping or not, because a pooled source may still carry the setting
    // of its last use.
    source.SetLoop(_isLoop);
}

Engine::Task<> SoundEffectContainer::PlayAudioSource(std::shared_ptr<SoundResult> result) {
    const Engine::Ref<Engine::AudioSource> source = result->audioSource;
    result->fadeOutAudioSource = false;
    source->GetNode().SetActive(true);
    result->SetAudible(true);
    source->Play();

    if (source->Loop()) {
        // A loop has no end of its own, so it waits for Stop or for its source to be gone.
        co_await Engine::Until([result] { return result->fadeOutAudioSource || !result->audioSource; });
    } else {
        // Unscaled, as the sound itself is: a sped-up game must not cut it short.
        co_await Engine::DelayUnscaled(PlayingTime(*source));
    }

    if (result->controller) result->controller->UnregisterAttachedSound(*result);
    const Engine::Ref<AudioPoolManager> pools = AudioPoolManager::Instance();
    // The source or the pool may have gone during the wait, so both are tested.
    if (source && pools) pools->ReturnObject(source->GetNode());
    std::erase(runningAudioSources, result);
    // The source may now serve another play. Clearing it keeps a caller who still holds this
    // result from changing that play's volume.
    result->audioSource = nullptr;
    result->attachedOnTransform = nullptr;
}

std::shared_ptr<SoundResult> SoundEffectContainer::PrepareUnder(Engine::Node& parent) {
    auto result = PrepareAudioInstance();
    if (result) PlaceUnder(parent, *result->audioSource);
    return result;
}

std::shared_ptr<SoundResult> SoundEffectContainer::Launch(std::shared_ptr<SoundResult> result) {
    // Listed before the routine starts, since the routine itself removes the result at its end.
    runningAudioSources.push_back(result);
    controller->Host().StartRoutine(PlayAudioSource(result));
    return result;
}

}  // namespace Game
