/*
 * Sends single lines to one of two engine channels and defines what counts as a missing colour;
 * Polyline goes through Line, the one place where the channel is chosen.
 */
#include "framework/debug_draw/pen.h"

#include "engine/render/debug_draw.h"

namespace Quendel::DebugDraw {

namespace Gizmos = Engine::Gizmos;

bool IsTransparentBlack(Color color) {
    constexpr float kTolerance = 1e-10f;
    // Alpha is part of the sum, so opaque black is a real colour.
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < kTolerance;
}

Color OrWhite(Color color) {
    return IsTransparentBlack(color) ? Color::White() : color;
}

Pen Pen::ForCurrentGizmos() {
    return ForGizmos(Gizmos::CurrentColor());
}

void Pen::Line(Vec3 from, Vec3 to) const {
    if (!_gizmos) return Engine::DebugLines::DrawLine(from, to, _color, _duration, _depthTest);
    // The gizmo colour is shared state, so it is put back after the line.
    const Color previous = Gizmos::CurrentColor();
    Gizmos::SetCurrentColor(_color);
    Gizmos::DrawLine(from, to);
    Gizmos::SetCurrentColor(previous);
}

void Pen::Polyline(std::span<const Vec3> points, bool close) const {
    if (points.size() < 2) return;
    for (size_t i = 1; i < points.size(); ++i) {
        Line(points[i - 1], points[i]);
    }
    // Two points closed retrace the same line.
    if (close) Line(points.back(), points.front());
}

}  // namespace Quendel::DebugDraw
