#include "sdk/core/ad_static.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/string_extension.h"
#include "sdk/tracking/ad_track.h"
#include "sdk/tracking/firebase_tracking.h"

namespace Nobrin {

namespace {

constexpr double kNotReadyThrottleSeconds = 5;

}  // namespace

void AdStatic::SetAdProvider(EAdProvider adProvider) {
    CurrentAdProvider = adProvider;
    try {
        AdProviderPropertyTracking::TrackAdProvider(adProvider);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Failed to track ad provider: ") + error.what());
    }
}

void AdStatic::SetCurrentAdPosition(std::string_view position, EAdFormat format) {
    CurrentAdPosition = std::string(position);
    CurrentAdFormat = format;
}

std::string AdStatic::GetAdsPosition() {
    if (CurrentAdFormat != EAdFormat::Interstitial && CurrentAdFormat != EAdFormat::RewardedVideo) return "";
    return CurrentAdPosition.value_or("");
}

void AdStatic::RaiseAdShowFailNotReady(std::string_view position, EAdFormat format) {
    const double now = Engine::Time::Scaled();
    if (now - _lastNotReadyTime < kNotReadyThrottleSeconds) return;
    _lastNotReadyTime = now;
    AdTrack::TrackAdShowFailNotReadyEvent(position, format);
    AdTrack::StartOpportunity(format);
}

void AdStatic::Reset() {
    CurrentAdProvider = EAdProvider::Default;
    CurrentAdPosition.reset();
    CurrentAdFormat = EAdFormat::Interstitial;
    IsFullscreenAdsShowing = false;
    _lastNotReadyTime = 0;
}

namespace AdProviderPropertyTracking {

void TrackAdProvider(EAdProvider adProvider) {
    FirebaseTrackingUtility::SetUserProperty(AD_PROVIDER_PROPERTY, StringExtension::EnumToSnakeCase(adProvider));
}

}  // namespace AdProviderPropertyTracking
}  // namespace Nobrin
