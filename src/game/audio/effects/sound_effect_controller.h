// Keeps one SoundEffect for each id, loaded the first time it is asked for, and moves attached sounds after their
// nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/task/task.h"
#include "game/audio/containers/base_audio_controller.h"

namespace Game {

class SoundEffect;
class SoundResult;

class SoundEffectController : public BaseAudioController {
public:
    // Plays in the next frame, loading the sound if need be. Fails when no template has that key, or when the token is
    // cancelled while the template loads.
    Engine::Task<> PlayAsync(std::string name, Engine::CancelToken cancellationToken = {});
    // These play only a sound that is already loaded.
    void Play(const std::string& name);
    void Play(const std::string& name, Engine::Vec3 position);
    void Play(const std::string& name, Engine::Node& target);

    // By the name of its node.
    void Register(SoundEffect& soundEffect);
    void Unregister(const SoundEffect& soundEffect);
    void RegisterAttachedSound(const std::shared_ptr<SoundResult>& result);
    void UnregisterAttachedSound(const SoundResult& result);

    void SetSoundStatus(bool soundOn) override;
    void Mute();
    void Unmute();
    void Pause() override;
    void Continue() override;
    void Stop();

    bool disableFollowUpdate = false;
    // Seconds between two passes over the attached sounds.
    float minObjectFollowUpdate = 0.2f;
    float maxObjectFollowUpdate = 0.3f;
    std::vector<std::shared_ptr<SoundResult>> attachedSoundResults;

protected:
    void OnEnable() override;
    void OnDisable() override { _follow.Stop(); }

private:
    // Null when sound is off, or, with an error line, when the id is not loaded.
    SoundEffect* FindPlayable(const std::string& name) const;
    void ForEachEffect(void (SoundEffect::*operation)()) const;
    Engine::Task<> Follow();

    Engine::OrderedMap<std::string, Engine::Ref<SoundEffect>> _soundEffectsDictionary;
    Engine::Flow _follow;
};

}  // namespace Game
