// The switch of the developers' drawing helpers, and the way to call those that exist only in editor builds.
#pragma once

#include "engine/core/event.h"

namespace Quendel::DebugDraw {

#ifdef PANTRY_EDITOR
inline constexpr bool kEditorBuild = true;
#else
inline constexpr bool kEditorBuild = false;
#endif

// Read from the preferences on first use. Helpers described as "gated" draw nothing while it is off.
bool Enabled();
void SetEnabled(bool enabled);
// Raised after the switch changes.
Engine::Event<>& OnEnabled();

}  // namespace Quendel::DebugDraw

// Calls a function of DebugDraw::Editor: `DEBUG_DRAW(DrawLine(from, to, color));`. Other builds still check the call,
// but neither make it nor evaluate its arguments.
#define DEBUG_DRAW(...)                                                                              \
    do {                                                                                             \
        if constexpr (::Quendel::DebugDraw::kEditorBuild) ::Quendel::DebugDraw::Editor::__VA_ARGS__; \
    } while (false)
