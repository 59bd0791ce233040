// What both providers over the mediation service share: a format provider for interstitials and one for rewarded
// videos, made once the service has started, their readiness and their units for the debug lists, the revenue and
// event-bus listeners, and one banner whose state spares the service calls that change nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "sdk/ad_providers/ad_event_bus_raiser.h"
#include "sdk/ad_providers/ad_revenue_tracking.h"
#include "sdk/ad_units/ad_unit.h"
#include "sdk/core/ad_provider.h"
#include "sdk/core/ad_services.h"

namespace Nobrin::Advertisement::Max {

enum class BannerState { Undetermined, Showing, Hidden };

template <class InterstitialFormat, class RewardedFormat>
class AdMaxProvider : public Engine::Object,
                      public IAdProvider,
                      public IDebuggerInterstitialProvider,
                      public IDebuggerRewardProvider {
public:
    virtual const std::string& BannerId() const = 0;
    bool IsRemoveAds() const;

    bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsReady(); }
    bool IsRewardedVideoReady() const override { return _rewardedVideo && _rewardedVideo->IsReady(); }
    bool IsBannerShowing() const override { return _bannerState == BannerState::Showing; }

    std::vector<AdUnit*> InterstitialIds() const override;
    std::vector<AdUnit*> RewardIds() const override;

    // Null until the mediation service has started.
    InterstitialFormat* Interstitial() const { return _interstitial.get(); }
    RewardedFormat* RewardedVideo() const { return _rewardedVideo.get(); }

protected:
    // Registers the provider for the debug lists.
    void RegisterForDebugging();
    void CreateListeners();
    // Asks the mediation service to start, with the test devices; once it has, the formats and the banner are made.
    void StartMediation();
    virtual void CreateFormats() = 0;

    // Each changes the banner only when its state would change; destroying always does.
    void ShowBannerNow();
    void HideBannerNow();
    void DestroyBannerNow();

    std::unique_ptr<InterstitialFormat> _interstitial;
    std::unique_ptr<RewardedFormat> _rewardedVideo;

private:
    void OnSdkInitialized();
    void SetUpBanner();

    std::unique_ptr<AdRevenueTracking> _revenueTracking;
    std::unique_ptr<AdEventBusRaiser> _eventBusRaiser;
    BannerState _bannerState = BannerState::Undetermined;
};

}  // namespace Nobrin::Advertisement::Max
