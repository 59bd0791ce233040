// Lifts its node's foot, in a parent that it otherwise fills, so that what stands in it a margin above its foot stays
// above a node of the scene behind, such as a bar of controls that is kept in play under a panel. It follows the node
// as it moves or grows, and leaves the foot where it is while the node is lower than the margin, hidden or gone.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout/layout.h"

namespace Game::Kit {

class KeepAbove final : public Engine::LayoutController {
public:
    explicit KeepAbove(float margin) : _margin(margin) {}

    void SetFloor(const Engine::Node* floor) { _floor = floor; }

    void Arrange(Engine::Axis axis, bool force) override;

private:
    float _margin;
    Engine::Ref<const Engine::Node> _floor;
    float _lift = 0;
};

}  // namespace Game::Kit
