// The road to the attribution service. None of its calls reports a failure.
#pragma once

#include <string_view>

#include "sdk/core/locator/global_service.h"
#include "services/attribution_service.h"
#include "services/store_service.h"

namespace Nobrin {

class IAdjustTracking : public IGlobalService<IAdjustTracking> {
public:
    virtual void TrackEvent(std::string_view adjustToken) = 0;
    virtual void TrackAdRevenue(const Services::AdRevenue& adRevenue) = 0;
    virtual void TrackEventIap(const Services::PurchaseRecord& purchaseEventArgs) = 0;
};

}  // namespace Nobrin
