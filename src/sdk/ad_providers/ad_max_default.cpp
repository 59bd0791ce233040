#include "sdk/ad_providers/ad_max_default.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdk/ad_units/ad_fullscreen_showing_state.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/core/ad_gates.h"
#include "sdk/core/ad_static.h"
#include "sdk/core/event_bus/event_bus.h"
#include "sdk/remote_config/remote_config.h"
#include "services/registry.h"

namespace Nobrin::Advertisement::Max {

namespace {

constexpr float kReloadSeconds = 60;
constexpr int kLongestRetryExponent = 6;

Services::AdMediationService& Mediation() {
    return Services::Get<Services::AdMediationService>();
}

}  // namespace

void CompareWithInterWhenShowRewardedPermission::Start() {
    StartFlow(ReadWhenFetched());
}

Engine::Task<> CompareWithInterWhenShowRewardedPermission::ReadWhenFetched() {
    co_await RemoteConfigUtility::WaitForRemoteConfig();
    CanCompare = RemoteConfigUtility::GetRemoteConfigData(RemoteConfigKey, "0") == "1";
}

template <class Unit>
DefaultFormatProvider<Unit>::DefaultFormatProvider(std::string adId, EAdFormat format)
    : _unit(std::make_unique<Unit>()), _format(format) {
    _unit->SetAdId(std::move(adId));
    _unit->Init();
    Load();
    StartOpportunity();
    StartFlow(ReloadEvery60Seconds());
}

template <class Unit>
void DefaultFormatProvider<Unit>::Load() {
    if (IsReady()) return;
    _unit->Load(Engine::WhileAlive(this, [this](const Services::AdInfo*) { OnLoaded(); }),
                Engine::WhileAlive(this, [this](const Services::AdError*) { OnLoadFailed(); }));
}

template <class Unit>
void DefaultFormatProvider<Unit>::OnLoaded() {
    _retryCount = 0;
    OpportunitySuccess();
}

template <class Unit>
void DefaultFormatProvider<Unit>::OnLoadFailed() {
    ++_retryCount;
    const float wait = std::exp2(float(std::min(kLongestRetryExponent, _retryCount)));
    CallLater(wait, [this] { Load(); });
}

template <class Unit>
Engine::Task<> DefaultFormatProvider<Unit>::ReloadEvery60Seconds() {
    while (true) {
        co_await Engine::Delay(kReloadSeconds);
        Load();
    }
}

template <class Unit>
void DefaultFormatProvider<Unit>::GiveShowCallbacks() {
    _unit->SetOnShowSuccess(
        Engine::WhileAlive(this, [this](const Services::AdInfo* info) { OpportunityShowSuccess(info); }));
    _unit->SetOnShowFail(
        Engine::WhileAlive(this, [this](const Services::AdError* error) { OpportunityShowFail(error); }));
}

template class DefaultFormatProvider<AdUnitInterstitial>;
template class DefaultFormatProvider<AdUnitRewarded>;

bool InterstitialDefault::Show(std::function<void()> onClose) {
    if (!IsReady()) {
        if (onClose) onClose();
        return false;
    }
    _onClose = std::move(onClose);
    GetUnit().SetOnClose(Engine::WhileAlive(this, [this] { OnClosed(); }));
    GiveShowCallbacks();
    return GetUnit().Show();
}

void InterstitialDefault::OnClosed() {
    if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
    Load();
}

bool RewardVideoDefault::Show(std::function<void()> onReceive, std::function<void()> onEnd) {
    if (!IsReady()) {
        if (onEnd) onEnd();
        return false;
    }
    _onClose = std::move(onEnd);
    GetUnit().SetOnClose(Engine::WhileAlive(this, [this] { OnClosed(); }));
    GetUnit().SetOnReceived(std::move(onReceive));
    GiveShowCallbacks();
    return GetUnit().Show();
}

void RewardVideoDefault::OnClosed() {
    if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
    Load();
}

bool AdMaxDefault::IsRemoveAds() const {
    return RemoveAdsStatus::IsRemoveAds();
}

void AdMaxDefault::Init() {
    AdStatic::SetAdProvider(EAdProvider::MaxDefault);
    IDebuggerInterstitialProvider::Register(*this);
    IDebuggerRewardProvider::Register(*this);
    IAdFullScreenShowingState::Register(std::make_shared<AdFullscreenShowingState>());
    _revenueTracking = std::make_unique<AdRevenueTracking>();
    _eventBusRaiser = std::make_unique<AdEventBusRaiser>();
    IAdmobBiddingIdsProvider::Register(std::make_shared<AdmobBiddingIdsProvider>());
    _comparison = std::make_unique<CompareWithInterWhenShowRewardedPermission>();
    _comparison->Start();

    Services::AdMediationService& mediation = Mediation();
    mediation.Initialized().Add(this, [this] { OnSdkInitialized(); });
    const std::vector<std::string> testDevices = AdsTestDevicesProvider::TestDevices();
    mediation.SetTestDevices(testDevices);
    mediation.Initialize();
}

void AdMaxDefault::OnSdkInitialized() {
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::Log("Initializing Interstitial");
    _interstitial = std::make_unique<InterstitialDefault>(ADUnitData.interstitialId);
    _rewardedVideo = std::make_unique<RewardVideoDefault>(ADUnitData.rewardedVideoId);
    SetUpBanner();
    EventBus<MaxInitializedEvent>::Raise({});
}

bool AdMaxDefault::IsInterstitialReady() const {
    return _interstitial && _interstitial->IsReady();
}

bool AdMaxDefault::IsRewardedVideoReady() const {
    return _rewardedVideo && _rewardedVideo->IsReady();
}

bool AdMaxDefault::ShowInterstitial(std::function<void()> onClose) {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show interstitial: Remove ads");
    } else if (IsInterstitialReady()) {
        return _interstitial->Show(std::move(onClose));
    } else {
        AdDebugger::Log("Interstitial is not ready");
    }
    if (onClose) onClose();
    return false;
}

