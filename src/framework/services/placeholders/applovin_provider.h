// The framework's own ad provider. A placeholder: it shows nothing, and only authoring tools are told of a ready ad.
#pragma once

#include <functional>
#include <string>

namespace Quendel {

class ApplovinProvider {
public:
    static ApplovinProvider& Instance();

    // From the Configuration asset; a missing key throws.
    static std::string SDK_KEY();
    static std::string AD_UNIT_INTERSTITIAL();
    static std::string AD_UNIT_REWARDED();
    static std::string AD_UNIT_BANNER();

    void Init() {}

    bool IsInterstitialReady() const;
    void ShowInterstitial(const std::function<void()>& callback = {});

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedAd(const std::function<void(bool rewarded)>& callback = {});

    bool IsBannerReady() const;
    void DisplayBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}
};

}  // namespace Quendel
