// Plays the tween animations on its node as one unit that can be awaited.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace Quendel {

// The recipe for one tween on its node.
class TweenAnimation : public Engine::Component {
public:
    bool isActive = true;
    float duration = 1;
    float delay = 0;
    std::function<Engine::Tween(Engine::Node& node, float duration)> create;
    // Dead until the animation is first played.
    Engine::Tween tween;
};

class VTweenManager : public Engine::Component {
public:
    void InitTween(std::string id);
    // From the start, on unscaled time. Done when the longest has ended; at once when there is nothing to play.
    Engine::Task<> Play();
    void StopAllTween();

private:
    std::string _tweenId;
    std::vector<Engine::Ref<TweenAnimation>> _tweens;
    Engine::Ref<TweenAnimation> _longestTween;
    bool _isPlaying = false;
};

}  // namespace Quendel
