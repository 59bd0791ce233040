// The simpler provider: one interstitial, one rewarded unit and one banner, each from a fixed unit id. Units load once
// the mediation service is up, reload every 60 s while not ready, and retry failed loads with a growing wait. Switched
// on remotely, a rewarded request may be served by the interstitial when that is worth more.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/task/task.h"
#include "sdk/ad_providers/ad_event_bus_raiser.h"
#include "sdk/ad_providers/ad_provider_base.h"
#include "sdk/ad_providers/ad_revenue_tracking.h"
#include "sdk/ad_units/ad_unit.h"
#include "sdk/core/ad_provider.h"
#include "sdk/core/ad_services.h"
#include "sdk/core/ad_unit_data.h"

namespace Nobrin::Advertisement::Max {

// Whether a rewarded request may be served by a dearer interstitial; read once from the remote values.
class CompareWithInterWhenShowRewardedPermission final : public Engine::Object {
public:
    static constexpr std::string_view RemoteConfigKey = "compare_with_inter_when_show_rewarded_permission";

    bool CanCompare = false;

    void Start();

private:
    Engine::Task<> ReadWhenFetched();
};

// One format's unit, kept loaded.
template <class Unit>
class DefaultFormatProvider : public AdProviderBase {
public:
    DefaultFormatProvider(std::string adId, EAdFormat format);

    Unit& GetUnit() { return *_unit; }
    const Unit& GetUnit() const { return *_unit; }
    EAdFormat Format() const override { return _format; }
    bool IsOpportunitySuccess() const override { return IsReady(); }
    bool IsReady() const { return _unit->IsReady(); }
    double Ecpm() const { return _unit->Ecpm; }
    std::vector<AdUnit*> AllIds() const { return {_unit.get()}; }

    void Load();

protected:
    void GiveShowCallbacks();

private:
    void OnLoaded();
    void OnLoadFailed();
    Engine::Task<> ReloadEvery60Seconds();

    std::unique_ptr<Unit> _unit;
    EAdFormat _format;
    int _retryCount = 0;
};

class InterstitialDefault final : public DefaultFormatProvider<AdUnitInterstitial> {
public:
    explicit InterstitialDefault(std::string adId) : DefaultFormatProvider(std::move(adId), EAdFormat::Interstitial) {}

    // Not ready: `onClose` runs at once and this answers false.
    bool Show(std::function<void()> onClose);

private:
    void OnClosed();

    std::function<void()> _onClose;
};

class RewardVideoDefault final : public DefaultFormatProvider<AdUnitRewarded> {
public:
    explicit RewardVideoDefault(std::string adId) : DefaultFormatProvider(std::move(adId), EAdFormat::RewardedVideo) {}

    // Not ready: `onEnd` runs at once and this answers false. Otherwise `onEnd` runs when the ad has closed or failed
    // to display.
    bool Show(std::function<void()> onReceive, std::function<void()> onEnd);

private:
    void OnClosed();

    std::function<void()> _onClose;
};

enum class BannerState { Undetermined, Showing, Hidden };

class AdMaxDefault final : public Engine::Object,
                           public IAdProvider,
                           public IDebuggerInterstitialProvider,
                           public IDebuggerRewardProvider {
public:
    explicit AdMaxDefault(AdUnitData data = {}) : ADUnitData(std::move(data)) {}

    AdUnitData ADUnitData;

    void Configure(AdUnitData data) { ADUnitData = std::move(data); }
    const std::string& BannerId() const { return ADUnitData.bannerId; }
    bool IsRemoveAds() const;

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

    // Null until the mediation service has started.
    InterstitialDefault* Interstitial() const { return _interstitial.get(); }
    RewardVideoDefault* RewardedVideo() const { return _rewardedVideo.get(); }
    CompareWithInterWhenShowRewardedPermission* Comparison() const { return _comparison.get(); }

private:
    void OnSdkInitialized();
    void SetUpBanner();

    std::unique_ptr<CompareWithInterWhenShowRewardedPermission> _comparison;
    std::unique_ptr<AdRevenueTracking> _revenueTracking;
    std::unique_ptr<AdEventBusRaiser> _eventBusRaiser;
    std::unique_ptr<InterstitialDefault> _interstitial;
    std::unique_ptr<RewardVideoDefault> _rewardedVideo;
    BannerState _bannerState = BannerState::Undetermined;
};

}  // namespace Nobrin::Advertisement::Max
