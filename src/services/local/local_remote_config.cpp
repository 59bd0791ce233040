/*
 * Moves values through separate sets: Fetch reads the file into the fetched set, Activate copies
 * that over the active one, and Value looks in the active set before the defaults. Fetched values
 * are therefore not served until Activate has run. A failed fetch throws before it assigns, so
 * both sets stay as they were.
 */
#include "services/local/local_remote_config.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "services/service_error.h"

namespace Services {

namespace {

constexpr std::string_view kFileName = "remote.json";

RemoteValues ReadValues(const std::filesystem::path& file) {
    const auto text = Engine::Files::Read(file);
    // The preset text covers valid JSON of another kind, such as an array; the parser gets the
    // string for its own errors.
    std::string error = text ? "it is not a JSON object" : "it cannot be read";
    const auto json = text ? Engine::Json::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) throw ServiceError("No remote values from " + file.string() + ": " + error);

    RemoteValues values;
    for (const auto& [key, value] : json->Members()) {
        // A null is skipped, so Value falls through to the default for that key.
        if (!value.IsNull()) values[key] = value.ToString();
    }
    return values;
}

}  // namespace

Engine::Task<> LocalRemoteConfig::SetDefaults(RemoteValues defaults) {
    co_await Engine::NextFrame();
    _defaults = std::move(defaults);
}

Engine::Task<> LocalRemoteConfig::Fetch() {
    co_await Latency();
    if (!CanReachServer()) throw ServiceError("The remote-configuration server cannot be reached.");
    _fetched = ReadValues(File());
}

Engine::Task<bool> LocalRemoteConfig::Activate() {
    co_await Engine::NextFrame();
    // std::exchange returns the old active set, so the result is true only when activating changed
    // something.
    co_return std::exchange(_active, _fetched) != _fetched;
}

RemoteValue LocalRemoteConfig::Value(std::string_view key) const {
    if (const auto sent = _active.find(key); sent != _active.end()) return {sent->second, RemoteValue::Source::Server};
    if (const auto own = _defaults.find(key); own != _defaults.end())
        return {own->second, RemoteValue::Source::Default};
    return {};
}

std::filesystem::path LocalRemoteConfig::File() const {
    if (_file) return *_file;
    return Engine::Files::Exists(kFileName) ? kFileName : Engine::Assets::Folder() / "config" / kFileName;
}

}  // namespace Services
