/*
 * Collects the playable TweenAnimation components of its node and runs their tweens as one group
 * under a shared id. InitTween has to run first, since Play returns at once while nothing has been
 * collected. Play creates the tweens that are not alive, restarts the group and waits until the
 * longest one's completion clears _isPlaying.
 */
#include "framework/ui/buttons/v_tween_manager.h"

#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"

namespace Quendel {

using namespace Engine;

void VTweenManager::InitTween(std::string id) {
    _tweenId = std::move(id);
    _tweens.clear();
    _longestTween = nullptr;
    const auto length = [](const TweenAnimation& animation) { return animation.delay + animation.duration; };
    for (Component* component : GetNode().Components()) {
        auto* animation = dynamic_cast<TweenAnimation*>(component);
        if (animation == nullptr || !animation->isActive || animation->duration <= 0 || !animation->create) continue;
        _tweens.emplace_back(animation);
        // Length counts the delay: 0.5 s after a delay of 1 s outlasts 1.2 s without one. On a tie
        // the first found stays.
        if (!_longestTween || length(*animation) > length(*_longestTween)) _longestTween = animation;
    }
}

Task<> VTweenManager::Play() {
    if (!_longestTween) co_return;
    _isPlaying = true;
    for (const auto& animation : _tweens) {
        // A tween still alive from an earlier Play is kept and only rewound by the Restart below.
        if (!animation || animation->tween.IsAlive()) continue;
        animation->tween = animation->create(GetNode(), animation->duration);
        animation->tween.SetDelay(animation->delay).SetId(TweenId(_tweenId)).Unscaled().KeepAlive();
    }
    _longestTween->tween.OnComplete(WhileAlive(this, [this] { _isPlaying = false; }));
    Tweens::Restart(TweenId(_tweenId));
    co_await Until([this] { return !_isPlaying; });
}

void VTweenManager::StopAllTween() {
    if (!_tweens.empty()) Tweens::Pause(TweenId(_tweenId));
}

}  // namespace Quendel
