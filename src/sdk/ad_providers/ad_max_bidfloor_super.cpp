/*
 * Runs the bid-floor provider from setup to show. AdMaxBidfloorSuper::Init registers the eCPM
 * lookup and starts the mediation, and CreateFormats then builds one provider per format, which
 * creates its units and starts loading. In each of these a loaded default unit leads to one window
 * of floor units, and a closed ad permits the next window. Show picks among whatever is ready at
 * that moment. Delayed calls, load callbacks and the periodic flow all meet in CheckLoadDefault
 * and CheckLoadBidfloor, which therefore test the current state again each time.
 */
#include "sdk/ad_providers/ad_max_bidfloor_super.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/core/ad_gates.h"
#include "sdk/core/ad_static.h"
#include "services/registry.h"

namespace Nobrin::Advertisement::Max {

namespace {

constexpr float kAutoLoadSeconds = 60;
constexpr float kBidfloorDelaySeconds = 2;

Services::AdMediationService& Mediation() {
    return Services::Get<Services::AdMediationService>();
}

// With no provider registered every floor is 0. The sort then leaves the configured order alone,
// and no floor unit is loaded, since a floor has to exceed the default's revenue.
double FloorOf(const std::string& adId) {
    return IAdEcpmProvider::Exist() ? IAdEcpmProvider::Global()->GetEcpm(adId) : 0;
}

}  // namespace

std::vector<std::string> BFSuperAdUnitConfig::AllIds() const {
    std::vector<std::string> ids{DefaultId};
    ids.insert(ids.end(), BidfloorIds.begin(), BidfloorIds.end());
    return ids;
}

template <class T>
void AdUnitProviderBase<T>::Init(BFSuperAdUnitConfig config) {
    Config = std::move(config);
    const std::string formatName = Engine::EnumName(Format());
    // The default is created before the floor units and so stands first in _units, which decides
    // ties in Show.
    _default = &CreateUnit(formatName + "Default", Config.DefaultId, 0);

    // CheckLoadBidfloor takes the first floor above the default's revenue as the bottom of its
    // window, which is right only while the floors ascend. The units are created in this order, so
    // an index means the same in both lists.
    std::ranges::stable_sort(Config.BidfloorIds, {}, FloorOf);
    const size_t count = Config.BidfloorIds.size();
    for (size_t i = 0; i < count; ++i) {
        const std::string& adId = Config.BidfloorIds[i];
        const double floor = FloorOf(adId);
        _bidfloorUnits.push_back(&CreateUnit(fmt::format("{}Bidfloor{}_{}", formatName, i, floor), adId, floor));
        if (Config.BidFloorAutoRetry) continue;
        // A failure to set the parameter is logged and costs nothing else: the unit already exists
        // and takes part in the windows.
        try {
            DisableAutoRetry(adId);
        } catch (const std::exception& error) {
            AdDebugger::LogWarning(error.what());
        }
    }
    _bidfloorPermission = true;
    StartFlow(AutoLoad());
    StartOpportunity();
}

template <class T>
T& AdUnitProviderBase<T>::CreateUnit(std::string identifier, const std::string& adId, double bidfloor) {
    auto& unit = *_units.emplace_back(std::make_unique<T>());
    unit.SetIdentifier(std::move(identifier));
    unit.SetAdId(adId);
    unit.SetBidfloor(bidfloor);
    unit.Init();
    AdDebugger::Log(fmt::format("AdUnit Created: {}, AdId: {}, Bidfloor: {}", unit.Identifier, unit.AdId, bidfloor));
    return unit;
}

template <class T>
std::vector<AdUnit*> AdUnitProviderBase<T>::AllIds() const {
    std::vector<AdUnit*> all;
    for (const auto& unit : _units)
        all.push_back(unit.get());
    return all;
}

template <class T>
bool AdUnitProviderBase<T>::IsReady() const {
    return std::ranges::any_of(_units, [](const auto& unit) { return unit->IsReady(); });
}

// Looks after the default unit every 60 seconds, independently of the back-off in LoadDefaultFail.
// A round that finds the unit ready does nothing.
template <class T>
Engine::Task<> AdUnitProviderBase<T>::AutoLoad() {
    while (true) {
        CheckLoadDefault();
        co_await Engine::Delay(kAutoLoadSeconds);
    }
}

template <class T>
void AdUnitProviderBase<T>::CheckLoadDefault() {
    if (_default->IsReady()) {
        AdDebugger::Log("Default ad unit is ready, no need to load.");
        return;
    }
    // A refused permission counts as a failed load, so it is asked for again after the back-off
    // wait instead of ending the loading.
    if (!CanLoad()) {
        LoadDefaultFail();
        return;
    }
    AdDebugger::Log("Load Default");
    _default->Load(Engine::WhileAlive(this, [this](const Services::AdInfo*) { LoadDefaultSuccess(); }),
                   Engine::WhileAlive(this, [this](const Services::AdError*) { LoadDefaultFail(); }));
}

template <class T>
void AdUnitProviderBase<T>::LoadDefaultSuccess() {
    _retryAttempt = 0;
    // The floor units wait for the default because its revenue sets the lowest floor worth trying.
    // Whether a window may still start is checked when the delay has passed, not here.
    CallLater(kBidfloorDelaySeconds, [this] { CheckLoadBidfloor(); });
    OpportunitySuccess();
}

template <class T>
void AdUnitProviderBase<T>::LoadDefaultFail() {
    // The cap keeps the counter, and with it the wait, from growing further after repeated
    // failures. A successful load sets it back to 0.
    _retryAttempt = std::min(_retryAttempt + 1, kLongestRetryExponent);
    CallLater(RetryWaitSeconds(_retryAttempt), [this] { CheckLoadDefault(); });
}

template <class T>
double AdUnitProviderBase<T>::GetDefaultAdRevenue() const {
    // Without a ready default the revenue is 0, so any floor above 0 is worth loading.
    return _default->IsReady() ? _default->Ecpm : 0;
}

// Opens a window of at most LoadCount units, beginning with the lowest floor above the default's
// revenue. With floors 1, 2, 5, 8, 12, a revenue of 3 and a count of 3, the first match is index
// 2, so the window spans 2 to 4 and tries 12, 8, then 5. When a floor unit is ready or no floor is
// high enough, it returns without using up the permission.
template <class T>
void AdUnitProviderBase<T>::CheckLoadBidfloor() {
    if (!_bidfloorPermission) return;
    if (std::ranges::any_of(_bidfloorUnits, [](const T* unit) { return unit->IsReady(); })) return;
    const double revenue = GetDefaultAdRevenue();
    const auto above =
        std::ranges::find_if(_bidfloorUnits, [revenue](const T* unit) { return unit->Bidfloor > revenue; });
    if (above == _bidfloorUnits.end()) return;
    const int64_t first = above - _bidfloorUnits.begin();
    LoadBidfloor(first + LoadCount() - 1, first);
}

template <class T>
void AdUnitProviderBase<T>::LoadBidfloor(int64_t top, int64_t bottom) {
    // The permission is spent when the window starts, whether or not a unit loads, and comes back
    // in OnAdClosed.
    _bidfloorPermission = false;
    _bottom = bottom;
    // Near the end of the list the window shrinks: of five units, first index 3 and count 3 give a
    // top of 5, cut to 4, so two units are tried.
    LoadBidfloorId(std::min(top, int64_t(_bidfloorUnits.size()) - 1));
}

// Walks down the window one unit at a time: a failed load calls this again with the next lower
// index, and a successful one ends the walk.
template <class T>
void AdUnitProviderBase<T>::LoadBidfloorId(int64_t index) {
    if (!CanLoad() || index < _bottom || index < 0) return;
    T& unit = *_bidfloorUnits[size_t(index)];
    // The default's revenue is read anew at each step, as it may have changed during the previous
    // load. A floor no longer above it ends the walk, since the ones below are no higher.
    if (unit.IsLoading || unit.IsReady() || unit.Bidfloor <= GetDefaultAdRevenue()) return;
    unit.Load(Engine::WhileAlive(this, [this](const Services::AdInfo*) { OpportunitySuccess(); }),
              Engine::WhileAlive(this, [this, index](const Services::AdError*) { LoadBidfloorId(index - 1); }));
}

template <class T>
T* AdUnitProviderBase<T>::Show(std::function<void()> onClose) {
    T* chosen = nullptr;
    for (const auto& unit : _units) {
        // The strict comparison keeps the earlier unit when two are worth the same, so the default
        // wins a tie.
        if (unit->IsReady() && (chosen == nullptr || unit->Ecpm > chosen->Ecpm)) chosen = unit.get();
    }
    if (chosen == nullptr) {
        AdDebugger::LogWarning("No ad unit is ready to show.");
        if (onClose) onClose();
        return nullptr;
    }
    // The close callback is handed over before the show begins, so that it is in place for
    // whatever the show reports.
    PrepareShow(*chosen, std::move(onClose));
    return chosen->Show() ? chosen : nullptr;
}

// A default that is still ready means another unit was shown, so a new window can start at once.
// Otherwise the default is loaded first, and its success leads to the window.
template <class T>
void AdUnitProviderBase<T>::OnAdClosed() {
    _bidfloorPermission = true;
    if (_default->IsReady()) {
        CheckLoadBidfloor();
    } else {
        CheckLoadDefault();
    }
}

// The template's members are defined in this source file, so a provider for a further unit type
// needs its own instantiation here to link.
template class AdUnitProviderBase<AdUnitInterstitial>;
template class AdUnitProviderBase<AdUnitRewarded>;

bool InterstitialBidfloorSuper::CanLoad() const {
    return AdLoadPermission::CanLoadInterstitial();
}

void InterstitialBidfloorSuper::DisableAutoRetry(const std::string& adId) {
    Mediation().SetUnitParameter(Services::AdKind::Interstitial, adId, "disable_auto_retries", "true");
}

bool RewardedBIdfloorSuper::CanLoad() const {
    return AdLoadPermission::CanLoadRewarded();
}

void RewardedBIdfloorSuper::DisableAutoRetry(const std::string& adId) {
    Mediation().SetUnitParameter(Services::AdKind::Rewarded, adId, "disable_auto_retries", "true");
}

bool RewardedBIdfloorSuper::Show(std::function<void()> onRecive, std::function<void()> onEnd) {
    AdUnitRewarded* unit = AdUnitProviderBase::Show(std::move(onEnd));
    // The show itself starts in a later frame, so the reward callback is in place before any reward.
    if (unit != nullptr) unit->SetOnReceived(std::move(onRecive));
    return unit != nullptr;
}

void AdMaxBidfloorSuper::Init() {
    AdDebugger::Log("Initializing MAX Bidfloor Super");
    if (_initialized) {
        AdDebugger::Log("Already initialized");
        return;
    }
    // This check comes before _initialized is set, so Init can be called again once Configure has
    // supplied a configuration.
    if (!Config) {
        AdDebugger::LogError("Config is null");
        return;
    }
    _initialized = true;
    AdStatic::SetAdProvider(EAdProvider::MaxBidfloorSuper);
    RegisterForDebugging();

    // The lookup must be registered before CreateFormats runs, because the providers read their
    // floors from it while sorting and creating units.
    _ecpmDictionary = std::make_shared<AdUnitEcpmDictionary>();
    _ecpmDictionary->Build();
    IAdEcpmProvider::Register(_ecpmDictionary);

    CreateListeners();
    _biddingIds = std::make_shared<AdmobBiddingIdsProvider>();
    IAdmobBiddingIdsProvider::Register(_biddingIds);

    AdDebugger::Log("Initializing MAX SDK");
    std::vector<std::string> ids = Config->Interstitial.AllIds();
    const std::vector<std::string> rewardedIds = Config->Rewarded.AllIds();
    ids.insert(ids.end(), rewardedIds.begin(), rewardedIds.end());
    Mediation().SetExtraParameter("disable_b2b_ad_unit_ids", Engine::Strings::Join(ids, ","));
    StartMediation();
}

void AdMaxBidfloorSuper::CreateFormats() {
    _interstitial = std::make_unique<InterstitialBidfloorSuper>();
    // Each provider gets a copy of its part, so a later Configure does not change units already
    // created, whereas BannerId reads the current Config.
    _interstitial->Init(Config->Interstitial);
    AdDebugger::Log("Initializing Rewarded Video");
    _rewardedVideo = std::make_unique<RewardedBIdfloorSuper>();
    _rewardedVideo->Init(Config->Rewarded);
}

bool AdMaxBidfloorSuper::ShowInterstitial(std::function<void()> onClose) {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show interstitial: Remove ads");
    } else if (!_initialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
    } else if (IsInterstitialReady()) {
        AdDebugger::Log("Showing Interstitial");
        return _interstitial->Show(std::move(onClose));
    } else {
        AdDebugger::LogError("Interstitial is not ready");
    }
    if (onClose) onClose();
    return false;
}

// Unlike interstitials and banners, rewarded videos are not held back by IsRemoveAds. Readiness is
// left to the provider, which runs onEnd at once when nothing is ready.
void AdMaxBidfloorSuper::ShowRewardedVideo(std::function<void()> onReceive, std::function<void()> onEnd) {
    if (!_initialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
    } else if (!_rewardedVideo) {
        AdDebugger::LogError("Rewarded is not initialized");
    } else {
        _rewardedVideo->Show(std::move(onReceive), std::move(onEnd));
        return;
    }
    if (onEnd) onEnd();
}

void AdMaxBidfloorSuper::ShowBanner() {
    if (IsRemoveAds()) {
        AdDebugger::Log("Dont show banner: Remove ads");
    } else if (!_initialized) {
        AdDebugger::LogError("MAX SDK is not initialized");
    } else {
        ShowBannerNow();
    }
}

void AdMaxBidfloorSuper::HideBanner() {
    // BannerId dereferences the optional Config, which must therefore be present.
    if (Config) HideBannerNow();
}

void AdMaxBidfloorSuper::DestroyBanner() {
    if (Config) DestroyBannerNow();
}

}  // namespace Nobrin::Advertisement::Max
