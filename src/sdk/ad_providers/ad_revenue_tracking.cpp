/*
 * Turns each revenue event of the mediation service into analytics events and an attribution
 * record. The constructor subscribes once for each format, and ImpressionSuccessEvent does the
 * sending. For the network names in NetworkAdmob it first asks the shared bidding-id provider
 * whether the placement is listed, and that answer decides on the second analytics event.
 */
#include "sdk/ad_providers/ad_revenue_tracking.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/core/ad_static.h"
#include "sdk/remote_config/remote_config.h"
#include "services/attribution_service.h"
#include "services/registry.h"

namespace Nobrin::Advertisement::Max {

const std::vector<std::string> AdRevenueTracking::NetworkAdmob = {"Google AdMob", "Google AdMob Native", "AdMob Native",
                                                                  "AdMob", "Google Ad Manager"};

std::vector<std::string> AdmobBiddingIdsProvider::Ids() {
    CheckAdmobBiddingIds();
    return _ids.value_or(std::vector<std::string>());
}

bool AdmobBiddingIdsProvider::ContainsId(std::string_view id) {
    CheckAdmobBiddingIds();
    if (!_ids) return false;
    return std::ranges::any_of(
        *_ids, [id](const std::string& listed) { return Engine::Strings::EqualsIgnoreCase(listed, id); });
}

void AdmobBiddingIdsProvider::CheckAdmobBiddingIds() {
    // Without the remote config the ids read earlier, if any, stay in use; an empty value, by
    // contrast, clears them.
    if (!RemoteConfigUtility::Exist()) return;
    std::string text = RemoteConfigUtility::GetRemoteConfigData(KEY_ADMOB_BIDDING_IDS, "");
    // Spaces go first, so "a1 | b2||" becomes the two ids "a1" and "b2", with the empty pieces
    // dropped.
    std::erase(text, ' ');
    if (text.empty()) {
        _ids.reset();
        return;
    }
    _ids = Engine::Strings::Split(text, '|', Engine::Strings::Empties::Remove);
}

AdRevenueTracking::AdRevenueTracking() {
    auto* mediation = Services::Find<Services::AdMediationService>();
    // The mediation service must be registered before this object is made: without it none of the
    // formats is listened to.
    if (mediation == nullptr) return;
    const auto listen = [&](Services::AdKind kind, std::string format) {
        // The format name is captured by value, because the event comes long after `listen` has
        // returned.
        mediation->Events(kind).revenuePaid.Add(this, [this, format](const std::string&, const Services::AdInfo& info) {
            ImpressionSuccessEvent(&info, format);
        });
    };
    listen(Services::AdKind::Interstitial, "Interstitial");
    listen(Services::AdKind::Rewarded, "Rewarded_Video");
    listen(Services::AdKind::Banner, "Banner");
}

void AdRevenueTracking::ImpressionSuccessEvent(const Services::AdInfo* adInfo, std::string_view format) {
    if (adInfo == nullptr) return;
    // One set of parameters serves both analytics events, so they report the same figures.
    _parameters = {
        {"ad_platform", std::string("APPLOVIN")},
        {"currency", std::string("usd")},
        {"value", adInfo->revenue},
        {"ad_unit_name", adInfo->unitId},
        {"ad_network", adInfo->networkName},
        {"ad_format", std::string(format)},
        {"placement", AdStatic::GetAdsPosition()},
        {"ad_unit_network_id", adInfo->networkPlacement},
    };
    auto* analytics = Services::Find<Services::AnalyticsService>();
    if (analytics != nullptr) analytics->LogEvent("paid_ad_impression", _parameters);

    const bool isAdmob = std::ranges::find(NetworkAdmob, adInfo->networkName) != NetworkAdmob.end();
    bool counts = !isAdmob;
    // Other networks count at once. One from the list counts only if the bidding-id provider
    // exists and knows its placement: "AdMob" with an unlisted placement sends
    // "paid_ad_impression" alone.
    if (isAdmob) {
        auto* bidding = IAdmobBiddingIdsProvider::Exist() ? IAdmobBiddingIdsProvider::Global().Get() : nullptr;
        counts = bidding != nullptr && bidding->ContainsId(adInfo->networkPlacement);
    }
    if (counts && analytics != nullptr) analytics->LogEvent("ad_impression", _parameters);

    // Attribution gets the revenue whether or not the impression counted above, and also when
    // there is no analytics service.
    if (auto* attribution = Services::Find<Services::AttributionService>()) {
        attribution->TrackAdRevenue({.source = "applovin_max_sdk",
                                     .revenue = {.amount = adInfo->revenue, .currency = "USD"},
                                     .network = adInfo->networkName,
                                     .unit = adInfo->unitId,
                                     .placement = adInfo->placement});
    }
    AdDebugger::Log(fmt::format("Track Event Revenue Paid: {} USD", adInfo->revenue));
}

}  // namespace Nobrin::Advertisement::Max
