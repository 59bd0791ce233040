// Where the A/B tests get the server's values from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/core/locator/global_service.h"

namespace Game {

class IRemoteConfigValueProvider : public Nobrin::IGlobalService<IRemoteConfigValueProvider> {
public:
    // Raised after each successful fetch.
    virtual Engine::Event<>& OnFetched() = 0;
    // None unless the value came from the server.
    virtual std::optional<std::string> TryGetStringValue(std::string_view key) const = 0;
};

}  // namespace Game
