// The outside service that takes analytics events, user properties and crash reports.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <boost/describe.hpp>

#include "engine/task/task.h"

namespace Services {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const EventParameter&) const = default;
};

enum class DependencyStatus { Available, UnavailableOther };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableOther)

enum class CrashReporting { Off, UncaughtAsNonFatal, UncaughtAsFatal };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Whether the service can run on this device.
    virtual Engine::Task<DependencyStatus> CheckDependencies() = 0;
    // The same from one run to the next.
    virtual Engine::Task<std::string> InstallationId() = 0;

    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCrashReporting(CrashReporting mode) = 0;
};

}  // namespace Services
