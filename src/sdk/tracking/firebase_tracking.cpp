/*
 * Passes events and user properties on to the registered tracker, asking Exist afresh on each
 * call, so a tracker registered late is used from the next call on.
 */
#include "sdk/tracking/firebase_tracking.h"

#include "sdk/core/debugger.h"

namespace Nobrin::FirebaseTrackingUtility {

bool Exist() {
    if (IFirebaseTracking::Exist()) return true;
    Debugger::LogError("FirebaseTracking is not initialized");
    return false;
}

void LogEvent(const ITrackingScript& script) {
    if (Exist()) IFirebaseTracking::Global()->LogEvent(script);
}

void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (Exist()) IFirebaseTracking::Global()->SetUserProperty(propertyName, propertyValue);
}

}  // namespace Nobrin::FirebaseTrackingUtility
