// Plays one clip of a skeletal animation once, for a one-shot effect, and tells when it is over: at the end of the
// clip or after a delay of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/task/task.h"

namespace Halvern {

class SkeletalAnimationEntity : public Engine::Component {
public:
    enum class CallbackType : int32_t { EndOfAnimation, CustomDelay };

    CallbackType _callbackType = CallbackType::EndOfAnimation;
    // Seconds of game time, for CustomDelay.
    float _callbackDelay = 0;
    Engine::Ref<Engine::Animator> _skeletonAnimation;
    std::string _playedAnim;
    // Where the entity stands under the parent that it is played under.
    Engine::Vec2 _localPositionSpawnOffset{};
    // Raised when it is over, after the callback.
    Engine::Event<> _serializedCallback;

    // Starts the clip and returns.
    void Play();
    // The callback may be empty. Switching the entity off stops the clip but not the wait.
    Engine::Task<> Play(std::function<void()> callback);
    Engine::Task<> Play(Engine::Node& parent, std::function<void()> callback);

protected:
    void OnDisable() override;

private:
    void ClearTracks();
};

}  // namespace Halvern
