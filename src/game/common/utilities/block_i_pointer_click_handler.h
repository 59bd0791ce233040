// Claims every click on its node, so that none reaches a receiver further up the tree.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Game {

class BlockIPointerClickHandler : public Engine::Component, public Engine::PointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override {}
};

}  // namespace Game
