// Attribution that stays on this machine: what would be sent goes to the event log, and every install is organic
// unless a test names a campaign.
#pragma once

#include <string>

#include "services/attribution_service.h"
#include "services/local/stand_in.h"

namespace Services {

class LocalAttribution final : public AttributionService, public StandIn {
public:
    // Logged as kind "attribution_start", with "environment" and whether an app token was given (not the token).
    void Start(const AttributionSettings& settings) override;
    // Logged as kind "attribution_event", with every part that the event has, in order.
    void TrackEvent(const AttributionEvent& event) override;
    // Logged as kind "attribution_ad_revenue".
    void TrackAdRevenue(const AdRevenue& revenue) override;
    // Answers inside the call, as the attribution is known from the install on.
    void GetAttribution(std::function<void(const Attribution&)> callback) override;

    bool Started() const { return _started; }
    Attribution attribution;

private:
    bool _started = false;
};

}  // namespace Services
