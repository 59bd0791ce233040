// The simpler provider: one interstitial, one rewarded unit and one banner, each from a fixed unit id. Units load once
// the mediation service is up, reload every 60 s while not ready, and retry failed loads with a growing wait. Switched
// on remotely, a rewarded request may be served by the interstitial when that is worth more.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/task/task.h"
#include "sdk/ad_providers/ad_max_provider.h"
#include "sdk/ad_providers/ad_provider_base.h"
#include "sdk/ad_units/ad_unit.h"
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
    // Not ready: `onClose` runs at once and this answers false. Otherwise it runs when the ad has closed or failed to
    // display.
    bool ShowUnit(std::function<void()> onClose);
    void OnAdClosed() override { Load(); }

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

    bool Show(std::function<void()> onClose) { return ShowUnit(std::move(onClose)); }
};

class RewardVideoDefault final : public DefaultFormatProvider<AdUnitRewarded> {
public:
    explicit RewardVideoDefault(std::string adId) : DefaultFormatProvider(std::move(adId), EAdFormat::RewardedVideo) {}

    // As an interstitial's, with `onEnd` for its close.
    bool Show(std::function<void()> onReceive, std::function<void()> onEnd);
};

class AdMaxDefault final : public AdMaxProvider<InterstitialDefault, RewardVideoDefault> {
public:
    explicit AdMaxDefault(AdUnitData data = {}) : ADUnitData(std::move(data)) {}

    AdUnitData ADUnitData;

    void Configure(AdUnitData data) { ADUnitData = std::move(data); }
    const std::string& BannerId() const override { return ADUnitData.bannerId; }

    void Init() override;
    bool ShowInterstitial(std::function<void()> onClose) override;
    void ShowRewardedVideo(std::function<void()> onReceive, std::function<void()> onEnd) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    CompareWithInterWhenShowRewardedPermission* Comparison() const { return _comparison.get(); }

private:
    void CreateFormats() override;

    std::unique_ptr<CompareWithInterWhenShowRewardedPermission> _comparison;
};

}  // namespace Nobrin::Advertisement::Max
