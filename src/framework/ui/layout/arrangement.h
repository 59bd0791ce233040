// What the arrangers share: a list of children, each on its way from one place to another.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "framework/ui/layout/i_tween_item.h"

namespace Quendel {

// How a child is placed. LocalFlat is Local with z put to 0 at once.
enum class ArrangeSpace { Anchored, Local, LocalFlat };

class Arrangement {
public:
    explicit Arrangement(ArrangeSpace space) : _space(space) {}

    // The children whose own flag is on, in sibling order.
    static std::vector<Engine::Ref<Engine::Node>> ActiveChildren(
        const Engine::Node& container, std::span<const Engine::Ref<Engine::Node>> except = {});
    // A curve of fewer than two keys changes nothing.
    static float Remap(const Engine::Curve& curve, float progress);

    void Clear() { _moves.clear(); }
    // Without `from` the child starts where it stands.
    void Add(Engine::Node& child, Engine::Vec2 to, std::optional<Engine::Vec3> from = {});

    // Puts every child that far along its way; exactly at its end for 1.
    void Place(float progress) const;
    void Tell(void (ITweenItem::*hook)()) const;

private:
    struct Move {
        Engine::Ref<Engine::Node> child;
        Engine::Vec3 from{};
        Engine::Vec3 to{};
    };

    ArrangeSpace _space;
    std::vector<Move> _moves;
};

// Which part of a line of children lies at the origin.
enum class LineOrigin { First, Last, Middle };

// How many steps from the origin the child at `index` of `count` stands.
float StepsFromOrigin(LineOrigin origin, int index, int count);

}  // namespace Quendel
