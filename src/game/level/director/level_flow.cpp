// How GameDirector builds, starts, reloads and leaves a level.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/counters/star_controller.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/director/level_analytics.h"
#include "game/level/first_level/tutorial_controller.h"
#include "game/level/game_director.h"
#include "game/level/loading/level_loader.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/loading/placements.h"
#include "game/tracking/records/app_records.h"
#include "game/tracking/tracker.h"

namespace Game {

using namespace Engine;

namespace {

// BuildBoard opens the cache row with this many holes for each level it builds, whatever the level
// itself holds.
constexpr int kOpenCacheHoles = 5;

// Names the level in tracking and on loading screens. The level to build is chosen by
// DataCurrentLevel instead, so the two numbers are not interchangeable.
int RealLevel() {
    return DataManager::Local().RealCurrentLevel();
}

// Without a level order, the files are played as they are numbered.
SOLevel FindLevel(int number) {
    const LevelOrderDefinition* order = DataManager::Config().LevelOrderConfig();
    if (order == nullptr) return SOLevel::Numbered(number);
    // Level numbers start at 1 and the order's entries at 0: level 12 asks for entry 11.
    const SOLevel* level = order->GetLevel(number - 1);
    // A number without an entry still yields a level, named after the number and with a default
    // LevelInfo, so the caller has no null to handle.
    return level != nullptr ? *level : SOLevel(std::to_string(number), LevelInfo{});
}

// The flags are static and outlive a director, so they are reset on the first start as well as on
// each reload, before the managers run.
void ResetLevelState() {
    DataManager::Transitioned().ResetAtStartLevel();
    GameDirector::IsGameEnded = false;
    GameDirector::HasAllowLevelInteraction = false;
    GameDirector::IsBoosterBeingUsed = false;
}

}  // namespace

void GameDirector::OnCreate() {
    MonoSingleton::OnCreate();
    Initialize();
}

void GameDirector::OnUpdate() {
    if (Input::KeyWentDown(Key::RightControl)) _eventDispatcher.GameActionProceeded.Raise(GameActionType::LevelNext);
}

// The list has to be filled before InitializeManagers walks it, and the handlers are registered
// before that walk, so an event raised by a manager while it initializes already finds them.
void GameDirector::Initialize() {
    AddManagersToList();
    RegisterEvents();
    InitializeManagers();
    PartialInitializeComboSystem();
    PartialInitializeAutoPlay();
}

// The order here is the order in which managers are initialized, reinitialized, started, told of
// completed items and disposed.
void GameDirector::AddManagersToList() {
    _managers = {_gameDifficultyManager, _levelLoader,     _boxesContainer, _cacheHoles,
                 _animatingSystem,       _entitiesManager, _starController};
}

// Handlers that are coroutines go through StartLevelFlow, which binds them to the level's token.
// The others run to their end inside the raise.
void GameDirector::RegisterEvents() {
    GameEventDispatcher& hub = _eventDispatcher;
    hub.BoosterTriggered.Add(this, &GameDirector::TriggerBoosterManual);
    hub.PowerUpTriggered.Add(
        this, [this](IDs::PowerUp type, int amount) { StartLevelFlow(OnPowerUpTriggered(type, amount)); });
    hub.AddMoreBox.Add(this, [this] { _boxesContainer->AddMoreBox(); });
    hub.NewBoxAppear.Add(this, [this] { StartLevelFlow(_cacheHoles->HandleOnNewBoxAppear()); });
    hub.ItemPicked.Add(this, &GameDirector::OnItemPicked);
    hub.ItemCompleted.Add(this, &GameDirector::OnItemCompleted);
    hub.ItemMoveOnBox.Add(_gameDifficultyManager.Get(), &Game::GameDifficultyManager::HandleItemMoveOnBox);
    hub.ShelfCleared.Add(this, [this] { StartLevelFlow(CheckLevelComplete()); });
    hub.GameActionProceeded.Add(this, &GameDirector::OnGameActionProceeded);
    hub.GameEnded.Add(this, &GameDirector::OnGameEnded);

    // Passes changes of the currency data on to the hub. The lambda holds the hub by reference,
    // and the hub is a member, so it must not be called once the director is gone.
    DataManager::Local().CurrencyUpdated.Add(this, [&hub](IDs::Currency currency, int amount, bool isAdd) {
        hub.CurrencyUpdated.Raise(currency, amount, isAdd);
    });
}

void GameDirector::InitializeManagers() {
    ResetLevelState();
    for (const auto& manager : _managers) {
        manager->Initialize(_flowCancellationTokenSource.Token());
    }
}

void GameDirector::ReinitializeManagersByLevelLoad() {
    // DisposeManagers has cancelled the previous token, so a new one is made before any manager is
    // handed it. StartLevelFlow reads the token at each call, and flows started from here on
    // belong to the new level.
    const CancelToken token = _flowCancellationTokenSource.Renew();
    ResetLevelState();
    for (const auto& manager : _managers) {
        manager->ReinitializeByLevelLoad(token);
    }
}

void GameDirector::DisposeManagers() {
    // OutOfMoveUpdater reads this flag and stops judging the board until the next LevelStarted.
    _isLevelRunning = false;
    // First, so that nothing of the level runs on even if a manager fails.
    _flowCancellationTokenSource.Cancel();
    for (const auto& manager : _managers) {
        if (manager) manager->HandleLevelDisposed();
    }
}

void GameDirector::StartLevelFlow(Task<> task) {
    StartFlow(std::move(task), _flowCancellationTokenSource.Token());
}

void GameDirector::StartLevel() {
    StartLevelFlow(RunStartLevelAsync());
}

Task<> GameDirector::RunStartLevelAsync() {
    LocalDataManager& local = DataManager::Local();
    // A number of 0 would make FindLevel ask for entry -1.
    if (local.DataCurrentLevel() < 1) local.SetCurrentLevel(1);
    const int number = local.DataCurrentLevel();

    const SOLevel level = FindLevel(number);
    try {
        co_await BuildBoard(level);
    } catch (const std::exception& failure) {
        // LevelStarted is not raised on this path, so the level never counts as running and its
        // controls stay off.
        Log::Error("Level '{}' cannot be started: {}", level.Name(), failure.what());
        _eventDispatcher.GameActionProceeded.Raise(GameActionType::ReturnHome);
        co_return;
    }

    _eventDispatcher.GameActionProceeded.Raise(GameActionType::LevelStarted);
    // Comes after BuildBoard because StartTutorial chooses among the boxes in play.
    if (number == Constant::TUTORIAL_LEVEL && _tutorial) _tutorial->StartTutorial(_levelLoader->LevelParent());
    DataManager::Transitioned().IsSceneReady = true;
    Tracker::LogEventScreenTracking({.screen_name = Format("Ingame Level {0}-1", RealLevel())});
    StartLevelFlow(CheckPowerUpUse());
}

// A step to a frame, so that the curtain keeps moving.
Task<> GameDirector::BuildBoard(SOLevel level) {
    co_await _levelLoader->LoadLevel(level.Level());
    co_await Frames(2);
    _cacheHoles->InitHoleCount(kOpenCacheHoles);
    co_await NextFrame();
    co_await _gameDifficultyManager->SetLevelDataAsync();
    co_await NextFrame();
    _levelLoader->GenerateColorOnItems();
    co_await NextFrame();
    co_await _boxesContainer->StartSpawnBox();
    co_await NextFrame();
}

void GameDirector::OnGameActionProceeded(GameActionType action) {
    switch (action) {
        case GameActionType::LevelStarted: return StartLevelFlow(OnLevelStarted());
        case GameActionType::LevelContinued: return StartLevelFlow(OnLevelContinued());
        case GameActionType::LevelReplayed:
        case GameActionType::LevelNext:
            // Replay and next share one path. Which level comes is settled only when
            // RunStartLevelAsync reads DataCurrentLevel, so whoever raises LevelNext must see to
            // it that the number has moved on by then.
            return MasterUIRoot::Instance()->StartLoadingScreenForNewLevel(
                WhileAlive(this, [this] { OnMiddleLoadLevelAppeared(); }), Placements::LoadingLevel(RealLevel()));
        case GameActionType::ReturnHome:
            return LeaveForScene(Constant::SCENE_HOME_MENU, Placements::LoadingMenu(RealLevel()));
        default: return;
    }
}

Task<> GameDirector::OnLevelStarted() {
    // The tutorial hands over the controls itself; but it is gone when its level is played again.
    const bool isGuided = RealLevel() == Constant::TUTORIAL_LEVEL && _tutorial;
    LevelAnalytics::Started();
    if (TutorialManager::Instance().IsBusy()) TutorialManager::Instance().StopAllTutorials();
    // Taken here and not when loading begins, so LevelDuration leaves out the time spent building
    // the board.
    LevelStartTime = Time::Scaled();
    _isLevelRunning = true;
    for (const auto& manager : _managers) {
        manager->HandleLevelStarted();
    }

    // Taps stay off until the opening animations are over. On a guided start they stay off beyond
    // that, until the tutorial turns them on.
    co_await BoardSettled();
    if (!isGuided) HasAllowLevelInteraction = true;
}

Wait GameDirector::BoardSettled() {
    return Until([] { return !IsAnimationInProgress(); });
}

void GameDirector::OnMiddleLoadLevelAppeared() {
    // Not started through StartLevelFlow: the reload cancels the level's token in its first step
    // and would cancel itself with it.
    StartFlow(RunLoadLevelAsync());
    CheckInitBanner();
}

// LevelReloaded is raised between the reset of the managers and the building of the board, so its
// listeners meet fresh managers. The catch is for the teardown and the reset; a board that fails
// to build is dealt with in RunStartLevelAsync.
Task<> GameDirector::RunLoadLevelAsync() {
    try {
        DisposeManagers();
        co_await NextFrame();
        ReinitializeManagersByLevelLoad();
        _eventDispatcher.LevelReloaded.Raise();
        co_await NextFrame();
        StartLevel();
    } catch (const std::exception&) {
        Log::Failure(std::current_exception(), "reloading the level");
        LeaveForScene(Constant::SCENE_GAME, {});
    }
}

void GameDirector::LeaveForScene(const std::string& scene, const std::string& screenName) {
    // The teardown waits until the loading screen calls it. After a failed reload this is the
    // second DisposeManagers in a row, so HandleLevelDisposed has to bear being called twice for
    // one level.
    const auto dispose = WhileAlive(this, [this] { Log::Guarded([this] { DisposeManagers(); }); });
    MasterUIRoot::Instance()->StartLoadingScreenForNewScene(scene, dispose, screenName);
}

// Locks open one after another.
void GameDirector::OnItemPicked(GoodsItem& /*item*/) {
    const auto& shelves = _entitiesManager->Shelves();
    // Only the first locked shelf in list order hears of a pick. With shelves open, locked,
    // locked, the second gets each pick until it unlocks, and then the third does. With none
    // locked, nothing happens.
    const auto locked = std::ranges::find_if(shelves, &Shelf::IsLocked);
    if (locked != shelves.end()) (*locked)->HandleAnyItemPicked();
}

void GameDirector::OnItemCompleted(GoodsItem& item) {
    for (const auto& manager : _managers) {
        manager->HandleItemCompleted(item);
    }
}

}  // namespace Game
