/*
 * Gives other code its way to the director and its managers through static accessors, and runs the
 * banner and the coin view. The accessors go through Instance(): those that return a Ref or a bool
 * answer null or false without a director, except IsAnimationInProgress, which needs one as the
 * manager accessors do. The coin view is decided in ShowCoinView from two flags that are set
 * separately.
 */
#include "game/level/game_director.h"

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_root.h"
#include "game/data/data_manager.h"
#include "game/level/animating_system.h"
#include "game/tracking/firebase_manager.h"
#include "sdk/core/ad_service.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int kDefaultBannerLevel = 3;

// A segmented user without a config falls back to the default as well, so for them the banner
// starts at level 3.
int BannerLevel(const LocalDataManager& local) {
    const auto segment = local.IsUserSegmented() ? local.CurrentUserSegmentConfig() : std::nullopt;
    return segment ? segment->banner_level : kDefaultBannerLevel;
}

}  // namespace

void GameDirector::AttachScreen(Quendel::PanelRoot& mainScreen, Label& coinAmountText, std::vector<Ref<Node>> covered) {
    _mainScreen = mainScreen;
    _coinAmountText = coinAmountText;
    _coveredByCoinView = std::move(covered);
}

Ref<GameEventDispatcher> GameDirector::EventDispatcher() {
    const auto director = Instance();
    return director ? &director->_eventDispatcher : nullptr;
}

Ref<Quendel::PanelRoot> GameDirector::MainScreen() {
    const auto director = Instance();
    return director ? director->_mainScreen : nullptr;
}

AnimatingSystem& GameDirector::AnimatingSystem() {
    return *Instance()->_animatingSystem;
}

BoxesContainer& GameDirector::BoxesContainer() {
    return *Instance()->_boxesContainer;
}

CacheHoles& GameDirector::CacheHoles() {
    return *Instance()->_cacheHoles;
}

EntitiesManager& GameDirector::EntitiesManager() {
    return *Instance()->_entitiesManager;
}

GameDifficultyManager& GameDirector::GameDifficultyManager() {
    return *Instance()->_gameDifficultyManager;
}

StarController& GameDirector::StarController() {
    return *Instance()->_starController;
}

bool GameDirector::IsAnimationInProgress() {
    return AnimatingSystem().IsAnimating();
}

CancelToken GameDirector::LevelToken() {
    return Instance()->_flowCancellationTokenSource.Token();
}

bool GameDirector::IsLevelRunning() {
    const auto director = Instance();
    return director && director->_isLevelRunning;
}

bool GameDirector::IsScreenBusy() {
    const auto screen = MainScreen();
    return screen && screen->IsBusy(true);
}

float GameDirector::LevelDuration() {
    // Subtracted as doubles and narrowed afterwards, so the result stays precise when the clock
    // has run long.
    return float(Time::Scaled() - LevelStartTime);
}

void GameDirector::CheckInitBanner() {
    if (!Nobrin::IAdService::Exist()) return;
    const auto ads = Nobrin::IAdService::Global();
    const LocalDataManager& local = DataManager::Local();
    const auto remote = FirebaseManager::Instance();

    // A banner that is up is taken down only for a purchase; level and remote switch matter just
    // for putting one up. Without FirebaseManager none is put up.
    if (ads->IsBannerShowing()) {
        if (local.HasBoughtRemoveAds()) ads->HideBanner();
    } else if (!local.HasBoughtRemoveAds() && local.RealCurrentLevel() >= BannerLevel(local)) {
        if (remote && remote->IsBannerEnabled()) ads->ShowBanner();
    }
}

void GameDirector::ToggleCoinView(bool enable) {
    _coinViewWanted = enable;
    // The balance is written only when the view is asked for, not when a hold ends.
    if (enable && _coinAmountText) _coinAmountText->SetText(std::to_string(DataManager::Local().CurrentCoins()));
    ShowCoinView();
}

void GameDirector::HoldDownCoinView(bool held) {
    _coinViewHeldDown = held;
    ShowCoinView();
}

void GameDirector::ShowCoinView() {
    if (!_coinAmountText) return;
    // Wish and hold are kept apart, so ending a hold brings back whatever was last wanted: a view
    // switched off meanwhile stays off.
    const bool shown = _coinViewWanted && !_coinViewHeldDown;
    _coinAmountText->GetNode().Parent()->SetActive(shown);
    for (const Ref<Node>& covered : _coveredByCoinView) {
        if (covered) covered->SetActive(!shown);
    }
}

void GameDirector::ClearAllIngamePanels() {
    if (_mainScreen) _mainScreen->PopAllPanels();
}

}  // namespace Game
