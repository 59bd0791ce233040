/*
 * Keeps the enabled modules in one shared list, in the order they were enabled, so disabling the
 * current one makes the one enabled before it current again.
 */
#include "engine/ui/pointer/input_module.h"

#include <vector>

#include "engine/core/immortal.h"

namespace Engine {
namespace {

struct Enabled {
    std::vector<InputModule*> modules;
};

}  // namespace

InputModule* InputModule::Current() {
    const auto& modules = Immortal<Enabled>().modules;
    return modules.empty() ? nullptr : modules.back();
}

// The pointer leads into the map: the next Record for that id overwrites the event, and disabling
// the module destroys it.
const PointerEvent* InputModule::LastEvent(int pointerId) const {
    const auto found = _lastEvents.find(pointerId);
    return found != _lastEvents.end() ? &found->second : nullptr;
}

void InputModule::Record(const PointerEvent& event) {
    _lastEvents.insert_or_assign(event.pointerId, event);
}

void InputModule::OnEnable() {
    Immortal<Enabled>().modules.push_back(this);
}

void InputModule::OnDisable() {
    std::erase(Immortal<Enabled>().modules, this);
    _lastEvents.clear();
}

}  // namespace Engine
