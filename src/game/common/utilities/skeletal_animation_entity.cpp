#include "game/common/utilities/skeletal_animation_entity.h"

#include "engine/task/wait.h"

namespace Halvern {

using namespace Engine;

void SkeletalAnimationEntity::ClearTracks() {
    // The tracks are the animator's layers.
    if (_skeletonAnimation) _skeletonAnimation->StopAll();
}

void SkeletalAnimationEntity::Play() {
    ClearTracks();
    if (_skeletonAnimation) _skeletonAnimation->Play(_playedAnim, {.loop = false, .layer = 0});
}

Task<> SkeletalAnimationEntity::Play(std::function<void()> callback) {
    Play();
    co_await NextFrame();
    if (_callbackType == CallbackType::CustomDelay) {
        // A wait of nothing takes no frame.
        if (_callbackDelay > 0) co_await Delay(_callbackDelay);
    } else if (const AnimationClip* clip = _skeletonAnimation ? _skeletonAnimation->Current(0) : nullptr) {
        co_await Delay(clip->Length());
    }
    if (callback) callback();
    _serializedCallback.Raise();
}

Task<> SkeletalAnimationEntity::Play(Node& parent, std::function<void()> callback) {
    GetNode().SetParent(&parent, Keep::World);
    GetNode().SetLocalPosition({_localPositionSpawnOffset, 0});
    co_await Play(std::move(callback));
}

void SkeletalAnimationEntity::OnDisable() {
    // Clearing the tracks and then setting the empty clip on the first with no mixing both come to stopping them.
    ClearTracks();
}

}  // namespace Halvern
