/*
 * Draws shapes as debug lines by giving Wireframe a line pen that carries the colour, the duration
 * and the depth-test choice. As with the gizmo shapes, the shorter overloads fill in white or an
 * upright axis and forward until they reach the one that draws. The pen is built anew for each
 * call, so no colour or duration carries over from one shape to the next.
 */
#include "framework/debug_draw/line_shapes.h"

#include "engine/scene/node.h"
#include "framework/debug_draw/wireframe.h"

namespace Quendel::DebugDraw {

void DrawPoint(Vec3 position, Color color, float scale, float duration, bool depthTest) {
    // The pen goes through Visible() first, which here only the point and the matrix cube do.
    Wireframe::Point(Pen::ForLines(color, duration, depthTest).Visible(), position, scale);
}

// Without a colour the first number is the scale and the second the duration.
void DrawPoint(Vec3 position, float scale, float duration, bool depthTest) {
    DrawPoint(position, Color::White(), scale, duration, depthTest);
}

void DrawBounds(const Bounds& bounds, Color color, float duration, bool depthTest) {
    // The bounds are drawn where they stand, with no root added as the gizmo version does.
    Wireframe::Box(Pen::ForLines(color, duration, depthTest), bounds);
}

// The first number here is the duration, as bounds bring their own size.
void DrawBounds(const Bounds& bounds, float duration, bool depthTest) {
    DrawBounds(bounds, Color::White(), duration, depthTest);
}

void DrawLocalCube(const Engine::Node* transform, Vec3 size, Color color, Vec3 center, float duration, bool depthTest) {
    // The box is given in the node's space and placed by its world matrix as it is at the time of
    // the call; lines that last do not follow the node afterwards. A null node draws nothing.
    if (transform) Wireframe::Box(Pen::ForLines(color, duration, depthTest), {center, size}, transform->WorldMatrix());
}

void DrawLocalCube(const Engine::Node* transform, Vec3 size, Vec3 center, float duration, bool depthTest) {
    DrawLocalCube(transform, size, Color::White(), center, duration, depthTest);
}

void DrawLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center, float duration, bool depthTest) {
    // Differs from the node overload in two ways: the matrix comes from the caller, and the pen
    // goes through Visible().
    Wireframe::Box(Pen::ForLines(color, duration, depthTest).Visible(), {center, size}, space);
}

void DrawLocalCube(const Mat4& space, Vec3 size, Vec3 center, float duration, bool depthTest) {
    DrawLocalCube(space, size, Color::White(), center, duration, depthTest);
}

void DrawCircle(Vec3 position, Vec3 up, Color color, float radius, float duration, bool depthTest) {
    Wireframe::Circle(Pen::ForLines(color, duration, depthTest), position, up, radius);
}

void DrawCircle(Vec3 position, Vec3 up, float radius, float duration, bool depthTest) {
    DrawCircle(position, up, Color::White(), radius, duration, depthTest);
}

void DrawCircle(Vec3 position, Color color, float radius, float duration, bool depthTest) {
    // World Y is the axis, so the circle lies flat in the XZ plane.
    DrawCircle(position, Vec3(0, 1, 0), color, radius, duration, depthTest);
}

void DrawCircle(Vec3 position, float radius, float duration, bool depthTest) {
    DrawCircle(position, Color::White(), radius, duration, depthTest);
}

// Needs no axis, so a missing colour is the only thing its shorter overload fills in.
void DrawWireSphere(Vec3 position, Color color, float radius, float duration, bool depthTest) {
    Wireframe::Sphere(Pen::ForLines(color, duration, depthTest), position, radius);
}

void DrawWireSphere(Vec3 position, float radius, float duration, bool depthTest) {
    DrawWireSphere(position, Color::White(), radius, duration, depthTest);
}

void DrawCylinder(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    Wireframe::Cylinder(Pen::ForLines(color, duration, depthTest), start, end, radius);
}

// The number after the two ends is the radius, and the duration follows it.
void DrawCylinder(Vec3 start, Vec3 end, float radius, float duration, bool depthTest) {
    DrawCylinder(start, end, Color::White(), radius, duration, depthTest);
}

void DrawCone(Vec3 position, Vec3 direction, Color color, float angle, float duration, bool depthTest) {
    Wireframe::Cone(Pen::ForLines(color, duration, depthTest), position, direction, angle);
}

void DrawCone(Vec3 position, Vec3 direction, float angle, float duration, bool depthTest) {
    DrawCone(position, direction, Color::White(), angle, duration, depthTest);
}

void DrawCone(Vec3 position, Color color, float angle, float duration, bool depthTest) {
    DrawCone(position, Vec3(0, 1, 0), color, angle, duration, depthTest);
}

// Reaches the drawing overload in two steps, white first and then the world Y direction. The first
// number is the angle in degrees, not a length.
void DrawCone(Vec3 position, float angle, float duration, bool depthTest) {
    DrawCone(position, Color::White(), angle, duration, depthTest);
}

void DrawArrow(Vec3 position, Vec3 direction, Color color, float duration, bool depthTest) {
    Wireframe::Arrow(Pen::ForLines(color, duration, depthTest), position, direction);
}

// An arrow has neither radius nor scale, so the first number is already the duration.
void DrawArrow(Vec3 position, Vec3 direction, float duration, bool depthTest) {
    DrawArrow(position, direction, Color::White(), duration, depthTest);
}

void DrawCapsule(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    Wireframe::Capsule(Pen::ForLines(color, duration, depthTest), start, end, radius);
}

// Forwards the radius before the duration; both are floats, so swapping them would compile and go
// unnoticed.
void DrawCapsule(Vec3 start, Vec3 end, float radius, float duration, bool depthTest) {
    DrawCapsule(start, end, Color::White(), radius, duration, depthTest);
}

}  // namespace Quendel::DebugDraw
