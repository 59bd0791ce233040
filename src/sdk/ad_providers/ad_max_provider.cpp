/*
 * Starts the mediation service and runs the single banner for both providers. StartMediation
 * subscribes first and then asks the service to start; the started event leads to
 * OnSdkInitialized, which makes the formats, sets up the banner and raises MaxInitializedEvent, in
 * that order. Showing, hiding and destroying the banner share one remembered state, so a repeated
 * show or hide does not reach the service.
 */
#include "sdk/ad_providers/ad_max_provider.h"

#include "sdk/ad_providers/ad_max_bidfloor_super.h"
#include "sdk/ad_providers/ad_max_default.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/core/ad_gates.h"
#include "sdk/core/event_bus/event_bus.h"
#include "services/registry.h"

namespace Nobrin::Advertisement::Max {
namespace {

Services::AdMediationService& Mediation() {
    return Services::Get<Services::AdMediationService>();
}

}  // namespace

template <class I, class R>
bool AdMaxProvider<I, R>::IsRemoveAds() const {
    return RemoveAdsStatus::IsRemoveAds();
}

template <class I, class R>
std::vector<AdUnit*> AdMaxProvider<I, R>::InterstitialIds() const {
    // Until the formats are made, the debug lists get an empty list.
    return _interstitial ? _interstitial->AllIds() : std::vector<AdUnit*>();
}

template <class I, class R>
std::vector<AdUnit*> AdMaxProvider<I, R>::RewardIds() const {
    return _rewardedVideo ? _rewardedVideo->AllIds() : std::vector<AdUnit*>();
}

template <class I, class R>
void AdMaxProvider<I, R>::RegisterForDebugging() {
    IDebuggerInterstitialProvider::Register(*this);
    IDebuggerRewardProvider::Register(*this);
}

template <class I, class R>
void AdMaxProvider<I, R>::CreateListeners() {
    _revenueTracking = std::make_unique<AdRevenueTracking>();
    _eventBusRaiser = std::make_unique<AdEventBusRaiser>();
}

template <class I, class R>
void AdMaxProvider<I, R>::StartMediation() {
    Services::AdMediationService& mediation = Mediation();
    // Subscribed before Initialize, so that a start reported from within that call is still heard.
    mediation.Initialized().Add(this, [this] { OnSdkInitialized(); });
    const std::vector<std::string> testDevices = AdsTestDevicesProvider::TestDevices();
    mediation.SetTestDevices(testDevices);
    mediation.Initialize();
}

template <class I, class R>
void AdMaxProvider<I, R>::OnSdkInitialized() {
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::Log("Initializing Interstitial");
    CreateFormats();
    SetUpBanner();
    // Raised last, so that listeners run after CreateFormats and the banner's set-up.
    EventBus<MaxInitializedEvent>::Raise({});
}

template <class I, class R>
void AdMaxProvider<I, R>::SetUpBanner() {
    AdDebugger::Log("Initializing Banner");
    // With ads removed no banner is created, and the banner state stays as it was.
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont init banner: Remove ads");
        return;
    }
    Services::AdMediationService& mediation = Mediation();
    mediation.CreateBanner(BannerId());
    mediation.SetUnitParameter(Services::AdKind::Banner, BannerId(), "adaptive_banner", "true");
    HideBanner();
}

template <class I, class R>
void AdMaxProvider<I, R>::ShowBannerNow() {
    if (_bannerState == BannerState::Showing) return;
    Mediation().ShowBanner(BannerId());
    _bannerState = BannerState::Showing;
}

template <class I, class R>
void AdMaxProvider<I, R>::HideBannerNow() {
    // Undetermined is not Hidden, so the first hide after the banner is created still reaches the
    // service; a second one returns here.
    if (_bannerState == BannerState::Hidden) return;
    Mediation().HideBanner(BannerId());
    _bannerState = BannerState::Hidden;
}

template <class I, class R>
void AdMaxProvider<I, R>::DestroyBannerNow() {
    Mediation().DestroyBanner(BannerId());
    // As Hidden, a later hide does nothing, while a later show calls the service again.
    _bannerState = BannerState::Hidden;
}

// The member bodies are in this source file, so each pair of formats in use needs its
// instantiation here; another pair would compile elsewhere but fail to link.
template class AdMaxProvider<InterstitialDefault, RewardVideoDefault>;
template class AdMaxProvider<InterstitialBidfloorSuper, RewardedBIdfloorSuper>;

}  // namespace Nobrin::Advertisement::Max
