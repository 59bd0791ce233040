// An ad service whose ads are ready when told, and close or reward when told.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/ad_service.h"

namespace Testing {

class ScriptedAds final : public Nobrin::IAdService {
public:
    bool interstitialReady = true;
    bool rewardedReady = true;
    std::vector<std::string> shown;
    std::function<void()> onClose;
    std::function<void()> onReceive;

    void Close() { std::exchange(onClose, nullptr)(); }
    void Reward() { std::exchange(onReceive, nullptr)(); }

    void Init() override {}
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool ShowInterstitial(std::string_view placement, std::function<void()> close) override {
        shown.emplace_back(placement);
        onClose = std::move(close);
        return true;
    }
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo(std::string_view placement, std::function<void()> receive) override {
        shown.emplace_back(placement);
        onReceive = std::move(receive);
    }
    bool IsBannerShowing() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
};

}  // namespace Testing
