// Republishes loads, impressions, revenue and clicks of every unit as events on the SDK's event bus.
#pragma once

#include "engine/core/object.h"

namespace Nobrin::Advertisement::Max {

class AdEventBusRaiser final : public Engine::Object {
public:
    AdEventBusRaiser();
};

}  // namespace Nobrin::Advertisement::Max
