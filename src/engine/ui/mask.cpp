/*
 * Draws the mask's shape between BeginMask and EndMask, under the transform of the node whose
 * rectangle it fills, and tests pointer positions against that same rectangle.
 */
#include "engine/ui/mask.h"

#include <cmath>

#include "engine/render/sprite_shapes.h"

namespace Engine {
namespace {

constexpr int kEllipseSegments = 96;

void DrawEllipse(DrawList& list, Rect rect) {
    const auto at = [&](Vec2 unit) {
        return MeshVertex{.position = rect.Center() + unit * rect.Size() / 2.0f, .uv = Vec2(0.5f)};
    };
    const auto rim = [&](int step) {
        const float angle = 2 * kPi * float(step % kEllipseSegments) / kEllipseSegments;
        return at({std::cos(angle), std::sin(angle)});
    };
    // Each quad spans two segments from the centre, so 96 segments take 48 quads, and the count
    // must stay even.
    for (int step = 0; step < kEllipseSegments; step += 2) {
        list.AddQuad(Sprite::White(), {at(Vec2(0)), rim(step), rim(step + 1), rim(step + 2)});
    }
}

bool EllipseContains(const Node& frame, Vec2 world) {
    const Rect rect = frame.LocalRect();
    const Vec2 offset = Vec2(frame.InverseTransformPoint({world, frame.Position().z})) - rect.Center();
    // Dividing by the size makes the ellipse a circle of radius 0.5: in a 200 by 100 rectangle, an
    // offset of (100, 0) gives 0.5, on the rim.
    return glm::length(offset / rect.Size()) <= 0.5f;
}

}  // namespace

void Mask::Open(DrawList& list, const Paint& /*inherited*/) {
    list.SetTransform(Frame().WorldMatrix());
    list.BeginMask();
    if (sprite) {
        DrawSliced(list, sprite, Frame().LocalRect());
    } else {
        DrawEllipse(list, Frame().LocalRect());
    }
    list.EndMask(mode);
    list.SetTransform(GetNode().WorldMatrix());
}

bool Mask::Reveals(Vec2 world) const {
    // With a sprite the whole rectangle counts as inside, even where the sprite is clear.
    const bool inside = Frame().ContainsWorldPoint(world) && (sprite || EllipseContains(Frame(), world));
    return inside == (mode == MaskMode::Inside);
}

}  // namespace Engine
