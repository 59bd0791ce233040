// How GameDirector decides a win, books a result and revives a lost level. OutOfMoveUpdater decides a loss.
#include <algorithm>

#include "game/audio/audio_controller.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/director/level_analytics.h"
#include "game/level/game_director.h"
#include "game/tracking/firebase_manager.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kWinDelay = 1.2f;
constexpr float kNewBoxDelay = 0.5f;
constexpr float kReviveDelay = 1.25f;
constexpr int kPiggyCoinsPerWin = 100;

constexpr int kPurchaserSegment = 3;
constexpr int kLapsedPurchaserSegment = 5;

// A purchaser who wins level after level without buying again is moved back to ads.
void CountWinWithoutPurchase(LocalDataManager& local) {
    // Each check returns before the count is touched, so only wins of purchasers under an active
    // rule add to it.
    if (!ABTestManager::Instance().UserSegment().Value()->enableUserSegmentSwitchLogicNumber3) return;
    if (!local.IsUserSegmented() || local.CurrentUserSegmentConfigID() != kPurchaserSegment) return;
    const auto segment = local.CurrentUserSegmentConfig();
    if (!segment || segment->level_back_ads < 1) return;
    // The count goes up before it is compared. With a limit of 3 and a count from zero, the fourth
    // win makes the switch.
    if (++local.PlayerData().noIAPLevels > segment->level_back_ads) {
        local.SwitchUserSegmentGroupIndex(kLapsedPurchaserSegment);
    }
}

void BookWin(int playSeconds) {
    LocalDataManager& local = DataManager::Local();
    TransitionedData& run = DataManager::Transitioned();
    // Read once, before the level is raised: the difficulty calculation needs the level that was
    // just won, and the new level is one above it.
    const int level = local.RealCurrentLevel();

    local.RecordLevelPlayResult(true, float(playSeconds));
    run.HasWonLastLevel = true;
    local.AddStars(run.StarsEarnedInCurrentLevel);
    local.PlayerData().AddLevelFinishTime(playSeconds);
    local.AddRacePoints(1);
    DynamicDifficultyManager::PerformDynamicDifficultyCalculations(level);

    // What follows is unlocked by the new level.
    local.SetCurrentLevel(level + 1);
    CountWinWithoutPurchase(local);
    local.AddPiggyValue(kPiggyCoinsPerWin);
    local.AddCollectionPoints(run.GoldenItemsEarnedInCurrentLevel);
    local.AddWinStreakPoint();
}

}  // namespace

Task<> GameDirector::CheckLevelComplete() {
    // Several shelves can be cleared in one step, and the level is won once.
    if (IsGameEnded || !_isLevelRunning || !std::ranges::all_of(_entitiesManager->Shelves(), &Shelf::IsEmpty))
        co_return;
    // Set before the first wait, so that another check that starts meanwhile returns at once and
    // the win is announced only once.
    IsGameEnded = true;
    // Empty shelves are not enough. Goods that have left them stay in play until they are
    // completed, and the win waits for the last of these and for the board to settle.
    co_await Until([this] { return _gameDifficultyManager->IsAllScrewMoved(); });
    co_await BoardSettled();
    co_await Delay(kWinDelay);
    _eventDispatcher.GameEnded.Raise(true);
}

// A win arrives with IsGameEnded already set by CheckLevelComplete, while a loss sets it here.
void GameDirector::OnGameEnded(bool isWin) {
    const int playSeconds = int(LevelDuration());
    // Logged before BookWin, which moves the current level on.
    LevelAnalytics::Ended(isWin, playSeconds);
    if (isWin) {
        BookWin(playSeconds);
    } else {
        IsGameEnded = true;
        AudioController::Instance().PlaySoundEffect(Constant::AUDIO_LOSE_GAME);
        // The offer is fixed at the moment of the loss, and OnLevelContinued acts on it later.
        UpdateLevelContinueType();
    }
    DataManager::Local().AddWinStreakRacePoints(isWin);
    // Raised last, so that listeners find the result already booked.
    _eventDispatcher.GameResultDisplayed.Raise(isWin);
}

// Full slots lead to clearing the trays instead of adding a box. Otherwise a box is added, and
// items are cleared as well if either the remote switch or the preview box is on.
// AddBoxAndClearTrays is not chosen here.
void GameDirector::UpdateLevelContinueType() {
    const auto remote = FirebaseManager::Instance();
    const bool clearsItems =
        (remote && remote->EnableClear3ItemsAfterRevive().first) || Game::BoxesContainer::EnablePreviewBox();
    if (BoxesContainer().IsFullSlot()) {
        CurrentLevelContinueType = ContinueType::ClearTrays;
    } else {
        CurrentLevelContinueType = clearsItems ? ContinueType::AddBoxAndClear3 : ContinueType::AddBox;
    }
}

Task<> GameDirector::OnLevelContinued() {
    // A copy, because the member could change during the waits below and the revive count depends
    // on the same type.
    const ContinueType type = CurrentLevelContinueType;
    ++DataManager::Transitioned().AmountAddBoxOrRetryUsedInLevel;
    LevelAnalytics::Revived();

    switch (type) {
        case ContinueType::AddBoxAndClear3: _cacheHoles->HandleLevelContinueBoxTrayType(); break;
        case ContinueType::AddBox: _boxesContainer->AddMoreBox(); break;
        case ContinueType::AddBoxAndClearTrays:
            // The pause is needed only if a box was really added. The trays are cleared in either
            // case.
            if (_boxesContainer->AddMoreBox()) {
                co_await Delay(kNewBoxDelay);
                co_await BoardSettled();
            }
            [[fallthrough]];
        // Started as its own flow, so the delay and the settling below are what give it time
        // before the level goes on.
        case ContinueType::ClearTrays: StartLevelFlow(OnBoosterTriggered(IDs::Booster::b_ShoppingCart)); break;
    }
    co_await Delay(kReviveDelay);
    co_await BoardSettled();

    // A purchase does not use up the free first revive.
    LocalDataManager& local = DataManager::Local();
    // With a count of 0, AddBoxAndClearTrays leaves it at 0 and any other type makes it 1. From 1
    // on, every revive counts.
    if (local.ReviveCount() > 0 || type != ContinueType::AddBoxAndClearTrays) local.AddReviveCount();
    // Must come before the check below, which returns at once while the flag is set.
    IsGameEnded = false;
    // The last shelf may have been cleared while the checks were off.
    StartLevelFlow(CheckLevelComplete());
}

}  // namespace Game
