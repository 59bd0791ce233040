// Places pieces. Every piece has a size of its own; rows, columns and grids line their children up, centred, and grow
// to hold them. Anything else is pinned to a point of its parent.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/layout/layout_group.h"
#include "game/kit/theme.h"

namespace Game::Kit {

// Points of a parent's rectangle.
namespace At {
inline constexpr Engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Engine::Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Engine::Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace At

// The node of a node, of a component, or of the parts that a builder returned.
inline Engine::Node& NodeOf(Engine::Node& node) {
    return node;
}
inline Engine::Node& NodeOf(const Engine::Component& component) {
    return component.GetNode();
}
template <class Parts>
    requires requires(const Parts& parts) { parts.node; }
Engine::Node& NodeOf(const Parts& parts) {
    return parts.node;
}

namespace Detail {
void Anchor(Engine::Node& node, Engine::Vec2 point, Engine::Vec2 pivot, Engine::Vec2 offset);
void Fill(Engine::Node& node, Engine::Padding margins);
}  // namespace Detail

// These four hand the piece back, and the first three take it out of its parent's row or column.
// Puts the piece's centre on a point of its parent; y runs upwards.
template <class Piece>
Piece Pin(Piece&& piece, Engine::Vec2 point, Engine::Vec2 offset = {}) {
    Detail::Anchor(NodeOf(piece), point, At::kCenter, offset);
    // A piece given by reference comes back as that reference; a temporary comes back by value.
    return piece;  // NOLINT(bugprone-return-const-ref-from-parameter)
}
// Puts the piece just inside an edge or a corner of its parent, that far from it.
template <class Piece>
Piece Dock(Piece&& piece, Engine::Vec2 point, Engine::Vec2 margin = {}) {
    const Engine::Vec2 inwards{point.x > 0.5f ? -1 : 1, point.y > 0.5f ? -1 : 1};
    Detail::Anchor(NodeOf(piece), point, point, margin * inwards);
    return piece;
}
// Stretches the piece over its parent.
template <class Piece>
Piece Fill(Piece&& piece, Engine::Padding margins = {}) {
    Detail::Fill(NodeOf(piece), margins);
    return piece;
}
template <class Piece>
Piece Hidden(Piece&& piece) {
    NodeOf(piece).SetActive(false);
    return piece;
}

// An empty node of that size, and one that fills its parent.
Engine::Node& Box(Engine::Node& parent, std::string name, Engine::Vec2 size = {});
Engine::Node& Layer(Engine::Node& parent, std::string name);
Engine::Node& Spacer(Engine::Node& parent, float length);

struct LineOptions {
    float gap = Space::kGap;
    Engine::Padding padding;
    Engine::Alignment align = Engine::Alignment::MiddleCenter;
    // A side of 0 grows with the content.
    Engine::Vec2 size{0};
};

Engine::Node& Row(Engine::Node& parent, std::string name, const LineOptions& options = {});
Engine::Node& Column(Engine::Node& parent, std::string name, const LineOptions& options = {});
// The same for a node that exists, such as a prefab's root or a plate.
Engine::Node& MakeRow(Engine::Node& node, const LineOptions& options = {});
Engine::Node& MakeColumn(Engine::Node& node, const LineOptions& options = {});
// Sizes its children to the cell. A last row that is not full is centred.
Engine::Node& Grid(Engine::Node& parent, std::string name, int columns, Engine::Vec2 cell, float gap = Space::kGap);

// The width that a child of this node may take: that of the nearest node with a width of its own, less the padding on
// the way, and at most the page's.
float RoomIn(const Engine::Node& parent);

}  // namespace Game::Kit
