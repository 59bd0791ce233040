// Wire-frame 3D shapes as debug lines. They draw in every build, whatever the switch.
// Without a colour a shape is white, and without an axis it stands upright. Angles are in degrees.
#pragma once

#include "framework/debug_draw/pen.h"

namespace Engine {
// Declared but not defined here, because the functions below take the node only by pointer. Vec3,
// Color, Bounds and Mat4 come unqualified from pen.h.
class Node;
}

namespace Quendel::DebugDraw {

void DrawPoint(Vec3 position, Color color, float scale = 1, float duration = 0, bool depthTest = true);
// Arguments go by position, so a duration needs a scale before it: DrawPoint(p, 1, 2) is scale 1
// for a duration of 2.
void DrawPoint(Vec3 position, float scale = 1, float duration = 0, bool depthTest = true);

// Wireframe::Box takes such bounds with an identity matrix by default, which leaves their corners
// where they are.
void DrawBounds(const Bounds& bounds, Color color, float duration = 0, bool depthTest = true);
void DrawBounds(const Bounds& bounds, float duration = 0, bool depthTest = true);

void DrawLocalCube(const Engine::Node* transform, Vec3 size, Color color, Vec3 center = Vec3(0), float duration = 0,
                   bool depthTest = true);
void DrawLocalCube(const Engine::Node* transform, Vec3 size, Vec3 center = Vec3(0), float duration = 0,
                   bool depthTest = true);

// Wireframe::Box multiplies each corner by its matrix as a point, so a size given with a space is
// in that space's own units and follows its rotation and scale.
void DrawLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center = Vec3(0), float duration = 0,
                   bool depthTest = true);
void DrawLocalCube(const Mat4& space, Vec3 size, Vec3 center = Vec3(0), float duration = 0, bool depthTest = true);

void DrawCircle(Vec3 position, Vec3 up, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DrawCircle(Vec3 position, Vec3 up, float radius = 1, float duration = 0, bool depthTest = true);
// The type of the second argument picks the overload: a Vec3 is the axis, a Color the colour and a
// number the radius.
void DrawCircle(Vec3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DrawCircle(Vec3 position, float radius = 1, float duration = 0, bool depthTest = true);

void DrawWireSphere(Vec3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DrawWireSphere(Vec3 position, float radius = 1, float duration = 0, bool depthTest = true);

void DrawCylinder(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DrawCylinder(Vec3 start, Vec3 end, float radius = 1, float duration = 0, bool depthTest = true);

// Wireframe::Cone reads the length of its direction as the height, and measures its angle from the
// axis to the edge, so 45 there opens 90 degrees across.
void DrawCone(Vec3 position, Vec3 direction, Color color, float angle = 45, float duration = 0, bool depthTest = true);
void DrawCone(Vec3 position, Vec3 direction, float angle = 45, float duration = 0, bool depthTest = true);
void DrawCone(Vec3 position, Color color, float angle = 45, float duration = 0, bool depthTest = true);
void DrawCone(Vec3 position, float angle = 45, float duration = 0, bool depthTest = true);

// The second vector is an offset and not an end point: Wireframe::Arrow from (1, 0, 0) along (0,
// 2, 0) has its tip at (1, 2, 0).
void DrawArrow(Vec3 position, Vec3 direction, Color color, float duration = 0, bool depthTest = true);
void DrawArrow(Vec3 position, Vec3 direction, float duration = 0, bool depthTest = true);

// Wireframe::Capsule takes its two ends as the outermost tips, caps included: 6 apart with radius
// 1 leaves a straight part of 4.
void DrawCapsule(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DrawCapsule(Vec3 start, Vec3 end, float radius = 1, float duration = 0, bool depthTest = true);

}  // namespace Quendel::DebugDraw
