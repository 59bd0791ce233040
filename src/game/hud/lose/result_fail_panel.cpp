#include "game/hud/lose/result_fail_panel.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/home/start/power_up_button.h"
#include "game/hud/level_reports.h"
#include "game/hud/lives/out_of_live_panel.h"
#include "game/hud/main_screen.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/monetization/ads_manager.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

// For a player outside the segments.
constexpr int kInterstitialLevel = 3;

}  // namespace

void ResultFailPanel::Init() {
    AnimatedPanelController::Init();
    _tryAgainButton->onClick.Add(this, &ResultFailPanel::OnTryAgainButtonClicked);
}

void ResultFailPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    Lock(true);
    _hasChosen = false;
    const float seconds = GameDirector::LevelDuration();
    LevelReports::SendLevelLost(Feature_LEVEL_TRACK::ACTION_NAME::_end);
    using Analysis = Feature_LEVEL_ANALYSIS;
    LevelReports::SendAnalysis({.action_type = Analysis::ACTION_TYPE::_end,
                                .action_name = Analysis::ACTION_NAME::_end,
                                .result = Analysis::RESULT::_lose});
    LocalDataManager& local = DataManager::Local();
    local.RecordLevelPlayResult(false, seconds);
    // An unlimited-lives period takes nothing, and the panel must not say otherwise.
    const bool lifeTaken = !local.HasInfLives();
    local.DeductLife(1, Constant::GROUP_PLACEMENT_IN_GAME, "_lose_game");
    _heart->SetSprite(Engine::Sprite::Find(lifeTaken ? "icons/life_broken" : "icons/life_infinite"));
    _lifeTaken->SetActive(lifeTaken);
    _description->SetText(lifeTaken ? "You lost a life. Give it another go!"
                                    : "Unlimited lives: no life lost. Give it another go!");
    local.ResetWinStreakPoint();
    for (const auto& button : _powerUpButtons) {
        if (button) button->BeforeShowing();
    }
}

void ResultFailPanel::OnTryAgainButtonClicked() {
    Lock(false);
    if (DataManager::Local().HasEnoughLives())
        return CheckInterstitialAndProceedGameAction(GameActionType::LevelReplayed);
    Quendel::PanelRoot::PushOuterPanel<MainScreen>(_outOfLivePanel.Get(), Quendel::PushMode::Replacement, false);
}

void ResultFailPanel::BtnBack_Pressed() {
    Lock(false);
    CheckInterstitialAndProceedGameAction(GameActionType::ReturnHome);
}

void ResultFailPanel::CheckInterstitialAndProceedGameAction(GameActionType type) {
    // The first choice holds. The other button, tapped before the interstitial that the first asked for is on screen,
    // would otherwise take over: home tapped first would replay the level under the ad, with a power-up picked here
    // spent on it, and the ad's close might then still take the player home from it.
    if (std::exchange(_hasChosen, true)) return;
    const LocalDataManager& local = DataManager::Local();
    const int level = local.RealCurrentLevel();
    int threshold = kInterstitialLevel;
    if (local.IsUserSegmented()) {
        if (const auto segment = local.CurrentUserSegmentConfig()) threshold = segment->inter_retry_lv;
    }
    const auto remote = FirebaseManager::Instance();
    if (level >= threshold && remote && remote->IsInterstitialEnabled() && remote->IsInterstitialEnabledOnLevelLose()) {
        AdsManager::Instance().ShowAdUnit(Engine::WhileAlive(this, [this, type] { Proceed(type); }), "FA_ReplayLose",
                                          Engine::Format("Inter Level {0}", level));
        return;
    }
    Proceed(type);
}

void ResultFailPanel::Proceed(GameActionType type) {
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(type);
    Back();
}

}  // namespace Game
