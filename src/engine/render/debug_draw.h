// Lines and shapes for developers, painted over everything else and seen along the z axis. Tests read them back.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class DrawList;

// Lines that last for a time.
namespace DebugLines {

struct Line {
    Vec3 from{};
    Vec3 to{};
    Color color;
    float duration = 0;  // The seconds left; 0 lasts for one frame.
    bool depthTest = true;
};

void DrawLine(Vec3 from, Vec3 to, Color color = Color::White(), float duration = 0, bool depthTest = true);
void DrawRay(Vec3 from, Vec3 direction, Color color = Color::White(), float duration = 0, bool depthTest = true);
std::span<const Line> Recorded();
void Clear();

}  // namespace DebugLines

// Shapes that last for one frame, in a current colour.
namespace Gizmos {

struct Line {
    Vec3 from{};
    Vec3 to{};
    Color color;
};

struct Cube {
    Bounds bounds;
    Color color;
};

Color CurrentColor();
void SetCurrentColor(Color color);
void DrawLine(Vec3 from, Vec3 to);
void DrawRay(Vec3 from, Vec3 direction);
void DrawCube(Vec3 center, Vec3 size);
// Centred on the point, and of one size on screen.
void DrawLabel(std::string_view text, Vec3 position, Color color);
std::span<const Line> RecordedLines();
std::span<const Cube> RecordedCubes();
void Clear();

}  // namespace Gizmos

// For the frame loop.
namespace DebugDrawing {

void Draw(DrawList& list);
// Drops what has had its time. Call it as each frame begins, drawn or not.
void Advance(float seconds);

}  // namespace DebugDrawing

}  // namespace Engine
