/*
 * Takes one ad unit from load through show to close. Load and Show set the state and leave the
 * request itself to InternalLoad and InternalShow. The outcome comes back through the AdCallback
 * events for the unit's id, so RegisterCallback must have run before the first load. Each handler
 * then updates the unit and runs the matching one-shot callback, which is emptied as it runs and
 * must be set again for the next load or show.
 */
#include "sdk/ad_units/ad_unit.h"

#include <utility>

#include "engine/core/ref.h"
#include "sdk/ad_providers/ad_callback.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/core/nobrin_go.h"
#include "sdk/tracking/ad_track.h"
#include "services/registry.h"

namespace Nobrin::Advertisement::Max {

namespace {

Services::AdMediationService& Mediation() {
    return Services::Get<Services::AdMediationService>();
}

// Takes a one-shot callback out before running it, so that it may set the next one.
template <class Callback, class... Args>
void RunOnce(Callback& callback, Args&&... args) {
    if (auto action = std::exchange(callback, nullptr)) action(std::forward<Args>(args)...);
}

}  // namespace

Services::AdKind AdUnit::Kind() const {
    // Every format but rewarded video is handled as an interstitial.
    return Format() == EAdFormat::RewardedVideo ? Services::AdKind::Rewarded : Services::AdKind::Interstitial;
}

void AdUnit::Load(LoadSuccess onSuccess, LoadFail onFail) {
    // A ready unit is not loaded again: `onFail` runs at once with a null error and `onSuccess` is
    // dropped, so a fail callback must accept null.
    if (IsReady()) {
        if (onFail) onFail(nullptr);
        return;
    }
    AdDebugger::LogSilly("Load: " + Identifier + "_" + AdId);
    IsLoading = true;
    ++_loadAttempts;
    // Stored before InternalLoad, so that a result arriving within that call finds its callbacks.
    // Another Load before the outcome replaces them, and the earlier caller then hears nothing.
    _onLoadSuccess = std::move(onSuccess);
    _onLoadFail = std::move(onFail);
    State = EAdUnitState::Loading;
    _hasLoaded = true;
    InternalLoad();
}

bool AdUnit::Show() {
    if (!IsReady()) return false;
    AdDebugger::LogSilly("Show: " + Identifier + "_" + AdId);
    State = EAdUnitState::Showing;
    // Stays set until the ad is displayed, fails to display or is hidden. The true returned below
    // means only that the show is scheduled; its outcome comes through the callbacks.
    _showPending = true;
    NobrinGo::Instance().InvokeDelay(Engine::WhileAlive(this, [this] { InternalShow(); }), ShowDelay());
    return true;
}

void AdUnit::InvokeOnClose() {
    RunOnce(_onClose);
}

void AdUnit::RegisterCallback() {
    // The events are subscribed by AdId, so the id must have its final value by now.
    AdCallback::RegisterOnAdLoadedEvent(
        AdId, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdInfo& info) { OnLoaded(info); }));
    AdCallback::RegisterOnAdLoadFailedEvent(
        AdId, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdError& error) { OnLoadFailed(&error); }));
    AdCallback::RegisterOnAdDisplayedEvent(
        AdId, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdInfo&) { OnShowSuccess(); }));
    AdCallback::RegisterOnAdDisplayFailedEvent(
        AdId, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdError& error, const Services::AdInfo&) {
            OnDisplayFailed(error);
        }));
    AdCallback::RegisterOnAdHiddenEvent(
        AdId, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdInfo& info) { OnHidden(info); }));
    AdCallback::RegisterOnAdClickedEvent(
        AdId, Engine::WhileAlive(this, [this](EAdFormat, const Services::AdInfo& info) { OnClicked(info); }));
}

void AdUnit::OnLoaded(const Services::AdInfo& adInfo) {
    AdInfo = adInfo;
    IsLoading = false;
    // Revenue is for one impression and eCPM for a thousand: 0.0125 gives 12.5.
    Ecpm = adInfo.revenue * 1000;
    RunOnce(_onLoadSuccess, &*AdInfo);
    State = EAdUnitState::Loaded;
    // AdInfo is checked again because a callback has just run, and OnShowSuccess empties the
    // record.
    AdTrackMax::TrackAdLoadSuccessEvent(Format(), AdInfo ? &*AdInfo : nullptr);
}

void AdUnit::OnLoadFailed(const Services::AdError* error) {
    IsLoading = false;
    RunOnce(_onLoadFail, error);
    State = EAdUnitState::LoadFailed;
}

void AdUnit::OnShowSuccess() {
    _showPending = false;
    // The loaded ad's record, which knows what it was worth.
    const std::optional<Services::AdInfo> shown = std::exchange(AdInfo, std::nullopt);
    // The record was moved out of the member first, so one loaded ad cannot be reported for two
    // shows. The callback gets null when there was none.
    RunOnce(_onShowSuccess, shown ? &*shown : nullptr);
    State = EAdUnitState::Displayed;
    // The ad is used up, so the unit is worth nothing until the next load sets a new value.
    Ecpm = 0;
}

void AdUnit::OnDisplayFailed(const Services::AdError& error) {
    _showPending = false;
    // A failed display also counts as a close for the caller, and comes before the failure
    // callback. As the close callback is emptied here, a hidden event that still follows runs
    // nothing.
    InvokeOnClose();
    RunOnce(_onShowFail, &error);
    State = EAdUnitState::DisplayFailed;
}

void AdUnit::OnHidden(const Services::AdInfo& adInfo) {
    _showPending = false;
    AdTrackMax::TrackAdShowEndEvent(Format(), &adInfo);
    InvokeOnClose();
}

void AdUnit::OnClicked(const Services::AdInfo& adInfo) {
    AdTrackMax::TrackAdClickEvent(Format(), &adInfo);
}

bool AdUnitInterstitial::IsReadyInternal() const {
    const auto* mediation = Services::Find<Services::AdMediationService>();
    // Asked of the service at each call, not remembered; with no service registered the unit is
    // simply not ready.
    return mediation != nullptr && mediation->IsReady(Services::AdKind::Interstitial, AdId);
}

void AdUnitInterstitial::InternalLoad() {
    Mediation().Load(Services::AdKind::Interstitial, AdId);
}

void AdUnitInterstitial::InternalShow() {
    Mediation().Show(Services::AdKind::Interstitial, AdId);
}

bool AdUnitRewarded::IsReadyInternal() const {
    const auto* mediation = Services::Find<Services::AdMediationService>();
    return mediation != nullptr && mediation->IsReady(Services::AdKind::Rewarded, AdId);
}

void AdUnitRewarded::InternalLoad() {
    Mediation().Load(Services::AdKind::Rewarded, AdId);
}

void AdUnitRewarded::InternalShow() {
    Mediation().Show(Services::AdKind::Rewarded, AdId);
}

void AdUnitRewarded::RegisterCallback() {
    // Without the base call the unit would hear of its reward but not of loads, displays or
    // closes.
    AdUnit::RegisterCallback();
    AdCallback::RegisterOnAdReceivedRewardEvent(
        AdId, Engine::WhileAlive(
                  this, [this](EAdFormat, const Services::AdReward&, const Services::AdInfo&) { OnReceived(); }));
}

void AdUnitRewarded::OnReceived() {
    AdDebugger::LogSilly("OnReceived: " + Identifier + "_" + AdId);
    // The reward has a callback of its own, apart from the close, so neither depends on which
    // event comes first. A repeated reward event finds it empty and grants nothing more.
    RunOnce(_onReceived);
}

}  // namespace Nobrin::Advertisement::Max
