/*
 * Serves typed settings from a map that Initialize fills and Shutdown empties. Outside that span,
 * lookups give the caller's default. The public getters all pass through Get, which also checks
 * the kind of the stored value.
 */
#include "framework/modules/example/remote_config_module_example.h"

#include "engine/core/log.h"

namespace Quendel::ModulePattern::Example {

namespace Log = Engine::Log;

void RemoteConfigModuleExample::Initialize() {
    Log::Info("[RemoteConfigModuleExample] Started. ID: {}", ModuleID());
    m_mockConfigValues = {
        {"welcome_message", "Hello from Firebase Remote Config!"},
        {"feature_x_enabled", true},
        {"max_lives", 5},
    };
    Log::Info("[RemoteConfigModuleExample] Mock config loaded.");
}

void RemoteConfigModuleExample::Shutdown() {
    Log::Info("[RemoteConfigModuleExample] Destroyed. ID: {}", ModuleID());
    m_mockConfigValues.clear();
}

// T comes from the default's type and must be exactly one of the variant's alternatives; kind
// serves only the log message.
template <class T>
T RemoteConfigModuleExample::Get(std::string_view key, const T& defaultValue, std::string_view kind) const {
    const auto entry = m_mockConfigValues.find(key);
    // Nothing is converted: GetInt("feature_x_enabled", 3) finds a bool, logs a warning and
    // returns 3.
    if (entry != m_mockConfigValues.end() && std::holds_alternative<T>(entry->second))
        return std::get<T>(entry->second);
    Log::Warning("[RemoteConfigModuleExample] Key '{}' not found or not {}. Returning default.", key, kind);
    return defaultValue;
}

std::string RemoteConfigModuleExample::GetString(std::string_view key, std::string defaultValue) const {
    return Get(key, defaultValue, "a string");
}

int32_t RemoteConfigModuleExample::GetInt(std::string_view key, int32_t defaultValue) const {
    return Get(key, defaultValue, "an int");
}

bool RemoteConfigModuleExample::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue, "a bool");
}

}  // namespace Quendel::ModulePattern::Example
