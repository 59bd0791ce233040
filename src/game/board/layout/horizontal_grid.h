// Lays the shown children of its node out in one centred row. The node's world x is added to each child's local x.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace Game {

class HorizontalGrid final : public Engine::Component {
public:
    // From one child's centre to the next.
    float space = 1.5f;

    std::vector<Engine::Node*> GetActiveChilds() const;

    void RepositionNow();
    Engine::Sequence RepositionSmooth();
    Engine::Sequence SetSpaceAndRepositionSmooth(float newSpace);
    // The children fly in from the right, one after another.
    Engine::Task<> SetSpaceAndPlayStartLevelAnimation(float newSpace);

private:
    struct GridMove {
        Engine::Ref<Engine::Node> child;
        Engine::Tween tween;
    };

    float PlaceX(size_t index, size_t count) const;
    // Stops the moves that the grid gave these children, where they are. A child's own motions, such as a cache
    // place's spring under an item that lands, go on.
    void StopMoves(const std::vector<Engine::Node*>& children);
    Engine::Tween Track(Engine::Node& child, Engine::Tween tween);

    std::vector<GridMove> _moves;
};

}  // namespace Game
