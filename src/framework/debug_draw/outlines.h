// Lines, loops, rectangles, ellipses and labels for editor builds; call them through DEBUG_DRAW. All are gated.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/debug_draw/debug_draw.h"
#include "framework/debug_draw/pen.h"

namespace Engine {
class BoxCollider2D;
class Node;
}  // namespace Engine

namespace Quendel::DebugDraw::Editor {

void DrawLine(Vec3 start, Vec3 end, Color color, float duration = 0.5f);
void DrawLine(Vec3 start, Vec3 direction, float length, Color color, float duration = 0.1f);

// Closed loops, unless `close` is off. The gizmo colour is left as it is.
void DrawLines(std::span<const Vec3> points, Color color, float duration = 0.5f);
void DrawLinesGizmos(std::span<const Vec3> points, Color color, bool close = true);
void DrawLinesGizmos(std::span<Engine::Node* const> nodes, Color color);
void DrawLinesGizmos(Color color, std::span<const Vec3> points);
void DrawLinesGizmos(Color color, std::span<const Vec2> points);

// Rectangles lie in the plane z = 0.
void DrawRectangle(const Rect& rect, Color color, float duration = 10);
void DrawRectangle(Vec2 center, Vec2 size, Color color, float duration = 1);
void DrawColoredRectangle(Vec3 center, float width, float height, Color color, float duration = 0.5f);
void DrawColoredRectangle(const Bounds& bounds, Color color, float duration);
void DrawColoredRectangle(const Rect& rect, Color color, float duration);
void DrawColoredRectangle(const Engine::BoxCollider2D& collider, Color color, float duration);
// A colour other than transparent black stays set as the gizmo colour.
void DrawRectangleGizmos(const Rect& rect, Color color = Color::Clear());
void DrawRectangleGizmos(Vec2 center, Vec2 size, Color color = Color::Clear());

void DrawEllipse(Vec3 center, Vec2 size, Color color, float duration = 0.5f);
void DrawEllipse(Vec3 center, float width, float height, Color color, float duration = 0.5f);
// A gizmo lasts one frame, whatever the duration.
void DrawEllipseGizmos(Vec3 center, float width, float height, Color color, float duration = 0.5f);

// In the current gizmo colour unless one is given.
void DrawText(std::string_view text, Vec3 worldPosition, std::optional<Color> color = {});

}  // namespace Quendel::DebugDraw::Editor
