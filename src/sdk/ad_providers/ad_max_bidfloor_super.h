// The bid-floor provider. Per format it keeps a default unit (no floor) loaded and, once that has loaded, tries a small
// window of units with higher floors, from the highest down, so that a better-paying ad may be ready. A show takes the
// ready unit whose ad is worth the most.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/task.h"
#include "sdk/ad_providers/ad_data.h"
#include "sdk/ad_providers/ad_max_provider.h"
#include "sdk/ad_providers/ad_provider_base.h"
#include "sdk/ad_providers/ad_unit_ecpm_dictionary.h"
#include "sdk/ad_units/ad_unit.h"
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

protected:
    void OnAdClosed() override;

private:
    T& CreateUnit(std::string identifier, const std::string& adId, double bidfloor);
    void LoadDefaultSuccess();
    void LoadDefaultFail();
    void LoadBidfloor(int64_t top, int64_t bottom);
    void LoadBidfloorId(int64_t index);
    Engine::Task<> AutoLoad();

    std::vector<std::unique_ptr<T>> _units;
    T* _default = nullptr;
    std::vector<T*> _bidfloorUnits;
    bool _bidfloorPermission = true;
    // The default unit's back-off exponent, 0 to 6.
    int _retryAttempt = 0;
    int64_t _bottom = 0;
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

class AdMaxBidfloorSuper final : public AdMaxProvider<InterstitialBidfloorSuper, RewardedBIdfloorSuper> {
public:
    std::optional<BFSuperConfig> Config;

    void Configure(BFSuperConfig config) { Config = std::move(config); }
    const std::string& BannerId() const override { return Config->Banner; }
    bool IsInitialized() const { return _initialized; }

    void Init() override;
    bool ShowInterstitial(std::function<void()> onClose) override;
    void ShowRewardedVideo(std::function<void()> onReceive, std::function<void()> onEnd) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    const AdUnitEcpmDictionary* EcpmPrizeDictionary() const { return _ecpmDictionary.get(); }

private:
    void CreateFormats() override;

    bool _initialized = false;
    std::shared_ptr<AdUnitEcpmDictionary> _ecpmDictionary;
    std::shared_ptr<AdmobBiddingIdsProvider> _biddingIds;
};

}  // namespace Nobrin::Advertisement::Max
