/*
 * Collects debug shapes from anywhere in the program into one shared recording, which Draw paints
 * and Advance thins out. Draw removes nothing, so a frame may be painted again or not at all; only
 * Advance and the Clear functions drop shapes. Gizmos go at the next Advance, while debug lines
 * count down their duration.
 */
#include "engine/render/debug_draw.h"

#include <string>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_block.h"

namespace Engine {
namespace {

// Both are sizes on screen, which Draw divides by the pixels per unit to keep them the same at any
// zoom.
constexpr float kLinePixels = 2;
constexpr float kLabelPixels = 24;

struct Label {
    std::string text;
    Vec3 position;
    Color color;
};

struct Recording {
    std::vector<DebugLines::Line> lines;
    std::vector<Gizmos::Line> gizmoLines;
    std::vector<Gizmos::Cube> gizmoCubes;
    std::vector<Label> gizmoLabels;
    Color gizmoColor = Color::White();
};

[[gnu::hot]] Recording& State() {
    return Immortal<Recording>();
}

}  // namespace

void DebugLines::DrawLine(Vec3 from, Vec3 to, Color color, float duration, bool depthTest) {
    State().lines.push_back({from, to, color, duration, depthTest});
}

void DebugLines::DrawRay(Vec3 from, Vec3 direction, Color color, float duration, bool depthTest) {
    DrawLine(from, from + direction, color, duration, depthTest);
}

// The span points into the live vector: recording another line or clearing ends its use.
std::span<const DebugLines::Line> DebugLines::Recorded() {
    return State().lines;
}

void DebugLines::Clear() {
    State().lines.clear();
}

Color Gizmos::CurrentColor() {
    return State().gizmoColor;
}

void Gizmos::SetCurrentColor(Color color) {
    State().gizmoColor = color;
}

// The colour is taken now, so a later SetCurrentColor does not change shapes already recorded.
void Gizmos::DrawLine(Vec3 from, Vec3 to) {
    State().gizmoLines.push_back({from, to, CurrentColor()});
}

void Gizmos::DrawRay(Vec3 from, Vec3 direction) {
    DrawLine(from, from + direction);
}

void Gizmos::DrawCube(Vec3 center, Vec3 size) {
    State().gizmoCubes.push_back({{center, size}, CurrentColor()});
}

void Gizmos::DrawLabel(std::string_view text, Vec3 position, Color color) {
    // The text is copied, as the caller's view may be gone by the time it is drawn.
    State().gizmoLabels.push_back({std::string(text), position, color});
}

std::span<const Gizmos::Line> Gizmos::RecordedLines() {
    return State().gizmoLines;
}

std::span<const Gizmos::Cube> Gizmos::RecordedCubes() {
    return State().gizmoCubes;
}

// The current colour is kept, so it carries over into the next frame.
void Gizmos::Clear() {
    State().gizmoLines.clear();
    State().gizmoCubes.clear();
    State().gizmoLabels.clear();
}

[[gnu::hot]] void DebugDrawing::Draw(DrawList& list) {
    // Positions are recorded in world space, so whatever transform the list had is replaced.
    list.SetTransform(Mat4(1));
    // At 100 pixels per unit a line is 0.02 units wide.
    const float width = kLinePixels / list.PixelsPerUnit();
    for (const Gizmos::Cube& cube : State().gizmoCubes) {
        list.AddSprite(Sprite::White(), Rect::FromMinMax(cube.bounds.Min(), cube.bounds.Max()), {.tint = cube.color});
    }
    for (const Gizmos::Line& line : State().gizmoLines) {
        list.AddLine(line.from, line.to, width, line.color);
    }
    for (const DebugLines::Line& line : State().lines) {
        list.AddLine(line.from, line.to, width, line.color);
    }
    for (const Label& label : State().gizmoLabels) {
        TextBlock block;
        block.SetStyle({.size = kLabelPixels / list.PixelsPerUnit(), .color = label.color});
        block.SetText(label.text);
        // The rectangle has no size, only the label's point; z is dropped.
        block.Draw(list, {label.position.x, label.position.y, 0, 0});
    }
}

[[gnu::hot]] void DebugDrawing::Advance(float seconds) {
    Gizmos::Clear();
    for (DebugLines::Line& line : State().lines) {
        line.duration -= seconds;
    }
    // Zero counts as over, which gives a line of duration 0 its single frame. One of 0.05 at steps
    // of 0.02 has 0.03, then 0.01 left, and goes at the third step.
    std::erase_if(State().lines, [](const DebugLines::Line& line) { return line.duration <= 0; });
}

}  // namespace Engine
