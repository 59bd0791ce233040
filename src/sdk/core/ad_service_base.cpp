/*
 * Forwards each ad request to the provider that the subclass supplies, and settles the request
 * here when there is none. Provider() is asked again on every request, so calls start to go
 * through as soon as it returns one. Requests that come earlier are not queued: the caller has to
 * ask again.
 */
#include "sdk/core/ad_service_base.h"

#include <utility>

#include "engine/core/log.h"
#include "sdk/core/ad_gates.h"
#include "sdk/core/ad_static.h"

namespace Nobrin {

namespace {

constexpr const char* kNoProvider = "Ad provider is not initialized.";

}  // namespace

void AdServiceBase::OnCreate() {
    IAdService::Register(*this);
}

bool AdServiceBase::IsRemoveAds() const {
    return RemoveAdsStatus::IsRemoveAds();
}

bool AdServiceBase::IsInterstitialReady() const {
    const IAdProvider* provider = Provider();
    return provider != nullptr && provider->IsInterstitialReady();
}

bool AdServiceBase::ShowInterstitial(std::string_view placement, std::function<void()> onClose) {
    // This test comes before the placement is recorded, so a skipped interstitial leaves the
    // previous request's placement and format in AdStatic.
    if (IsRemoveAds()) {
        if (onClose) onClose();
        return false;
    }
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::Interstitial);
    IAdProvider* provider = Provider();
    if (provider == nullptr) {
        // Nothing can play, and the caller waits for the close.
        Engine::Log::Warning(kNoProvider);
        if (onClose) onClose();
        return false;
    }
    // The callback is moved out, so from here on only the provider can run it.
    return provider->ShowInterstitial(std::move(onClose));
}

bool AdServiceBase::IsRewardedVideoReady() const {
    const IAdProvider* provider = Provider();
    return provider != nullptr && provider->IsRewardedVideoReady();
}

void AdServiceBase::ShowRewardedVideo(std::string_view placement, std::function<void()> onReceive,
                                      std::function<void()> onEnd) {
    // Remove-ads is not consulted here, so rewarded ads still play for a player who has it.
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::RewardedVideo);
    if (IAdProvider* provider = Provider()) {
        provider->ShowRewardedVideo(std::move(onReceive), std::move(onEnd));
    } else {
        Engine::Log::Warning(kNoProvider);
        // Only the end is reported; onReceive is dropped, so no reward is given without an ad.
        if (onEnd) onEnd();
    }
}

bool AdServiceBase::IsBannerShowing() const {
    const IAdProvider* provider = Provider();
    return provider != nullptr && provider->IsBannerShowing();
}

void AdServiceBase::ShowBanner() {
    if (IAdProvider* provider = Provider()) {
        provider->ShowBanner();
    } else {
        Engine::Log::Warning(kNoProvider);
    }
}

void AdServiceBase::HideBanner() {
    if (IAdProvider* provider = Provider()) {
        provider->HideBanner();
    } else {
        Engine::Log::Warning(kNoProvider);
    }
}

void AdServiceBase::DestroyBanner() {
    if (IAdProvider* provider = Provider()) {
        provider->DestroyBanner();
    } else {
        Engine::Log::Warning(kNoProvider);
    }
}

}  // namespace Nobrin
