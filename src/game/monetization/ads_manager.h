// The game's own way to ads: `AdsManager::Instance().ShowRewardVideo(grant, "shop_free_ad")`. An ad can outlast the
// screen that asked for it, so its callback holds Refs, and grants through the models. For the banner, ask
// Nobrin::IAdService.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Game {

class AdsManager final : public Engine::Component {
public:
    // Throws while there is none.
    static AdsManager& Instance() { return *instance; }

    // Asks for an interstitial. `actionDone` runs once: when the ad closes, or at once when there is to be none because
    // the player has bought them away, the last was too recent or none is loaded.
    void ShowAdUnit(std::function<void()> actionDone, const std::string& position, const std::string& screen_placement,
                    bool ignore_ads_interval = false);
    // `actionDone` runs once, when the reward is earned, however often the service says so; what it grants is saved
    // at once after it. With no video loaded the player gets a toast instead. `ended` runs once when the ad is over,
    // after its reward or without one: closed before its end, failed to display, or none to show.
    void ShowRewardVideo(std::function<void()> actionDone, const std::string& position,
                         std::function<void()> ended = {});

    // Holds interstitials back for the interval, from now.
    void SetAdsInterval();
    // The interstitial has closed.
    void ActionFullAds();

    void TestInter();
    void TestReward();

    // The gate is open: an interstitial may play now.
    bool IsAdsIntervalDone() const { return doneAdsInterval; }
    // A fullscreen ad was asked for, and the app has not come back from the background since.
    bool IsAdsShowing() const { return isAdsShowing; }

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    Engine::Task<> WaitOutInterval();

    static inline Engine::Ref<AdsManager> instance;
    bool doneAdsInterval = true;
    bool isAdsShowing = false;
    std::function<void()> actionFullAds;
    std::string placementInter;
    std::string placementReward;
};

namespace Constants {

// Whether the device has any connection at all.
bool CheckInternet();

}  // namespace Constants

}  // namespace Game
