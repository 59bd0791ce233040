/*
 * Reads remote values through the registered IRemoteConfig, falling back to the caller's default,
 * and waits for their fetch by polling it.
 */
#include "sdk/remote_config/remote_config.h"

#include "engine/core/time.h"
#include "sdk/core/debugger.h"

namespace Nobrin::RemoteConfigUtility {

namespace {

constexpr double kTimeoutSeconds = 20;
constexpr float kPollSeconds = 1;

bool ExistOrReport() {
    if (Exist()) return true;
    Debugger::LogError("RemoteConfig is not exist, please check if you have implemented IRemoteConfig.");
    return false;
}

}  // namespace

bool Exist() {
    return IRemoteConfig::Exist();
}

std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) {
    if (!ExistOrReport()) return std::string(defaultValue);
    return IRemoteConfig::Global()->GetRemoteConfigData(key, defaultValue);
}

Engine::Task<> WaitForRemoteConfig() {
    if (!ExistOrReport()) co_return;
    const double deadline = Engine::Time::Unscaled() + kTimeoutSeconds;
    // Fetched is asked before the deadline, so values that arrive during the last pause still end
    // the wait without an error.
    while (!IRemoteConfig::Global()->IsDataFetched()) {
        // Looked at once per poll, so the timeout is noticed at the first poll past the deadline.
        if (Engine::Time::Unscaled() > deadline) {
            Debugger::LogError("RemoteConfig data fetch timeout.");
            co_return;
        }
        co_await Engine::DelayUnscaled(kPollSeconds);
    }
}

}  // namespace Nobrin::RemoteConfigUtility
