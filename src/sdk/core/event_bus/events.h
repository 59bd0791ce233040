// The records that travel on the SDK's event buses.
#pragma once

#include <string>

#include "sdk/core/ad_format.h"

namespace Nobrin {

// Marks a record as an event.
struct IEvent {};

struct MaxInitializedEvent : IEvent {};
struct AdmobInitializedEvent : IEvent {};

struct AdLoadedEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
};

struct AdImpressionEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
    // The placement being shown.
    std::string Position;
};

struct AdPaidEvent : IEvent {
    EAdFormat Format = EAdFormat::None;
    double Revenue = 0;
};

struct AdClickEvent : IEvent {
    EAdFormat Format = EAdFormat::None;
};

struct TestEvent : IEvent {};

struct PlayerEvent : IEvent {
    int health = 0;
    int mana = 0;
};

}  // namespace Nobrin
