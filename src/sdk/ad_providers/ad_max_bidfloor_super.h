// The bid-floor provider. Per format it keeps a default unit (no floor) loaded and, once that has loaded, tries a small
// window of units with higher floors, from the highest down, so that a better-paying ad may be ready. A show takes the
// ready unit whose ad is worth the most.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/task/task.h"
#include "sdk/ad_providers/ad_data.h"
#include "sdk/ad_providers/ad_event_bus_raiser.h"
#include "sdk/ad_providers/ad_max_default.h"
#include "sdk/ad_providers/ad_provider_base.h"
#include "sdk/ad_providers/ad_revenue_tracking.h"
#include "sdk/ad_providers/ad_unit_ecpm_dictionary.h"
#include "sdk/ad_units/ad_unit.h"
#include "sdk/core/ad_provider.h"
#include "sdk/core/ad_services.h"

namespace Nobrin::Advertisement::Max {

template <class T>
class AdUnitProviderBase : public AdProviderBase {
public:
    BFSuperAdUnitConfig Config;

    // Units get stable addresses here, as the router and the delayed calls hold them.
    void Init(BFSuperAdUnitConfig config);
    bool IsReady() const;
    // Null when nothing is ready (`onClose` has run then) or the show did not start.
    T* Show(std::function<void()> onClose);

    virtual bool CanLoad() const = 0;
    virtual void DisableAutoRetry(const std::string& adId) = 0;

    bool IsOpportunitySuccess() const override { return IsReady(); }
    int64_t LoadCount() const { return Config.BidFloorLoadCount; }
    T& DefaultAdUnit() const { return *_default; }
    const std::vector<T*>& BidfloorAdUnits() const { return _bidfloorUnits; }
    std::vector<AdUnit*> AllIds() const;
    bool HasBidfloorPermission() const { return _bidfloorPermission; }

    void CheckLoadDefault();
    void CheckLoadBidfloor();
    double GetDefaultAdRevenue() const;

private:
    T& CreateUnit(std::string identifier, const std::string& adId, double bidfloor);
    void LoadDefaultSuccess();
    void LoadDefaultFail();
    void LoadBidfloor(int64_t top, int64_t bottom);
    void LoadBidfloorId(int64_t index);
    void OnAdClosed();
    Engine::Task<> AutoLoad();

    std::vector<std::unique_ptr<T>> _units;
    T* _default = nullptr;
    std::vector<T*> _bidfloorUnits;
    bool _bidfloorPermission = true;
    int _retryAttempt = 0;
    int64_t _bottom = 0;
    std::function<void()> _onClose;
};

class InterstitialBidfloorSuper final : public AdUnitProviderBase<AdUnitInterstitial> {
public:
    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    bool CanLoad() const override;
    void DisableAutoRetry(const std::string& adId) override;
    bool Show(std::function<void()> onClose) { return AdUnitProviderBase::Show(std::move(onClose)) != nullptr; }
};

class RewardedBIdfloorSuper final : public AdUnitProviderBase<AdUnitRewarded> {
public:
    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    bool CanLoad() const override;
    void DisableAutoRetry(const std::string& adId) override;
    // `onEnd` runs when the ad has closed or failed to display, or at once when none is ready.
    bool Show(std::function<void()> onRecive, std::function<void()> onEnd);
};

class AdMaxBidfloorSuper final : public Engine::Object,
                                 public IAdProvider,
                                 public IDebuggerInterstitialProvider,
                                 public IDebuggerRewardProvider {
public:
    std::optional<BFSuperConfig> Config;

    void Configure(BFSuperConfig config) { Config = std::move(config); }
    const std::string& BannerId() const { return Config->Banner; }
    bool IsRemoveAds() const;
    bool IsInitialized() const { return _initialized; }

    void Init() override;
    bool IsInterstitialReady() const override;
    bool ShowInterstitial(std::function<void()> onClose) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(std::function<void()> onReceive, std::function<void()> onEnd) override;
    bool IsBannerShowing() const override { return _bannerState == BannerState::Showing; }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    std::vector<AdUnit*> InterstitialIds() const override;
    std::vector<AdUnit*> RewardIds() const override;

    InterstitialBidfloorSuper* Interstitial() const { return _interstitial.get(); }
    RewardedBIdfloorSuper* RewardedVideo() const { return _rewardedVideo.get(); }
    const AdUnitEcpmDictionary* EcpmPrizeDictionary() const { return _ecpmDictionary.get(); }

private:
    void OnSdkInitialized();
    void SetUpBanner();

    bool _initialized = false;
    std::shared_ptr<AdUnitEcpmDictionary> _ecpmDictionary;
    std::shared_ptr<AdmobBiddingIdsProvider> _biddingIds;
    std::unique_ptr<AdRevenueTracking> _revenueTracking;
    std::unique_ptr<AdEventBusRaiser> _eventBusRaiser;
    std::unique_ptr<InterstitialBidfloorSuper> _interstitial;
    std::unique_ptr<RewardedBIdfloorSuper> _rewardedVideo;
    BannerState _bannerState = BannerState::Undetermined;
};

}  // namespace Nobrin::Advertisement::Max
