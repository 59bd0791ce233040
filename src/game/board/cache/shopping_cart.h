// The cart that is parked beside the cache row. It keeps the items it was given until boxes want them, then leaves.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/board/holes/hole.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class ShoppingCart final : public Engine::Component {
public:
    static ShoppingCart& Build(Engine::Node& root);
    // The empty cart that drives across the row, kicking up dust.
    static void BuildDrivingPicture(Engine::Node& root);

    // Counts one more item, and makes a place for it if none is free.
    Hole& NextFreeHole();
    int ItemCount() const { return _itemCount; }

    // Shows the cart and rolls it in from the side.
    Engine::Tween Park();
    // Offers its items to the boxes, one after another.
    void CheckMove();
    void HandleOnLevelStart();
    void EndShoppingCart(bool isDispose);
    void UpdateCartVisual();

private:
    Hole& AddHole();
    void OnAnyChildHoleChange(bool isLinking);
    void Punch(float strength, float seconds, float elasticity);
    Engine::Task<> HandOverItems();
    Engine::Task<> HandOver(Engine::Ref<Hole> hole);

    std::vector<Engine::Ref<Hole>> _holes;
    Engine::Ref<Engine::Node> _holeParent;
    Engine::Ref<Engine::ParticleSystem> _poofReceiveEffect;
    Engine::Ref<Engine::ParticleSystem> _poofOutputEffect;
    Engine::Ref<Engine::Node> _visualGroup;
    std::vector<Engine::Ref<Engine::Node>> _visualItems;
    int _itemCount = 0;
    Engine::Tween _tween;
};

}  // namespace Game
