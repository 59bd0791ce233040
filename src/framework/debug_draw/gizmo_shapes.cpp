/*
 * Draws shapes as gizmos by giving Wireframe a gizmo pen of the wanted colour together with the
 * shape's geometry. For each shape one overload, or two for the local cube, does the drawing; the
 * shorter ones fill in a colour or an axis and forward to it. A change to how a shape is drawn
 * therefore belongs in the full overload, and reaches the others from there.
 */
#include "framework/debug_draw/gizmo_shapes.h"

#include "engine/scene/node.h"
#include "framework/debug_draw/wireframe.h"

namespace Quendel::DebugDraw {

void DrawGizmosPoint(Vec3 position, Color color, float scale) {
    Wireframe::Point(Pen::ForGizmos(color), position, scale);
}

void DrawGizmosPoint(Vec3 position, float scale) {
    DrawGizmosPoint(position, Color::White(), scale);
}

void DrawGizmosBounds(Vec3 root, const Bounds& bounds, Color color) {
    // Only the centre is shifted by the root: a root of (1, 0, 0) and a centre of (0, 2, 0) put
    // the box at (1, 2, 0). The size is passed on unchanged.
    Wireframe::Box(Pen::ForGizmos(color), {root + bounds.center, bounds.size});
}

void DrawGizmosBounds(Vec3 root, const Bounds& bounds) {
    DrawGizmosBounds(root, bounds, Color::White());
}

void DrawGizmosLocalCube(const Engine::Node* transform, Vec3 size, Color color, Vec3 center) {
    // Centre and size are in the node's own space, and its world matrix carries them into the
    // scene. A null node draws nothing.
    if (transform) Wireframe::Box(Pen::ForGizmos(color), {center, size}, transform->WorldMatrix());
}

void DrawGizmosLocalCube(const Engine::Node* transform, Vec3 size, Vec3 center) {
    DrawGizmosLocalCube(transform, size, Color::White(), center);
}

// Takes the matrix directly, for a space that belongs to no node; there is no null case here.
void DrawGizmosLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center) {
    Wireframe::Box(Pen::ForGizmos(color), {center, size}, space);
}

void DrawGizmosLocalCube(const Mat4& space, Vec3 size, Vec3 center) {
    DrawGizmosLocalCube(space, size, Color::White(), center);
}

void DrawGizmosCircle(Vec3 position, Vec3 up, Color color, float radius) {
    Wireframe::Circle(Pen::ForGizmos(color), position, up, radius);
}

void DrawGizmosCircle(Vec3 position, Vec3 up, float radius) {
    DrawGizmosCircle(position, up, Color::White(), radius);
}

void DrawGizmosCircle(Vec3 position, Color color, float radius) {
    // The upright axis is world Y, whatever the orientation of the object being drawn.
    DrawGizmosCircle(position, Vec3(0, 1, 0), color, radius);
}

void DrawGizmosCircle(Vec3 position, float radius) {
    // Fills in white here and leaves the axis to the next overload, so the call takes two steps to
    // reach the drawing one.
    DrawGizmosCircle(position, Color::White(), radius);
}

void DrawGizmosCylinder(Vec3 start, Vec3 end, Color color, float radius) {
    Wireframe::Cylinder(Pen::ForGizmos(color), start, end, radius);
}

void DrawGizmosCylinder(Vec3 start, Vec3 end, float radius) {
    DrawGizmosCylinder(start, end, Color::White(), radius);
}

void DrawGizmosCone(Vec3 position, Vec3 direction, Color color, float angle) {
    Wireframe::Cone(Pen::ForGizmos(color), position, direction, angle);
}

void DrawGizmosCone(Vec3 position, Vec3 direction, float angle) {
    DrawGizmosCone(position, direction, Color::White(), angle);
}

void DrawGizmosCone(Vec3 position, Color color, float angle) {
    // The world Y axis goes in as the direction, so the cone is handled just as one with a
    // direction of its own.
    DrawGizmosCone(position, Vec3(0, 1, 0), color, angle);
}

void DrawGizmosCone(Vec3 position, float angle) {
    DrawGizmosCone(position, Color::White(), angle);
}

// Takes no size: position and direction are all that Wireframe receives besides the pen.
void DrawGizmosArrow(Vec3 position, Vec3 direction, Color color) {
    Wireframe::Arrow(Pen::ForGizmos(color), position, direction);
}

void DrawGizmosArrow(Vec3 position, Vec3 direction) {
    DrawGizmosArrow(position, direction, Color::White());
}

void DrawGizmosCapsule(Vec3 start, Vec3 end, Color color, float radius) {
    Wireframe::Capsule(Pen::ForGizmos(color), start, end, radius);
}

void DrawGizmosCapsule(Vec3 start, Vec3 end, float radius) {
    DrawGizmosCapsule(start, end, Color::White(), radius);
}

}  // namespace Quendel::DebugDraw
