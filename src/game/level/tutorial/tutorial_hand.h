// The tapping hand of a tutorial, for a canvas. Its fingertip is on its node.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Game {

class TutorialHand final : public Engine::Component {
public:
    static TutorialHand& Build(Engine::Node& root);

    // Shows the hand, which follows the target from then on; null hides it. On goods it points at their middle.
    void PointAt(Engine::Node* target, bool mirrored = false);

private:
    void OnLateUpdate() override { Follow(); }
    void Follow();

    Engine::Ref<Engine::Node> _target;
    bool _mirrored = false;
};

}  // namespace Game
