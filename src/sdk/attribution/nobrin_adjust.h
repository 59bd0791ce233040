// Starts the attribution service, and is the game's IAdjustTracking.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "sdk/attribution/adjust_config.h"
#include "sdk/attribution/adjust_tracking.h"

namespace Nobrin {

namespace AdjustConst {
inline constexpr std::string_view DEBUG_TAG = "Adjust";
}

class NobrinAdjust final : public Engine::Component, public IAdjustTracking {
public:
    void TrackEvent(std::string_view adjustToken) override;
    void TrackAdRevenue(const Services::AdRevenue& adRevenue) override;
    // The revenue is the price less the store's share and taxes.
    void TrackEventIap(const Services::PurchaseRecord& purchaseEventArgs) override;

private:
    void OnCreate() override { IAdjustTracking::Register(*this); }
    void OnStart() override;

    // The defaults while the settings asset is missing.
    AdjustConfig _config;
};

}  // namespace Nobrin
