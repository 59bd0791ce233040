// A toggle group with a highlight that moves to the toggle that is on. The highlight and the toggles share a parent
// and their anchors.
#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/controls/toggle_group.h"

namespace Quendel {

class CustomToggleGroup : public Engine::ToggleGroup {
public:
    Engine::Ref<Engine::Node> dynamicBackground;
    // Whether the highlight takes the target's width, and its height.
    bool resizeX = true;
    bool resizeY = true;

    void SetTarget(Engine::Node& pTarget, float pTweenDuration);
    void SetToggleInteractable(bool value);

private:
    Engine::Task<> FollowWhileLayoutSettles(Engine::Ref<Engine::Node> target);
    void MoveHighlight(Engine::Vec2 position, Engine::Vec2 size);

    Engine::Flow _following;
    std::vector<Engine::Ref<Engine::Toggle>> _locked;
};

}  // namespace Quendel
