/*
 * Runs a component's life cycle from a few flags. A change of the enabled flag leads to
 * Synchronise, which compares the state that is due with _awake and runs the matching hook.
 * Dismantle ends the cycle along the same path, and nothing is created after it.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/node.h"
#include "engine/scene/ticker.h"
#include "engine/task/task.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) DrawOrder::Touch();
    if (_node != nullptr) Synchronise();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_dismantled && _node != nullptr && _node->IsActiveInHierarchy();
}

Flow Component::StartRoutine(Task<> task) {
    if (_dismantled || !_node->IsActiveInHierarchy()) return {};
    return _routines.Adopt(std::move(task));
}

void Component::Destroy() {
    Graveyard::Schedule([component = Ref(this)] {
        if (component) component->_node->Remove(*component);
    });
}

void Component::Create() {
    if (_created || _dismantled) return;
    _created = true;
    Log::Guarded([this] { OnCreate(); });
}

void Component::Synchronise() {
    if (_node->IsActiveInHierarchy()) Create();
    if (_awake == IsActiveAndEnabled()) return;
    // Flipped before the hook runs, so that a hook which calls SetEnabled starts from a settled
    // state.
    _awake = !_awake;
    if (_awake) Ticker::Enlist(*this);
    Log::Guarded([this] { _awake ? OnEnable() : OnDisable(); });
}

void Component::Dismantle() {
    if (_dismantled) return;
    // Set first, as it makes IsActiveAndEnabled false: Synchronise then runs OnDisable on an awake
    // component, ahead of OnDestroy.
    _dismantled = true;
    Synchronise();
    if (_created) Log::Guarded([this] { OnDestroy(); });
    StopRoutines();
}

}  // namespace Engine
