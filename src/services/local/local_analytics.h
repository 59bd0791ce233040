// Analytics that stay on this machine, in the event log. Being offline makes no difference, as a real client queues
// its events; a failing one reports missing dependencies and refuses events.
#pragma once

#include <map>
#include <string>

#include "services/analytics_service.h"
#include "services/local/stand_in.h"

namespace Services {

class LocalAnalytics final : public AnalyticsService, public StandIn {
public:
    Engine::Task<DependencyStatus> CheckDependencies() override;
    // The same for the whole run, and kept in the data folder for the runs after it.
    Engine::Task<std::string> InstallationId() override;

    // Logged as kind "event", with "name" and the object "parameters".
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
    // Logged as kind "user_property", with "name" and "value", when the value is new to this run.
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCrashReporting(CrashReporting mode) override { _crashReporting = mode; }

    CrashReporting CrashReportingMode() const { return _crashReporting; }

private:
    std::string _installationId;
    std::map<std::string, std::string> _userProperties;
    CrashReporting _crashReporting = CrashReporting::Off;
};

}  // namespace Services
