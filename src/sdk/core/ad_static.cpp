/*
 * Holds one State for the run, through which the ad services tell tracking code what was last
 * asked for. A request stores its position and format together, and GetAdsPosition reads both
 * back. The throttle for not-ready reports keeps its time stamp in the same State, so Reset clears
 * that too.
 */
#include "sdk/core/ad_static.h"

#include <exception>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/string_extension.h"
#include "sdk/tracking/ad_track.h"
#include "sdk/tracking/firebase_tracking.h"

namespace Nobrin {

namespace {

constexpr double kNotReadyThrottleSeconds = 5;

}  // namespace

struct AdStatic::State {
    EAdProvider currentAdProvider = EAdProvider::Default;
    std::optional<std::string> currentAdPosition;
    EAdFormat currentAdFormat = EAdFormat::Interstitial;
    bool isFullscreenAdsShowing = false;
    double lastNotReadyTime = 0;
};

AdStatic::State& AdStatic::TheState() {
    return Engine::Immortal<State>();
}

void AdStatic::SetFullscreenAdsShowing(bool showing) {
    TheState().isFullscreenAdsShowing = showing;
}

void AdStatic::SetAdProvider(EAdProvider adProvider) {
    // Stored before the tracking call, so the choice stands even when tracking throws.
    TheState().currentAdProvider = adProvider;
    try {
        AdProviderPropertyTracking::TrackAdProvider(adProvider);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Failed to track ad provider: ") + error.what());
    }
}

void AdStatic::SetCurrentAdPosition(std::string_view position, EAdFormat format) {
    State& state = TheState();
    state.currentAdPosition = std::string(position);
    state.currentAdFormat = format;
}

std::string AdStatic::GetAdsPosition() {
    const State& state = TheState();
    if (state.currentAdFormat != EAdFormat::Interstitial && state.currentAdFormat != EAdFormat::RewardedVideo)
        return "";
    return state.currentAdPosition.value_or("");
}

void AdStatic::RaiseAdShowFailNotReady(std::string_view position, EAdFormat format) {
    const double now = Engine::Time::Scaled();
    double& last = TheState().lastNotReadyTime;
    // A dropped call leaves the stamp alone. Calls at 4, 5, 9 and 10 s keep those at 5 and 10,
    // since 9 - 5 is below the limit. A dropped call also starts no opportunity.
    if (now - last < kNotReadyThrottleSeconds) return;
    last = now;
    AdTrack::TrackAdShowFailNotReadyEvent(position, format);
    AdTrack::StartOpportunity(format);
}

void AdStatic::Reset() {
    // A stamp of 300 kept while game time began again at 0 would hold back reports until 305.
    TheState() = {};
}

namespace AdProviderPropertyTracking {

void TrackAdProvider(EAdProvider adProvider) {
    FirebaseTrackingUtility::SetUserProperty(AD_PROVIDER_PROPERTY, StringExtension::EnumToSnakeCase(adProvider));
}

}  // namespace AdProviderPropertyTracking
}  // namespace Nobrin
