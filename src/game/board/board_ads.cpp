/*
 * Decides whether the board may ask for a rewarded ad, shows it and logs the reward. Show does not
 * call AcceptsRequest, so that check is left to the caller. The box popup is separate: one
 * function tells whether the user's segment offers it, the other raises the event that requests
 * it.
 */
#include "game/board/board_ads.h"

#include <cmath>
#include <utility>

#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/data/data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"
#include "game/monetization/ads_manager.h"
#include "game/tracking/records/level_records.h"
#include "game/tracking/tracker.h"

namespace Game::BoardAds {
namespace {

void LogReward(const std::string& placement) {
    Tracker::LogEventLevelAnalysis({
        .action_type = Feature_LEVEL_ANALYSIS::ACTION_TYPE::_action,
        .action_name = Feature_LEVEL_ANALYSIS::ACTION_NAME::_ingame_ad_reward,
        .level = DataManager::Local().RealCurrentLevel(),
        .duration = GameDirector::LevelDuration(),
        .progression = int(std::floor(GameDirector::GameDifficultyManager().LevelProgress())),
        .required_moves = GameDirector::BoxesContainer().RequiredMovesToCompleteAnyBox(),
        .available_slot = GameDirector::CacheHoles().FreeHolesCount(),
        .placement = placement,
    });
}

}  // namespace

bool AcceptsRequest() {
    // Refuses without a message; only a full cache brings up the toast.
    if (!GameDirector::HasAllowLevelInteraction || GameDirector::IsScreenBusy()) return false;
    const bool isCacheFull = GameDirector::CacheHoles().IsFullHoleOccupied();
    if (isCacheFull) ShowRefusal();
    return !isCacheFull;
}

void ShowRefusal() {
    ToastManager::Show("No Ads available!");
}

void Show(std::string placement, std::function<void()> onReward, std::function<void()> ended) {
    // The token belongs to the level in which the ad was requested. If it is cancelled before the
    // reward arrives, the reward is neither logged nor given.
    const auto grant = [placement, onReward = std::move(onReward), level = GameDirector::LevelToken()] {
        if (level.IsCancelled()) return;
        // Logged first, so that the free holes and required moves are those from before the reward
        // takes effect.
        LogReward(placement);
        onReward();
    };
    // The ended callback is passed on without the level check, so a cancelled level does not hold
    // it back.
    AdsManager::Instance().ShowRewardVideo(grant, placement, std::move(ended));
}

bool OffersBoxInPopup() {
    const LocalDataManager& local = DataManager::Local();
    // A user without a segment has no config, which counts as no offer.
    const auto segment = local.IsUserSegmented() ? local.CurrentUserSegmentConfig() : std::nullopt;
    return segment && segment->show_ads_box_popup;
}

void OpenBoxPopup() {
    GameDirector::EventDispatcher()->AddBoxPopupRequested.Raise();
}

}  // namespace Game::BoardAds
