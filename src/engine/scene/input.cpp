/*
 * Keeps the host's events in two batches: posts gather in one, and BeginFrame swaps it in as the
 * one that queries read for the whole frame. Held pointers and the pointer's position are worked
 * out from that batch as the frame begins, while held keys change as soon as they are posted.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/immortal.h"

namespace Engine::Input {
namespace {

using Phase = PointerInput::Phase;

struct Batch {
    std::vector<PointerInput> pointers;
    std::vector<Key> presses;
    std::string text;
};

struct State {
    Batch posted;
    Batch current;
    std::set<Key> heldKeys;
    std::set<int> heldPointers;
    Vec2 position{};
    bool captured = false;
    bool capturedThisFrame = false;
};

[[gnu::hot]] State& TheState() {
    return Immortal<State>();
}

bool Happened(Phase phase) {
    return std::ranges::count(TheState().current.pointers, phase, &PointerInput::phase) > 0;
}

}  // namespace

bool PointerWentDown() {
    return Happened(Phase::Down);
}

bool PointerWentUp() {
    // A cancelled pointer does not count as going up, though it is no longer held.
    return Happened(Phase::Up);
}

bool IsPointerHeld() {
    return !TheState().heldPointers.empty();
}

Vec2 PointerPosition() {
    return TheState().position;
}

[[gnu::hot]] std::span<const PointerInput> PointerInputs() {
    return TheState().current.pointers;
}

bool KeyWentDown(Key key) {
    return !TheState().capturedThisFrame && std::ranges::count(KeyPresses(), key) > 0;
}

bool IsKeyHeld(Key key) {
    return !TheState().capturedThisFrame && TheState().heldKeys.contains(key);
}

void SetKeyboardCaptured(bool captured) {
    TheState().captured = captured;
    // A capture counts at once, but a release leaves this flag set until BeginFrame copies the
    // other one into it.
    TheState().capturedThisFrame |= captured;
}

bool IsKeyboardCaptured() {
    return TheState().captured;
}

std::span<const Key> KeyPresses() {
    return TheState().current.presses;
}

std::string_view TypedText() {
    return TheState().current.text;
}

void PostPointer(const PointerInput& input) {
    TheState().posted.pointers.push_back(input);
}

void PostKey(Key key, bool down) {
    State& state = TheState();
    if (down) {
        state.posted.presses.push_back(key);
        state.heldKeys.insert(key);
    } else {
        state.heldKeys.erase(key);
    }
}

void PostText(std::string_view text) {
    TheState().posted.text += text;
}

void PostReleaseAll() {
    State& state = TheState();
    state.heldKeys.clear();
    // The held set knows only pointers from frames already begun, so a Down still waiting in the
    // posted batch is added. With finger 0 held and finger 1 just posted, both get a Cancel, and
    // the set keeps each id to one.
    std::set<int> pointers = state.heldPointers;
    for (const PointerInput& input : state.posted.pointers) {
        if (input.phase == Phase::Down) pointers.insert(input.id);
    }
    for (const int id : pointers) {
        PostPointer({.phase = Phase::Cancel, .id = id, .position = state.position});
    }
}

[[gnu::hot]] void BeginFrame() {
    State& state = TheState();
    // After the swap, posted holds the previous frame's events, which are cleared.
    std::swap(state.current, state.posted);
    state.posted.pointers.clear();
    state.posted.presses.clear();
    state.posted.text.clear();
    state.capturedThisFrame = state.captured;

    // Taken in the order of posting, so the last event decides the position, and a Down and Up in
    // one batch leave the pointer not held.
    for (const PointerInput& input : state.current.pointers) {
        state.position = input.position;
        if (input.phase == Phase::Down) state.heldPointers.insert(input.id);
        if (input.phase == Phase::Up || input.phase == Phase::Cancel) state.heldPointers.erase(input.id);
    }
}

}  // namespace Engine::Input