void AdMaxDefault::ShowRewardedVideo(std::function<void()> onReceive, std::function<void()> onEnd) {
    if (!_comparison || !_comparison->CanCompare) {
        if (IsRewardedVideoReady()) {
            _rewardedVideo->Show(std::move(onReceive), std::move(onEnd));
        } else {
            AdDebugger::Log("Rewarded video is not ready");
            if (onEnd) onEnd();
        }
        return;
    }
    // The dearer of the two serves, and a tie keeps the rewarded video.
    const bool rewardedReady = IsRewardedVideoReady();
    double candidateValue = rewardedReady ? _rewardedVideo->Ecpm() : std::numeric_limits<double>::lowest();
    enum class Candidate {
        None,
        Rewarded,
        Interstitial
    } candidate = rewardedReady ? Candidate::Rewarded : Candidate::None;
    if (IsInterstitialReady() && candidateValue < _interstitial->Ecpm()) {
        candidate = Candidate::Interstitial;
        candidateValue = _interstitial->Ecpm();
    }
    switch (candidate) {
        case Candidate::None:
            AdDebugger::Log("Rewarded video is not ready");
            if (onEnd) onEnd();
            break;
        case Candidate::Rewarded: _rewardedVideo->Show(std::move(onReceive), std::move(onEnd)); break;
        case Candidate::Interstitial:
            // The reward comes with the close, and so also when the interstitial cannot be displayed.
            _interstitial->Show([onReceive = std::move(onReceive), onEnd = std::move(onEnd)] {
                if (onReceive) onReceive();
                if (onEnd) onEnd();
            });
            break;
    }
}

void AdMaxDefault::SetUpBanner() {
    AdDebugger::Log("Initializing Banner");
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont init banner: Remove ads");
        return;
    }
    Services::AdMediationService& mediation = Mediation();
    mediation.CreateBanner(BannerId());
    mediation.SetUnitParameter(Services::AdKind::Banner, BannerId(), "adaptive_banner", "true");
    HideBanner();
}

void AdMaxDefault::ShowBanner() {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show banner: Remove ads");
        return;
    }
    AdDebugger::Log("Showing Banner");
    if (_bannerState == BannerState::Showing) return;
    Mediation().ShowBanner(BannerId());
    _bannerState = BannerState::Showing;
}

void AdMaxDefault::HideBanner() {
    AdDebugger::Log("Hiding Banner");
    if (_bannerState == BannerState::Hidden) return;
    Mediation().HideBanner(BannerId());
    _bannerState = BannerState::Hidden;
}

void AdMaxDefault::DestroyBanner() {
    AdDebugger::Log("Destroying Banner");
    Mediation().DestroyBanner(BannerId());
    _bannerState = BannerState::Hidden;
}

std::vector<AdUnit*> AdMaxDefault::InterstitialIds() const {
    return _interstitial ? _interstitial->AllIds() : std::vector<AdUnit*>();
}

std::vector<AdUnit*> AdMaxDefault::RewardIds() const {
    return _rewardedVideo ? _rewardedVideo->AllIds() : std::vector<AdUnit*>();
}

}  // namespace Nobrin::Advertisement::Max
