// Keeps track of the buses for the event types that the game declares. The SDK's own buses are not among them.
#pragma once

#include <vector>

#include "sdk/core/event_bus/predefined_assembly_util.h"

namespace Nobrin::EventBusUtil {

// Both are filled by Initialize. A bus is listed by its event type.
const std::vector<TypeEntry>& EventTypes();
const std::vector<TypeEntry>& EventBusTypes();

// Nobrin::StartUp calls it.
void Initialize();
std::vector<TypeEntry> InitializeAllBuses();
void ClearAllBuses();

}  // namespace Nobrin::EventBusUtil
