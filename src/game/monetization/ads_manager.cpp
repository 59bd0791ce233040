#include "game/monetization/ads_manager.h"

#include <memory>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "game/data/data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/monetization/claim.h"
#include "game/tracking/firebase_manager.h"
#include "game/tracking/tracker.h"
#include "sdk/core/ad_service.h"
#include "sdk/core/ad_static.h"

namespace Game {

namespace {

constexpr const char* kNotReadyToast = "Ad is loading, please wait!";
constexpr int32_t kDefaultAdsInterval = 20;

Nobrin::IAdService* AdService() {
    return Nobrin::IAdService::Exist() ? Nobrin::IAdService::Global().Get() : nullptr;
}

int32_t AdsInterval() {
    const auto analytics = FirebaseManager::Instance();
    return analytics ? analytics->AdsInterval() : kDefaultAdsInterval;
}

// An ad comes on screen a frame after it is asked for. The keyboard is taken at the request, so that a back key of
// that frame reaches nothing beneath it (the quit of a level whose revive the ad is paying for), nor does a button
// tapped just before act; the ad's screen holds it from then on, and the end of the ad lets go of what the request
// took. Taken only when free, so that it never lets go of another's hold.
std::function<void()> HoldKeysUntil(std::function<void()> end) {
    const auto took = std::make_shared<bool>(!Engine::Input::IsKeyboardCaptured());
    if (*took) Engine::Input::SetKeyboardCaptured(true);
    return [took, end = std::move(end)] {
        if (std::exchange(*took, false)) Engine::Input::SetKeyboardCaptured(false);
        if (end) end();
    };
}

}  // namespace

void AdsManager::OnCreate() {
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
}

void AdsManager::OnPause(bool paused) {
    if (paused) {
        Engine::Log::Info("Pause");
    } else {
        isAdsShowing = false;
    }
}

void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                            const std::string& screen_placement, bool ignore_ads_interval) {
    placementInter = position;
    const bool removeAds = DataManager::Local().HasBoughtRemoveAds();
    if (removeAds || (!ignore_ads_interval && !doneAdsInterval)) {
        if (actionDone) actionDone();
        return;
    }
    Nobrin::IAdService* ads = AdService();
    if (ads != nullptr && ads->IsInterstitialReady()) {
        doneAdsInterval = false;
        actionFullAds = HoldKeysUntil(std::move(actionDone));
        isAdsShowing = true;
        ads->ShowInterstitial(placementInter, Engine::WhileAlive(this, [this] { ActionFullAds(); }));
        Tracker::LogEventScreenTracking({.screen_name = screen_placement});
        return;
    }
    if (actionDone) actionDone();
    Nobrin::AdStatic::RaiseAdShowFailNotReady(placementInter, Nobrin::EAdFormat::Interstitial);
}

void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position,
                                 std::function<void()> ended) {
    placementReward = position;
    Nobrin::IAdService* ads = AdService();
    const bool ready = ads != nullptr && ads->IsRewardedVideoReady();
    // Told once, however often the service says so.
    std::function<void()> over = Claim().Once(ready ? HoldKeysUntil(std::move(ended)) : std::move(ended));
    if (ready) {
        isAdsShowing = true;
        // One reward for one ad, however often the service answers.
        std::function<void()> reward = Claim().Once([actionDone = std::move(actionDone), position] {
            // Nobody outside hears of the reward before the save that holds it.
            Tracker::HeldReports held;
            // What was granted before a failure in the caller is saved all the same.
            if (actionDone) Engine::Log::Guarded(actionDone);
            // The player has watched for it, so it cannot wait for the batched save: written at once, as a purchase
            // is. It writes what a pause would, so a level under way keeps to what a pause leaves on disk. A write
            // that fails stays due, and the save manager tries it again.
            const auto local = LocalDataManager::Instance();
            if (local && !local->SaveNow()) {
                held.Unsaved();
                Engine::Log::Warning("The reward of the ad at {} is not saved yet", position);
            }
        });
        ads->ShowRewardedVideo(position, std::move(reward), std::move(over));
        return;
    }
    Nobrin::AdStatic::RaiseAdShowFailNotReady(placementReward, Nobrin::EAdFormat::RewardedVideo);
    ToastManager::Show(kNotReadyToast);
    over();
}

void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartFlow(WaitOutInterval());
}

void AdsManager::ActionFullAds() {
    if (!actionFullAds) return;
    // The callback may ask for the next ad, which would store a new one here.
    std::exchange(actionFullAds, nullptr)();
    SetAdsInterval();
}

Engine::Task<> AdsManager::WaitOutInterval() {
    co_await Engine::DelayUnscaled(float(AdsInterval()));
    doneAdsInterval = true;
}

void AdsManager::TestInter() {
    ShowAdUnit([] { Engine::Log::Info("Inter"); }, "ShowIN", "");
}

void AdsManager::TestReward() {
    ShowRewardVideo([] { Engine::Log::Info("Inter"); }, "ShowRW");
}

bool Constants::CheckInternet() {
    return Engine::Device::InternetReachability() != Engine::Reachability::NotReachable;
}

}  // namespace Game
