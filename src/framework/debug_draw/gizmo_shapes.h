// Wire-frame 3D shapes as gizmos. They draw in every build, whatever the switch, and leave the gizmo colour as it is.
// Without a colour a shape is white, and without an axis it stands upright. Angles are in degrees.
#pragma once

#include "framework/debug_draw/pen.h"

namespace Engine {
class Node;
}

namespace Quendel::DebugDraw {

void DrawGizmosPoint(Vec3 position, Color color, float scale = 1);
void DrawGizmosPoint(Vec3 position, float scale = 1);

void DrawGizmosBounds(Vec3 root, const Bounds& bounds, Color color);
void DrawGizmosBounds(Vec3 root, const Bounds& bounds);

void DrawGizmosLocalCube(const Engine::Node* transform, Vec3 size, Color color, Vec3 center = Vec3(0));
void DrawGizmosLocalCube(const Engine::Node* transform, Vec3 size, Vec3 center = Vec3(0));

void DrawGizmosLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center = Vec3(0));
void DrawGizmosLocalCube(const Mat4& space, Vec3 size, Vec3 center = Vec3(0));

void DrawGizmosCircle(Vec3 position, Vec3 up, Color color, float radius = 1);
void DrawGizmosCircle(Vec3 position, Vec3 up, float radius = 1);
void DrawGizmosCircle(Vec3 position, Color color, float radius = 1);
void DrawGizmosCircle(Vec3 position, float radius = 1);

void DrawGizmosCylinder(Vec3 start, Vec3 end, Color color, float radius = 1);
void DrawGizmosCylinder(Vec3 start, Vec3 end, float radius = 1);

void DrawGizmosCone(Vec3 position, Vec3 direction, Color color, float angle = 45);
void DrawGizmosCone(Vec3 position, Vec3 direction, float angle = 45);
void DrawGizmosCone(Vec3 position, Color color, float angle = 45);
void DrawGizmosCone(Vec3 position, float angle = 45);

void DrawGizmosArrow(Vec3 position, Vec3 direction, Color color);
void DrawGizmosArrow(Vec3 position, Vec3 direction);

void DrawGizmosCapsule(Vec3 start, Vec3 end, Color color, float radius = 1);
void DrawGizmosCapsule(Vec3 start, Vec3 end, float radius = 1);

}  // namespace Quendel::DebugDraw
