// The takes of one sound effect. Each play borrows a source, places it, and gives it back when the clip has ended.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/task/task.h"
#include "game/audio/containers/audio_container.h"
#include "game/audio/effects/sound_result.h"

namespace Game {

class SoundEffect;

class SoundEffectContainer : public AudioContainer {
public:
    void Init(BaseAudioController& owner) override;

    // At the listener, at a point in the world, or following a node. Null when there is nothing to play.
    std::shared_ptr<SoundResult> Play();
    std::shared_ptr<SoundResult> Play(Engine::Vec3 position);
    std::shared_ptr<SoundResult> Play(Engine::Node& target);

    // Ends the looping plays; the others play out.
    void Stop() override { AskRunningToStop(); }
    using AudioContainer::Stop;
    void Mute() override { SetRunningAudible(false); }
    void Unmute() override { SetRunningAudible(true); }

    // kNoEntry leaves the choice to the selection mode.
    std::shared_ptr<SoundResult> PrepareAudioInstance(int predefinedIndex = kNoEntry);
    void SetupAudioSource(Engine::AudioSource& source, const SoundEntry& entry) const;
    Engine::Task<> PlayAudioSource(std::shared_ptr<SoundResult> result);

    Game::SoundEffect* SoundEffect() const { return _soundEffect.Get(); }
    void SetSoundEffect(Game::SoundEffect& soundEffect);
    bool IsLoop() const { return _isLoop; }
    void SetSFXSoundLoopStatus(bool isLoop) { _isLoop = isLoop; }
    // Recorded only: no follow-up is played.
    bool PickAutomaticallyNext() const { return _pickAutomaticallyNext; }
    void SetPickAutomaticallyNextStatus(bool pick) { _pickAutomaticallyNext = pick; }

    std::vector<SoundEntry> soundEntries;

private:
    std::shared_ptr<SoundResult> PrepareUnder(Engine::Node& parent);
    std::shared_ptr<SoundResult> Launch(std::shared_ptr<SoundResult> result);

    Engine::Ref<Game::SoundEffect> _soundEffect;
    bool _isLoop = false;
    bool _pickAutomaticallyNext = false;
};

}  // namespace Game
