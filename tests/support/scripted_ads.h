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
    // The end of the last rewarded ad asked for.
    std::function<void()> onEnd;
    // The reward callbacks of the rewarded ads asked for before the last, oldest first.
    std::vector<std::function<void()>> earlier;

    void Close() { std::exchange(onClose, nullptr)(); }
    void Reward() { std::exchange(onReceive, nullptr)(); }
    // The last rewarded ad is over; without a reward before it, it was closed early or failed to display.
    void EndRewarded() {
        if (auto end = std::exchange(onEnd, nullptr)) end();
    }
    // As a service that answers twice does.
    void RewardTwice() {
        const auto receive = std::exchange(onReceive, nullptr);
        receive();
        receive();
    }
    // Every ad asked for is watched to its end.
    void RewardAll() {
        for (auto& receive : std::exchange(earlier, {}))
            receive();
        Reward();
    }

    void Init() override {}
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool ShowInterstitial(std::string_view placement, std::function<void()> close) override {
        shown.emplace_back(placement);
        onClose = std::move(close);
        return true;
    }
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo(std::string_view placement, std::function<void()> receive,
                           std::function<void()> end) override {
        shown.emplace_back(placement);
        if (onReceive) earlier.push_back(std::move(onReceive));
        onReceive = std::move(receive);
        onEnd = std::move(end);
    }
    bool IsBannerShowing() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
};

}  // namespace Testing
