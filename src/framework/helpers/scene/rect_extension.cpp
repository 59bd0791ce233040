/*
 * Computes points of a node's rectangle and moves its anchors or pivot under it. Corner serves the
 * four corner functions and RefreshPivot alike, by placing a fraction of the rectangle relative to
 * its pivot. The functions that change a node read the old placement first, then write the new one
 * and make up for the shift.
 */
#include "framework/helpers/scene/rect_extension.h"

#include "engine/scene/camera.h"

namespace Quendel::TransformExtension {
namespace {

using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;

// In the order of UIPivot.
constexpr Vec2 kPivots[] = {{0.5f, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5f, 0.5f}};

// The pivot sits at the local position. At (10, 20), with size (100, 50) and pivot (0.5, 0.5),
// corner (0, 1) gives (-40, 45).
Vec2 Corner(const Node& node, Vec2 corner, Vec2 pivot) {
    return Vec2(node.LocalPosition()) + (corner - pivot) * node.Size();
}

// Guards the divisions by the parent's size in the two functions that adjust anchors.
bool HasRectangleAbove(const Node& node) {
    return node.Parent() != nullptr && node.Parent()->Size().x != 0 && node.Parent()->Size().y != 0;
}

}  // namespace

Vec2 TopLeftWithPivot(const Node& node, Vec2 pivot) {
    return Corner(node, {0, 1}, pivot);
}
Vec2 TopRightWithPivot(const Node& node, Vec2 pivot) {
    return Corner(node, {1, 1}, pivot);
}
Vec2 BotLeftWithPivot(const Node& node, Vec2 pivot) {
    return Corner(node, {0, 0}, pivot);
}
Vec2 BotRightWithPivot(const Node& node, Vec2 pivot) {
    return Corner(node, {1, 0}, pivot);
}

Vec2 BotLeft(const Node& node, Vec2 anchor) {
    return node.AnchoredPosition() + (node.AnchorMin() - anchor - node.Pivot()) * node.Size();
}

Vec2 BotRight(const Node& node, Vec2 anchor) {
    return BotLeft(node, anchor) + Vec2(node.Size().x, 0);
}

Vec2 Center(const Node& node) {
    return node.AnchoredPosition() + node.LocalRect().Center();
}

Engine::Bounds Bounds(const Node& node) {
    return {Vec3(Center(node), 0), Vec3(node.Size(), 0)};
}

Engine::Bounds GetBounds(std::span<Node* const> nodes) {
    // Starting from zero is what takes in the origin, and an empty list gives a box of no size
    // there. The nodes should share a parent, since each corner is in its own parent's space.
    Vec2 min{0};
    Vec2 max{0};
    for (const Node* node : nodes) {
        min = glm::min(min, BotLeft(*node));
        max = glm::max(max, TopRight(*node));
    }
    return Engine::Bounds::FromMinMax({min, 0}, {max, 0});
}

Vec2 CovertAnchoredPosFromChildToParent(const Node& child, const Node& parent) {
    return CovertAnchoredPosFromChildToParent(child.AnchoredPosition(), child.AnchorMax(), parent);
}

Vec2 CovertAnchoredPosFromChildToParent(Vec2 childPosition, Vec2 childAnchorMax, const Node& parent) {
    // For a child pinned to one point, this is its offset from the parent's pivot, negated. Parent
    // size (200, 100), pivot (0.5, 0.5), child anchor (0, 0) and position (30, 40) give (70, 10).
    return parent.Size() * (parent.Pivot() - childAnchorMax) - childPosition;
}

Vec3 WorldToCanvasPoint(const Node& canvas, Vec3 world) {
    return {(Vec2(Engine::Ref(Engine::Camera::Main())->WorldToViewport(world)) - 0.5f) * canvas.SizeDelta(), 0};
}

std::array<Vec2, 4> GetScreenCoordinateOfUIRect(const Node& node) {
    const auto corners = node.WorldCorners();
    return {corners[0], corners[1], corners[2], corners[3]};
}

AnchorType GetAnchorType(const Node& node) {
    const auto pinned = [&](int axis, float at) {
        return node.AnchorMin()[axis] == at && node.AnchorMax()[axis] == at;
    };
    const auto alongX = [&](AnchorType left, AnchorType right, AnchorType neither) {
        if (pinned(0, 0)) return left;
        return pinned(0, 1) ? right : neither;
    };
    using enum AnchorType;
    // The vertical edges are tried first, so anchors from (0, 1) to (1, 1) give Top although they
    // stretch along x. Whatever fits no edge and is not pinned to the middle on both axes counts
    // as Stretch.
    if (pinned(1, 1)) return alongX(TopLeft, TopRight, Top);
    if (pinned(1, 0)) return alongX(BotLeft, BotRight, Bot);
    return alongX(Left, Right, pinned(0, 0.5f) && pinned(1, 0.5f) ? Center : Stretch);
}

void RefreshPivot(Node& node, UIPivot pivot) {
    // A negative value turns into a huge size_t, so one test covers both ends.
    if (size_t(pivot) >= std::size(kPivots)) return;
    // Must come before SetPivot, as it measures from the old pivot. A width of 100 with pivot 0.5
    // at x 10 moves to x -40 for pivot 0.
    const Vec2 position = Corner(node, kPivots[size_t(pivot)], node.Pivot());
    node.SetPivot(kPivots[size_t(pivot)]);
    node.SetLocalPosition(position.x, position.y);
}

void AdjustAnchorsToCorners(Node& node) {
    if (!HasRectangleAbove(node)) return;
    const Vec2 around = node.Parent()->Size();
    // An offset of 20 in a parent 200 wide moves the anchor by 0.1. The anchors then lie on the
    // corners, which is why the offsets can become zero.
    node.SetAnchors(node.AnchorMin() + node.OffsetMin() / around, node.AnchorMax() + node.OffsetMax() / around);
    node.SetOffsets(Vec2(0), Vec2(0));
}

void AdjustAnchorsToPivot(Node& node) {
    if (!HasRectangleAbove(node)) return;
    const Vec2 size = node.Size();
    // The sum is the pivot's distance from the minimum anchor: offset 50 plus half of size 40 is
    // 70, or 0.35 of a parent 200 wide. With both anchors at one point, the size delta has to
    // carry the whole size saved above.
    node.SetAnchor(node.AnchorMin() + (node.OffsetMin() + node.Pivot() * size) / node.Parent()->Size());
    node.SetAnchoredPosition(Vec2(0));
    node.SetSizeDelta(size);
}

}  // namespace Quendel::TransformExtension
