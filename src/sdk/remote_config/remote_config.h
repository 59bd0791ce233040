// The SDK's road to the game's remote values.
#pragma once

#include <string>
#include <string_view>

#include "engine/task/task.h"
#include "sdk/core/locator/global_service.h"

namespace Nobrin {

class IRemoteConfig : public IGlobalService<IRemoteConfig> {
public:
    virtual bool IsDataFetched() const = 0;
    // The default when the value is empty or cannot be had.
    virtual std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const = 0;
};

namespace RemoteConfigUtility {

bool Exist();
// With no remote configuration registered, logs an error and gives the default.
std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue);
// Ends when the values are fetched, or after 20 seconds of real time; ask IsDataFetched which it was.
Engine::Task<> WaitForRemoteConfig();

}  // namespace RemoteConfigUtility
}  // namespace Nobrin
