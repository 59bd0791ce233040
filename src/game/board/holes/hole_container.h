// The base of a pooled entity that is made of holes.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/board/disposable_entity.h"
#include "game/board/holes/hole.h"

namespace Game {

// Every T below `root`, hidden ones too, each named after its index.
template <std::derived_from<Hole> T>
std::vector<Engine::Ref<T>> CollectHoles(const Engine::Node& root) {
    std::vector<Engine::Ref<T>> holes;
    for (T* hole : root.GetAllInChildren<T>(Engine::Search::IncludeInactive)) {
        hole->GetNode().SetName("Hole " + std::to_string(holes.size()));
        holes.push_back(hole);
    }
    return holes;
}

template <std::derived_from<Hole> T>
class HoleContainer : public DisposableEntity {
public:
    const std::vector<Engine::Ref<T>>& Holes() const { return _holes; }

protected:
    virtual void OnChildHoleChange(bool isLinking) = 0;

    void OnCreate() override {
        _holes = CollectHoles<T>(GetNode());
        for (const auto& hole : _holes) {
            hole->RegisterOnChange(this, [this](bool isLinking) { OnChildHoleChange(isLinking); });
        }
    }

    void OnDispose() override {
        for (const auto& hole : _holes)
            hole->ResetHole();
    }

    std::vector<Engine::Ref<T>> _holes;
};

}  // namespace Game
