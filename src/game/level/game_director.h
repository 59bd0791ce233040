// Runs level after level inside the game scene: builds each one, answers boosters, combos, wins, losses and revives,
// and holds the flags by which the board and the interface agree on whether the player may act. Its operations are in
// director/, a file for each subject.
#pragma once

#include <vector>

#include "engine/task/task.h"
#include "framework/common/singleton/mono_singleton.h"
#include "game/level/game_event_dispatcher.h"

namespace Engine {
class Label;
}

namespace Quendel {
class PanelRoot;
}

namespace Game {

class AnimatingSystem;
class BaseManager;
class BoxesContainer;
class CacheHoles;
class EntitiesManager;
class GameDifficultyManager;
class LevelLoader;
class SOLevel;
class StarController;
class TutorialController;

class GameDirector final : public Quendel::MonoSingleton<GameDirector> {
public:
    // Makes the scene's roots. The director comes first, so its hub exists before anything else wakes.
    static void BuildScene();

    // For the level screen's builder. The label's parent is shown and hidden by ToggleCoinView.
    // `covered` are the counters that the coin view stands over, hidden while it shows.
    void AttachScreen(Quendel::PanelRoot& mainScreen, Engine::Label& coinAmountText,
                      std::vector<Engine::Ref<Engine::Node>> covered);

    // Whether taps and boosters are taken. The last writer wins: the ons and offs are not paired.
    static inline bool HasAllowLevelInteraction = false;
    // The level is decided, and the end checks have stopped.
    static inline bool IsGameEnded = false;
    static inline bool IsBoosterBeingUsed = false;
    // The wand's effect panel holds this up from its cue until it closes; the goods change on it.
    static inline bool IsWandWagging = false;
    // In scaled time.
    static inline double LevelStartTime = 0;
    static inline ContinueType CurrentLevelContinueType = ContinueType::AddBoxAndClear3;
    static inline bool SkipAnimations = false;

    // Both are absent outside the game scene.
    static Engine::Ref<GameEventDispatcher> EventDispatcher();
    static Engine::Ref<Quendel::PanelRoot> MainScreen();

    // These throw outside the game scene; Instance() tells.
    static Game::AnimatingSystem& AnimatingSystem();
    static Game::BoxesContainer& BoxesContainer();
    static Game::CacheHoles& CacheHoles();
    static Game::EntitiesManager& EntitiesManager();
    static Game::GameDifficultyManager& GameDifficultyManager();
    static Game::StarController& StarController();
    static bool IsAnimationInProgress();
    // Cancelled when the level is torn down.
    static Engine::CancelToken LevelToken();

    // From LevelStarted until the level is torn down.
    static bool IsLevelRunning();
    // A panel is open or queued on the level screen.
    static bool IsScreenBusy();
    // Seconds since LevelStartTime.
    static float LevelDuration();

    // Builds the player's current level. One that cannot be built is logged, and the game goes home.
    void StartLevel();
    static void CheckInitBanner();
    void ToggleCoinView(bool enable);
    // A popup that shows the balance of its own keeps the coin view down meanwhile, so that one balance shows.
    void HoldDownCoinView(bool held);
    void ClearAllIngamePanels();
    // Makes the coming LevelContinued the purchased revive.
    static void TriggerIAPContinue() { CurrentLevelContinueType = ContinueType::AddBoxAndClearTrays; }

    // The combo. Its display follows ComboChanged, which is raised for every point and at the start of a level, but not
    // when the combo runs out.
    Engine::Event<> ComboChanged;
    static int CurrentComboNumber();
    // Cancelled just before ComboChanged is next raised.
    static Engine::CancelToken ComboCancellationToken();
    float CurrentComboDecayDuration() const;
    int CurrentStarEarned() const;
    void AddComboPoint();

    // The bot, and other developer aids.
    static bool IsInAutoPlayMode();
    static void SetIsInAutoPlayMode(bool isOn);
    void AutoPlay();
    void StopAutoPlay();
    static void ToggleSkipAnimation() { SkipAnimations = !SkipAnimations; }
    // Asks for the picture of every item id of the early levels, so that those without one are logged.
    void CheckLevelIDs();

private:
    void OnCreate() override;
    void ShowCoinView();
    void OnUpdate() override;

    // level_flow.cpp
    void Initialize();
    void AddManagersToList();
    void RegisterEvents();
    void InitializeManagers();
    void ReinitializeManagersByLevelLoad();
    void DisposeManagers();
    void StartLevelFlow(Engine::Task<> task);
    Engine::Task<> RunStartLevelAsync();
    Engine::Task<> BuildBoard(SOLevel level);
    void OnGameActionProceeded(GameActionType action);
    Engine::Task<> OnLevelStarted();
    static Engine::Wait BoardSettled();
    void OnMiddleLoadLevelAppeared();
    Engine::Task<> RunLoadLevelAsync();
    void LeaveForScene(const std::string& scene, const std::string& screenName);
    void OnItemPicked(GoodsItem& item);
    void OnItemCompleted(GoodsItem& item);

    // combo.cpp
    void PartialInitializeComboSystem();
    void OnGameActionProceededComboSystem(GameActionType action);
    Engine::Task<> RunResetComboAfterDelayAsync();

    // boosters.cpp
    void TriggerBoosterManual(IDs::Booster type);
    // A booster of the player's own that finds nothing to do goes back to the stock.
    Engine::Task<> OnBoosterTriggered(IDs::Booster type, bool isPlayers = false);
    Engine::Task<> OnPowerUpTriggered(IDs::PowerUp type, int amount);
    Engine::Task<> CheckPowerUpUse();
    static void AddRescueBox();

    // level_end.cpp
    Engine::Task<> CheckLevelComplete();
    void OnGameEnded(bool isWin);
    static void UpdateLevelContinueType();
    Engine::Task<> OnLevelContinued();

    // auto_play.cpp
    void PartialInitializeAutoPlay();
    Engine::Task<> RunAutoPlayAsync();

    GameEventDispatcher _eventDispatcher;
    Engine::CancelSource _flowCancellationTokenSource;
    Engine::CancelSource _comboCancellationTokenSource;
    Engine::CancelSource _autoPlayCancellationTokenSource;
    int _comboNumber = 0;
    bool _isLevelRunning = false;

    std::vector<Engine::Ref<BaseManager>> _managers;
    Engine::Ref<Game::GameDifficultyManager> _gameDifficultyManager;
    Engine::Ref<LevelLoader> _levelLoader;
    Engine::Ref<Game::BoxesContainer> _boxesContainer;
    Engine::Ref<Game::CacheHoles> _cacheHoles;
    Engine::Ref<Game::AnimatingSystem> _animatingSystem;
    Engine::Ref<Game::EntitiesManager> _entitiesManager;
    Engine::Ref<Game::StarController> _starController;

    Engine::Ref<TutorialController> _tutorial;
    Engine::Ref<Quendel::PanelRoot> _mainScreen;
    Engine::Ref<Engine::Label> _coinAmountText;
    std::vector<Engine::Ref<Engine::Node>> _coveredByCoinView;
    bool _coinViewWanted = false;
    bool _coinViewHeldDown = false;
};

}  // namespace Game
