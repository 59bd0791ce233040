#include "services/local/local_analytics.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "services/local/event_log.h"
#include "services/service_error.h"

namespace Services {

namespace {

using Engine::Json;

// A file rather than a preference: wiping the player's progress does not make a new installation.
constexpr std::string_view kInstallationIdFile = "installation_id";

}  // namespace

Engine::Task<DependencyStatus> LocalAnalytics::CheckDependencies() {
    co_await Latency();
    co_return conditions.failing ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
}

Engine::Task<std::string> LocalAnalytics::InstallationId() {
    co_await Latency();
    if (_installationId.empty()) _installationId = Engine::Files::Read(kInstallationIdFile).value_or("");
    if (_installationId.empty()) {
        _installationId = fmt::format("local-{:016x}", Engine::Random::Unseeded().NextBits());
        // On a full disk or in a folder that may not be written it holds for this run alone.
        Engine::Files::Write(kInstallationIdFile, _installationId);
    }
    co_return _installationId;
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (conditions.failing) throw ServiceError("The analytics service refused the event.");
    Json values = Json::Object();
    for (const EventParameter& parameter : parameters) {
        values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    EventLog::Append("event", Json::Object({{"name", name}, {"parameters", values}}));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    const auto [known, added] = _userProperties.try_emplace(std::string(name), value);
    if (!added && known->second == value) return;
    known->second = value;
    EventLog::Append("user_property", Json::Object({{"name", name}, {"value", value}}));
}

}  // namespace Services
