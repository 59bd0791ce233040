// The SDK's road to the game's analytics, which it knows nothing else about.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/locator/global_service.h"
#include "services/analytics_service.h"

namespace Nobrin {

// An event that knows its own name and parameters.
class ITrackingScript {
public:
    virtual ~ITrackingScript() = default;

    virtual std::string EventName() const = 0;
    virtual std::vector<Services::EventParameter> Parameters() const = 0;
};

class IFirebaseTracking : public IGlobalService<IFirebaseTracking> {
public:
    virtual void LogEvent(std::string_view eventName, std::span<const Services::EventParameter> parameters) = 0;
    void LogEvent(const ITrackingScript& script) { LogEvent(script.EventName(), script.Parameters()); }
    virtual void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
};

// With no tracker registered, each of these logs an error and sends nothing.
namespace FirebaseTrackingUtility {

bool Exist();
void LogEvent(const ITrackingScript& script);
void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);

}  // namespace FirebaseTrackingUtility
}  // namespace Nobrin
