/*
 * Turns flat outlines into lists of points and strokes them with a Pen, either as timed debug
 * lines or as gizmos. The rectangle overloads reduce to one another, from collider to bounds to
 * centre and size to Rect, until four corners reach DrawLines, which closes the loop. Enabled() is
 * tested where the drawing happens, so the points are worked out even when drawing is off.
 * DrawRectangleGizmos tests it earlier as well, because it changes the gizmo colour that all gizmo
 * drawing shares.
 */
#include "framework/debug_draw/outlines.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/debug_draw.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer/box_collider_2d.h"

namespace Quendel::DebugDraw::Editor {
namespace {

namespace Gizmos = Engine::Gizmos;

// One point for every 10 degrees.
constexpr size_t kEllipseSegments = 36;

// Centre (2, 3) with size (4, 2) gives the corners (0, 2) and (4, 4).
Rect Around(Vec2 center, Vec2 size) {
    return Rect::FromMinMax(center - size / 2.0f, center + size / 2.0f);
}

// Width and height are full extents, hence the halving: 4 by 2 puts point 0 at (2, 0) and point 9
// at (0, 1) from the centre. The first point is not repeated at the end, so the caller has to
// close the loop.
std::array<Vec3, kEllipseSegments> EllipsePoints(Vec3 center, float width, float height) {
    std::array<Vec3, kEllipseSegments> points{};
    for (size_t i = 0; i < points.size(); ++i) {
        const float angle = 2 * Engine::kPi * static_cast<float>(i) / kEllipseSegments;
        points[i] = center + Vec3(width * std::cos(angle), height * std::sin(angle), 0) / 2.0f;
    }
    return points;
}

}  // namespace

void DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    if (Enabled()) Pen::ForLines(color, duration).Line(start, end);
}

// The direction is normalised first, so its own length has no effect: (0, 0, 5) with length 2 ends
// 2 units from the start.
void DrawLine(Vec3 start, Vec3 direction, float length, Color color, float duration) {
    DrawLine(start, start + Engine::Normalized(direction) * length, color, duration);
}

void DrawLines(std::span<const Vec3> points, Color color, float duration) {
    if (Enabled()) Pen::ForLines(color, duration).Polyline(points, true);
}

void DrawLinesGizmos(std::span<const Vec3> points, Color color, bool close) {
    if (Enabled()) Pen::ForGizmos(color).Polyline(points, close);
}

// Each pointer is dereferenced, even with drawing switched off, so none may be null. The loop
// visits the nodes in the order given.
void DrawLinesGizmos(std::span<Engine::Node* const> nodes, Color color) {
    std::vector<Vec3> points;
    for (const Engine::Node* node : nodes) {
        points.push_back(node->Position());
    }
    DrawLinesGizmos(points, color);
}

void DrawLinesGizmos(Color color, std::span<const Vec3> points) {
    DrawLinesGizmos(points, color);
}

void DrawLinesGizmos(Color color, std::span<const Vec2> points) {
    std::vector<Vec3> flat;
    for (const Vec2 point : points) {
        flat.emplace_back(point, 0);
    }
    DrawLinesGizmos(flat, color);
}

void DrawRectangle(const Rect& rect, Color color, float duration) {
    DrawColoredRectangle(rect, color, duration);
}

void DrawRectangle(Vec2 center, Vec2 size, Color color, float duration) {
    DrawColoredRectangle(Around(center, size), color, duration);
}

// The z of the centre is dropped, which puts the rectangle in the plane z = 0.
void DrawColoredRectangle(Vec3 center, float width, float height, Color color, float duration) {
    DrawRectangle(Vec2(center), {width, height}, color, duration);
}

void DrawColoredRectangle(const Bounds& bounds, Color color, float duration) {
    DrawRectangle(Vec2(bounds.center), Vec2(bounds.size), color, duration);
}

void DrawColoredRectangle(const Rect& rect, Color color, float duration) {
    const Vec3 min(rect.Min(), 0);
    const Vec3 max(rect.Max(), 0);
    // The corners run around the edge, since neighbours in the list are joined: (0, 0) to (2, 1)
    // gives (0, 1), (0, 0), (2, 0), (2, 1). Swapping two neighbours would draw diagonals.
    DrawLines(std::array{Vec3(min.x, max.y, 0), min, Vec3(max.x, min.y, 0), max}, color, duration);
}

// Draws the upright rectangle that encloses the collider in world space, not its turned outline: a
// 1 by 1 box rotated by 45 degrees appears about 1.41 wide.
void DrawColoredRectangle(const Engine::BoxCollider2D& collider, Color color, float duration) {
    const Rect box = collider.LocalRect();
    const auto toWorld = [&](Vec2 local) { return collider.GetNode().TransformPoint({local, 0}); };
    Bounds bounds{toWorld(box.Min())};
    // All four corners are needed, because under rotation each of them can be the outermost one.
    for (const Vec2 corner : {box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)}) {
        bounds.Encapsulate(toWorld(corner));
    }
    DrawColoredRectangle(bounds, color, duration);
}

void DrawRectangleGizmos(const Rect& rect, Color color) {
    // Leaves before the colour is set, so a disabled call does not alter the shared gizmo colour.
    if (!Enabled()) return;
    if (!IsTransparentBlack(color)) Gizmos::SetCurrentColor(color);
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    DrawLinesGizmos(Gizmos::CurrentColor(), std::array{Vec2(min.x, max.y), max, Vec2(max.x, min.y), min});
}

void DrawRectangleGizmos(Vec2 center, Vec2 size, Color color) {
    DrawRectangleGizmos(Around(center, size), color);
}

void DrawEllipse(Vec3 center, Vec2 size, Color color, float duration) {
    DrawEllipse(center, size.x, size.y, color, duration);
}

void DrawEllipse(Vec3 center, float width, float height, Color color, float duration) {
    DrawLines(EllipsePoints(center, width, height), color, duration);
}

void DrawEllipseGizmos(Vec3 center, float width, float height, Color color, float /*duration*/) {
    DrawLinesGizmos(EllipsePoints(center, width, height), color);
}

void DrawText(std::string_view text, Vec3 worldPosition, std::optional<Color> color) {
    // Only an absent colour falls back to the current one; transparent black counts as given here,
    // unlike in DrawRectangleGizmos.
    if (Enabled()) Gizmos::DrawLabel(text, worldPosition, color.value_or(Gizmos::CurrentColor()));
}

}  // namespace Quendel::DebugDraw::Editor
