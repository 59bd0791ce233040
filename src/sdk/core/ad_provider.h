// One strategy of serving ads over the mediation service; the ad service hands its requests to one of these.
#pragma once

#include <functional>

namespace Nobrin {

class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Init() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // `onClose` runs at most once, also when nothing could be shown.
    virtual bool ShowInterstitial(std::function<void()> onClose) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    // `onEnd` runs at most once, when the ad is over, also when nothing could be shown.
    virtual void ShowRewardedVideo(std::function<void()> onReceive, std::function<void()> onEnd) = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Nobrin
