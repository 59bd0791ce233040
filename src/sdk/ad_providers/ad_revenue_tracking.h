// Forwards every paid impression to analytics, as "paid_ad_impression" and usually "ad_impression", and to attribution
// as ad revenue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "sdk/core/ad_services.h"
#include "services/ad_mediation_service.h"
#include "services/analytics_service.h"

namespace Nobrin::Advertisement::Max {

// The remote list of bidding placements, read again at every use.
class AdmobBiddingIdsProvider final : public Engine::Object, public IAdmobBiddingIdsProvider {
public:
    static constexpr std::string_view KEY_ADMOB_BIDDING_IDS = "id_Admob_Bidding";

    std::vector<std::string> Ids() override;
    // Ignoring letter case.
    bool ContainsId(std::string_view id) override;

private:
    void CheckAdmobBiddingIds();

    std::optional<std::vector<std::string>> _ids;
};

class AdRevenueTracking final : public Engine::Object {
public:
    // Network names whose impressions count as shown only for a listed placement. Compared exactly.
    static const std::vector<std::string> NetworkAdmob;

    // Listens to the mediation service's revenue of the three formats directly.
    AdRevenueTracking();

    void ImpressionSuccessEvent(const Services::AdInfo* adInfo, std::string_view format);

private:
    std::vector<Services::EventParameter> _parameters;
};

}  // namespace Nobrin::Advertisement::Max
