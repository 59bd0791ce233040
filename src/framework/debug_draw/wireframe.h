// The geometry of the 3D debug shapes, for any pen.
#pragma once

#include "framework/debug_draw/pen.h"

namespace Quendel::DebugDraw::Wireframe {

void Point(const Pen& pen, Vec3 position, float scale);
void Box(const Pen& pen, const Bounds& box, const Mat4& space = Mat4(1));
// Always visible, also as a part of the shapes below.
void Circle(const Pen& pen, Vec3 position, Vec3 axis, float radius);
void Sphere(const Pen& pen, Vec3 position, float radius);
void Cylinder(const Pen& pen, Vec3 start, Vec3 end, float radius);
void Cone(const Pen& pen, Vec3 apex, Vec3 direction, float degrees);
void Arrow(const Pen& pen, Vec3 position, Vec3 direction);
void Capsule(const Pen& pen, Vec3 start, Vec3 end, float radius);

}  // namespace Quendel::DebugDraw::Wireframe
