// The outside service that tunes the game from afar, as texts by key. Its requests fail with ServiceError.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/task/task.h"

namespace Services {

struct RemoteValue {
    // Static: nobody knows the key, and the text is empty.
    enum class Source { Static, Default, Server };

    std::string text;
    Source source = Source::Static;

    // 0 when the text is not a number.
    double Number() const { return Engine::ParseDouble(text).value_or(0); }
};

using RemoteValues = std::map<std::string, std::string, std::less<>>;

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // The values of the keys that the server does not send.
    virtual Engine::Task<> SetDefaults(RemoteValues defaults) = 0;
    // Always asks the server. What it sends is not in force until it is activated.
    virtual Engine::Task<> Fetch() = 0;
    // True when that changed anything.
    virtual Engine::Task<bool> Activate() = 0;

    virtual RemoteValue Value(std::string_view key) const = 0;
};

}  // namespace Services
