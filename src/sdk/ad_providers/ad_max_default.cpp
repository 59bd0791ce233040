/*
 * Serves each fullscreen format from a single unit that is loaded ahead and reloaded after
 * failures. AdMaxDefault::Init registers the shared services, starts reading the remote switch and
 * then starts the mediation; CreateFormats builds the two format providers, whose constructors
 * already request the first ad. Shows go through ShowUnit, which hands over the close callback
 * before showing. When the remote switch is on, a request for a rewarded video may be served by
 * the interstitial instead.
 */
#include "sdk/ad_providers/ad_max_default.h"

#include <limits>

#include "sdk/ad_units/ad_fullscreen_showing_state.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/core/ad_gates.h"
#include "sdk/core/ad_static.h"
#include "sdk/remote_config/remote_config.h"

namespace Nobrin::Advertisement::Max {

namespace {

constexpr float kReloadSeconds = 60;

}  // namespace

void CompareWithInterWhenShowRewardedPermission::Start() {
    StartFlow(ReadWhenFetched());
}

// CanCompare keeps its initial value until the remote configuration has arrived, so rewarded
// requests before that do not see the remote setting. Only the exact text "1" turns the comparison
// on.
Engine::Task<> CompareWithInterWhenShowRewardedPermission::ReadWhenFetched() {
    co_await RemoteConfigUtility::WaitForRemoteConfig();
    CanCompare = RemoteConfigUtility::GetRemoteConfigData(RemoteConfigKey, "0") == "1";
}

template <class Unit>
DefaultFormatProvider<Unit>::DefaultFormatProvider(std::string adId, EAdFormat format)
    : _unit(std::make_unique<Unit>()), _format(format) {
    _unit->SetAdId(std::move(adId));
    _unit->Init();
    // The unit needs its id and its Init before the first load, and OnLoaded or OnLoadFailed then
    // carries on from there.
    Load();
    StartOpportunity();
    StartFlow(ReloadEvery60Seconds());
}

template <class Unit>
void DefaultFormatProvider<Unit>::Load() {
    // The constructor, the back-off and the 60-second flow all call Load, so their calls can
    // overlap; a ready ad is kept and not requested again.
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
    // The count rises before the wait is computed, so the first failure after a success waits as
    // attempt 1.
    CallLater(RetryWaitSeconds(++_retryCount), [this] { Load(); });
}

template <class Unit>
Engine::Task<> DefaultFormatProvider<Unit>::ReloadEvery60Seconds() {
    while (true) {
        co_await Engine::Delay(kReloadSeconds);
        Load();
    }
}

// Without a ready ad onClose runs before this returns false, so a caller must not run it again on
// false.
template <class Unit>
bool DefaultFormatProvider<Unit>::ShowUnit(std::function<void()> onClose) {
    if (!IsReady()) {
        if (onClose) onClose();
        return false;
    }
    PrepareShow(GetUnit(), std::move(onClose));
    return GetUnit().Show();
}

template class DefaultFormatProvider<AdUnitInterstitial>;
template class DefaultFormatProvider<AdUnitRewarded>;

bool RewardVideoDefault::Show(std::function<void()> onReceive, std::function<void()> onEnd) {
    // When nothing could be shown, onEnd has already been passed on and onReceive is dropped, so
    // no reward is given.
    if (!ShowUnit(std::move(onEnd))) return false;
    // The show itself starts in a later frame, so the reward callback is in place before any reward.
    GetUnit().SetOnReceived(std::move(onReceive));
    return true;
}

void AdMaxDefault::Init() {
    AdStatic::SetAdProvider(EAdProvider::MaxDefault);
    // The registrations and listeners come before StartMediation, so they are in place when the
    // service begins to report.
    RegisterForDebugging();
    IAdFullScreenShowingState::Register(std::make_shared<AdFullscreenShowingState>());
    CreateListeners();
    IAdmobBiddingIdsProvider::Register(std::make_shared<AdmobBiddingIdsProvider>());
    _comparison = std::make_unique<CompareWithInterWhenShowRewardedPermission>();
    _comparison->Start();
    StartMediation();
}

void AdMaxDefault::CreateFormats() {
    _interstitial = std::make_unique<InterstitialDefault>(ADUnitData.interstitialId);
    _rewardedVideo = std::make_unique<RewardVideoDefault>(ADUnitData.rewardedVideoId);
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
    // The lowest double stands for "no rewarded video", so a ready interstitial wins even with an
    // eCPM of 0.
    double candidateValue = rewardedReady ? _rewardedVideo->Ecpm() : std::numeric_limits<double>::lowest();
    enum class Candidate {
        None,
        Rewarded,
        Interstitial
    } candidate = rewardedReady ? Candidate::Rewarded : Candidate::None;
    // With a rewarded video at 4.0, an interstitial at 4.5 is chosen and one at 4.0 is not.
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
                // The reward is handed out before onEnd, so code that runs at the end can already
                // count on it.
                if (onReceive) onReceive();
                if (onEnd) onEnd();
            });
            break;
    }
}

void AdMaxDefault::ShowBanner() {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show banner: Remove ads");
        return;
    }
    AdDebugger::Log("Showing Banner");
    ShowBannerNow();
}

// Hiding and destroying do not ask IsRemoveAds, so a banner shown before ads were removed can
// still be taken down.
void AdMaxDefault::HideBanner() {
    AdDebugger::Log("Hiding Banner");
    HideBannerNow();
}

void AdMaxDefault::DestroyBanner() {
    AdDebugger::Log("Destroying Banner");
    DestroyBannerNow();
}

}  // namespace Nobrin::Advertisement::Max
