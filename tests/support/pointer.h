// Taps, drags and types through the real input path. Points are screen points, and each step runs a frame.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/raycast.h"
#include "support/frames.h"

namespace Testing {

using PointerPhase = Engine::PointerInput::Phase;

inline void SendPointer(PointerPhase phase, Engine::Vec2 point, int id = Engine::PointerInput::kMouse) {
    Engine::Input::PostPointer({.phase = phase, .id = id, .position = point});
    RunFrames();
}

// The middle of a node's rectangle.
inline Engine::Vec2 ScreenPointOf(const Engine::Node& node) {
    Engine::Layout::Update();
    return Engine::WorldToScreen(node.TransformPoint({node.LocalRect().Center(), 0}));
}

inline void Tap(Engine::Vec2 point) {
    SendPointer(PointerPhase::Down, point);
    SendPointer(PointerPhase::Up, point);
}

// Whatever covers the node gets the tap instead.
inline void Tap(const Engine::Node& node) {
    Tap(ScreenPointOf(node));
}

inline void Tap(const Engine::Component& component) {
    Tap(component.GetNode());
}

// Taps the topmost reachable node of that name; false when there is none.
inline bool TapNamed(std::string_view name) {
    const auto tappables = Engine::Raycast::Tappables();
    const auto found = std::ranges::find_if(tappables, [&](const auto& each) { return each.node->Name() == name; });
    if (found != tappables.end()) Tap(found->screenPoint);
    return found != tappables.end();
}

// Presses and moves, but does not let go.
inline void DragAndHold(Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
    SendPointer(PointerPhase::Down, from);
    for (int frame = 1; frame <= frames; ++frame) {
        SendPointer(PointerPhase::Move, Engine::Lerp(from, to, float(frame) / float(frames)));
    }
}

inline void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
    DragAndHold(from, to, frames);
    SendPointer(PointerPhase::Up, to);
}

inline void PressKey(Engine::Key key) {
    Engine::Input::PostKey(key, true);
    RunFrames();
    Engine::Input::PostKey(key, false);
}

inline void Type(std::string_view text) {
    Engine::Input::PostText(text);
    RunFrames();
}

}  // namespace Testing
