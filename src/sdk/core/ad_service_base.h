// The ad service that the game finds in the locator, over whichever provider its subclass chooses. It registers itself
// as it wakes.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/ad_provider.h"
#include "sdk/core/ad_service.h"

namespace Nobrin {

class AdServiceBase : public Engine::Component, public IAdService {
public:
    bool IsInterstitialReady() const override;
    // Remove-ads closes it at once, returning false.
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClose) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive,
                           std::function<void()> onEnd) override;
    bool IsBannerShowing() const override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // Null until Init has chosen one.
    virtual IAdProvider* Provider() const = 0;
    bool IsRemoveAds() const;

protected:
    void OnCreate() override;
};

}  // namespace Nobrin
