// What game code asks for ads. It never talks to a provider directly.
#pragma once

#include <functional>
#include <string_view>

#include "sdk/core/locator/global_service.h"

namespace Nobrin {

class IAdService : public IGlobalService<IAdService> {
public:
    // Called once analytics is ready.
    virtual void Init() = 0;

    virtual bool IsInterstitialReady() const = 0;
    // `onClose` runs at most once: when the ad closes, fails to display, or cannot be shown at all.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    // `onReceive` runs when the reward is earned. It never runs when nothing could be shown, so ask first. `onEnd`
    // runs at most once, when the ad is over: after the reward, or without one when it was closed before its end,
    // failed to display or could not be shown at all.
    virtual void ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive,
                                   std::function<void()> onEnd) = 0;

    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Nobrin
