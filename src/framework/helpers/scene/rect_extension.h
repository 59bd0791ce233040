// The corners, bounds, anchors and pivot of a node's rectangle. Points are in the parent's space unless said otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/scene/node.h"

namespace Quendel {

enum class AnchorType : int32_t { TopLeft, Top, TopRight, Right, BotRight, Bot, BotLeft, Left, Center, Stretch };
enum class UIPivot : int32_t { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };

namespace TransformExtension {

// As if the rectangle had that pivot.
Engine::Vec2 TopLeftWithPivot(const Engine::Node& node, Engine::Vec2 pivot);
Engine::Vec2 TopRightWithPivot(const Engine::Node& node, Engine::Vec2 pivot);
Engine::Vec2 BotLeftWithPivot(const Engine::Node& node, Engine::Vec2 pivot);
Engine::Vec2 BotRightWithPivot(const Engine::Node& node, Engine::Vec2 pivot);
inline Engine::Vec2 TopLeft(const Engine::Node& node) {
    return TopLeftWithPivot(node, node.Pivot());
}
inline Engine::Vec2 TopRight(const Engine::Node& node) {
    return TopRightWithPivot(node, node.Pivot());
}
inline Engine::Vec2 BotLeft(const Engine::Node& node) {
    return BotLeftWithPivot(node, node.Pivot());
}
inline Engine::Vec2 BotRight(const Engine::Node& node) {
    return BotRightWithPivot(node, node.Pivot());
}

// These count from the anchored position.
Engine::Vec2 BotLeft(const Engine::Node& node, Engine::Vec2 anchor);
Engine::Vec2 BotRight(const Engine::Node& node, Engine::Vec2 anchor);
Engine::Vec2 Center(const Engine::Node& node);
Engine::Bounds Bounds(const Engine::Node& node);

// Around all of them and the origin.
Engine::Bounds GetBounds(std::span<Engine::Node* const> nodes);

Engine::Vec2 CovertAnchoredPosFromChildToParent(const Engine::Node& child, const Engine::Node& parent);
Engine::Vec2 CovertAnchoredPosFromChildToParent(Engine::Vec2 childPosition, Engine::Vec2 childAnchorMax,
                                                const Engine::Node& parent);

// From the canvas's centre, through the main camera.
Engine::Vec3 WorldToCanvasPoint(const Engine::Node& canvas, Engine::Vec3 world);
// The world corners, taken as screen points with no camera between.
std::array<Engine::Vec2, 4> GetScreenCoordinateOfUIRect(const Engine::Node& node);

AnchorType GetAnchorType(const Engine::Node& node);

// These three leave the rectangle where it is.
void RefreshPivot(Engine::Node& node, UIPivot pivot);
void AdjustAnchorsToCorners(Engine::Node& node);
void AdjustAnchorsToPivot(Engine::Node& node);

}  // namespace TransformExtension
}  // namespace Quendel
