/*
 * Gathers the event types that the game's modules have declared and keeps them, with a second list
 * for their buses, for later calls. Clearing goes through the function pointer each entry carries,
 * so nothing is cleared before Initialize has filled the lists.
 */
#include "sdk/core/event_bus/event_bus_util.h"

#include "engine/core/immortal.h"

namespace Nobrin::EventBusUtil {
namespace {

struct KnownTypes {
    std::vector<TypeEntry> events;
    std::vector<TypeEntry> buses;
};

}  // namespace

const std::vector<TypeEntry>& EventTypes() {
    return Engine::Immortal<KnownTypes>().events;
}

const std::vector<TypeEntry>& EventBusTypes() {
    return Engine::Immortal<KnownTypes>().buses;
}

void Initialize() {
    auto& known = Engine::Immortal<KnownTypes>();
    // Must come first: InitializeAllBuses builds its result from this list.
    known.events = PredefinedAssemblyUtil::GetTypes(typeid(IEvent));
    known.buses = InitializeAllBuses();
}

std::vector<TypeEntry> InitializeAllBuses() {
    for (const TypeEntry& event : EventTypes()) {
        Engine::Log::Info("Initialized EventBus<{}>", Engine::ShortTypeName(event.type));
    }
    return EventTypes();
}

void ClearAllBuses() {
    Engine::Log::Info("Clearing all buses...");
    for (const TypeEntry& bus : EventBusTypes()) {
        if (bus.clearBus != nullptr) bus.clearBus();
    }
}

}  // namespace Nobrin::EventBusUtil
