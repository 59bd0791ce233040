/*
 * Stands in for an ad network: ads count as ready only when the app runs as the editor, and each
 * show request completes at once with nothing shown. The readiness queries and the rewarded result
 * share one test, so in the editor a rewarded ad is both available and earned, and elsewhere it is
 * neither. The keys are looked up in the configuration on every call.
 */
#include "framework/services/placeholders/applovin_provider.h"

#include "engine/core/app_info.h"
#include "framework/common/config/configuration.h"
#include "framework/services/placeholders/notify.h"

namespace Quendel {

namespace {

bool PretendsToHaveAds() {
    return Engine::AppInfo::Current().isEditor;
}

}  // namespace

ApplovinProvider& ApplovinProvider::Instance() {
    static ApplovinProvider instance;
    return instance;
}

std::string ApplovinProvider::SDK_KEY() {
    return Configuration::KeyValues()["MAX_SDK_KEY"];
}

std::string ApplovinProvider::AD_UNIT_INTERSTITIAL() {
    return Configuration::KeyValues()["MAX_INTERSTITIAL"];
}

std::string ApplovinProvider::AD_UNIT_REWARDED() {
    return Configuration::KeyValues()["MAX_REWARDED"];
}

std::string ApplovinProvider::AD_UNIT_BANNER() {
    return Configuration::KeyValues()["MAX_BANNER"];
}

bool ApplovinProvider::IsInterstitialReady() const {
    return PretendsToHaveAds();
}

void ApplovinProvider::ShowInterstitial(const std::function<void()>& callback) {
    // Runs whether or not an ad counts as ready, so a flow that waits for the ad to close goes on.
    Notify(callback);
}

bool ApplovinProvider::IsRewardedVideoAvailable() const {
    return PretendsToHaveAds();
}

void ApplovinProvider::ShowRewardedAd(const std::function<void(bool)>& callback) {
    Notify(callback, PretendsToHaveAds());
}

bool ApplovinProvider::IsBannerReady() const {
    return PretendsToHaveAds();
}

}  // namespace Quendel
