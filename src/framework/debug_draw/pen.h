// Draws lines in one colour on one of the engine's two debug channels, so that each shape is written only once.
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Quendel::DebugDraw {

using Engine::Bounds;
using Engine::Color;
using Engine::Mat4;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

// Transparent black stands for "no colour given" wherever a helper says so.
bool IsTransparentBlack(Color color);
Color OrWhite(Color color);

class Pen {
public:
    static Pen ForLines(Color color, float duration, bool depthTest = true) {
        return {false, color, duration, depthTest};
    }
    // Leaves the current gizmo colour as it is.
    static Pen ForGizmos(Color color) { return {true, color, 0, true}; }
    static Pen ForCurrentGizmos();

    // The same pen, in white if it has no colour.
    Pen Visible() const { return {_gizmos, OrWhite(_color), _duration, _depthTest}; }
    bool IsForGizmos() const { return _gizmos; }

    void Line(Vec3 from, Vec3 to) const;
    void Ray(Vec3 from, Vec3 direction) const { Line(from, from + direction); }
    // Fewer than two points draw nothing.
    void Polyline(std::span<const Vec3> points, bool close) const;

private:
    Pen(bool gizmos, Color color, float duration, bool depthTest)
        : _gizmos(gizmos), _color(color), _duration(duration), _depthTest(depthTest) {}

    bool _gizmos;
    Color _color;
    float _duration;
    bool _depthTest;
};

}  // namespace Quendel::DebugDraw
