// How many items a single shelf has left: a number on a badge, and a bar with one section for each.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Game {

class SingleShelfAmountBar final : public Engine::Component {
public:
    static SingleShelfAmountBar& Build(Engine::Node& root);

    void InitBarCount(int count);
    void UpdateCurrentAmount(int count);

private:
    void ShowFill(float value);

    Engine::Ref<Engine::WorldText> _itemAmountText;
    Engine::Ref<Engine::SpriteRenderer> _fill;
    Engine::Ref<Engine::Node> _barDividerParent;
    std::vector<Engine::Ref<Engine::Node>> _activeBarDividers;
    float _value = 1;
    float _maxValue = 1;
};

}  // namespace Game
