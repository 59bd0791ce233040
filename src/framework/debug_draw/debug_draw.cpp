/*
 * Keeps one shared on/off switch for debug drawing, loaded from the preferences and written back
 * on each change. The flag and the preference are both updated before the event is raised, so its
 * handlers read the new state.
 */
#include "framework/debug_draw/debug_draw.h"

#include <string_view>

#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"

namespace Quendel::DebugDraw {
namespace {

constexpr std::string_view kPreference = "EnabledDebugDraw";

struct Switch {
    bool m_Enabled = Engine::Prefs::GetInt(kPreference) == 1;
    Engine::Event<> changed;
};

}  // namespace

bool Enabled() {
    return Engine::Immortal<Switch>().m_Enabled;
}

void SetEnabled(bool enabled) {
    // Setting the present value writes and raises nothing.
    if (enabled == Enabled()) return;
    Engine::Immortal<Switch>().m_Enabled = enabled;
    Engine::Prefs::SetInt(kPreference, enabled ? 1 : 0);
    OnEnabled().Raise();
}

Engine::Event<>& OnEnabled() {
    return Engine::Immortal<Switch>().changed;
}

}  // namespace Quendel::DebugDraw
