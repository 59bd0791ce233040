// Routes the mediation service's callbacks, which name the unit, to the handlers registered for that unit and then to
// those registered for any unit ("*"). Registrations stay for the run.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/ad_format.h"
#include "services/ad_mediation_service.h"

namespace Nobrin::Advertisement::Max {

class AdCallback {
public:
    static constexpr std::string_view ANY_ID = "*";

    using AdHandler = std::function<void(EAdFormat, const Services::AdInfo&)>;
    using ErrorHandler = std::function<void(EAdFormat, const Services::AdError&)>;
    using DisplayFailedHandler = std::function<void(EAdFormat, const Services::AdError&, const Services::AdInfo&)>;
    using RewardHandler = std::function<void(EAdFormat, const Services::AdReward&, const Services::AdInfo&)>;

    // Later handlers for an id run after the earlier ones.
    static void RegisterOnAdLoadedEvent(std::string_view adUnitId, AdHandler handler);
    static void RegisterOnAdLoadFailedEvent(std::string_view adUnitId, ErrorHandler handler);
    static void RegisterOnAdDisplayedEvent(std::string_view adUnitId, AdHandler handler);
    static void RegisterOnAdDisplayFailedEvent(std::string_view adUnitId, DisplayFailedHandler handler);
    static void RegisterOnAdClickedEvent(std::string_view adUnitId, AdHandler handler);
    static void RegisterOnAdRevenuePaidEvent(std::string_view adUnitId, AdHandler handler);
    static void RegisterOnAdReceivedRewardEvent(std::string_view adUnitId, RewardHandler handler);
    static void RegisterOnAdHiddenEvent(std::string_view adUnitId, AdHandler handler);

    // Called by the service's events; exceptions of handlers reach the caller.
    static void OnLoaded(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo);
    static void OnAdLoadFailedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdError& error);
    static void OnAdDisplayedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo);
    static void OnAdDisplayFailedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdError& error,
                                       const Services::AdInfo& adInfo);
    static void OnAdClickedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo);
    static void OnAdRevenuePaidEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo);
    static void OnAdReceivedRewardEvent(EAdFormat format, const std::string& adUnitId, const Services::AdReward& reward,
                                        const Services::AdInfo& adInfo);
    static void OnAdHiddenEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo);

    // Subscribes to the installed mediation service, once; the first registration does it too.
    static void EnsureSubscribed();
    // Forgets every handler and subscription, for a test that starts over.
    static void Reset();
};

}  // namespace Nobrin::Advertisement::Max
