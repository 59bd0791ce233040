// The root of the "Home" scene. It owns the home screen's frame (the top bar, the pager with its tabs, the banner
// slots, the panel root and the reward fly-ins) and, when the scene opens, runs the menu's start-up: it flies in what
// the last level earned, claims chests that became due, lets the panel root greet the player, then releases the
// tutorials. Other home components reach it through Instance().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/task/task.h"
#include "framework/common/pool/pools_container.h"
#include "framework/common/singleton/mono_singleton.h"
#include "game/config/records/reward_config.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/snap_scroll_page.h"
#include "game/level/tutorial/tutorial_manager.h"

namespace Engine {
class Button;
class CanvasGroup;
class ScrollView;
}  // namespace Engine

namespace Quendel {
class HorizontalSnapScrollView;
class JustToggle;
}  // namespace Quendel

namespace Game {

class AvatarFrame;
class CurrencyView;
class LiveView;
class PageMain;
class PanelHome;
class PlayerAvatar;
struct ClaimRewardsEvent;

class HomeUIRoot final : public Quendel::MonoSingleton<HomeUIRoot>, public ITutorialHost {
public:
    struct TabContent {
        Engine::Ref<Quendel::JustToggle> toggle;
        // Absent for a tab without a page.
        Engine::Ref<SnapScrollPage> content;
    };

    // Fills `root` with the whole home screen.
    static HomeUIRoot& Build(Engine::Node& root);

    Engine::Ref<TweenFXManager> tweenFXManager;
    Engine::Ref<CurrencyView> coinView;
    Engine::Ref<LiveView> liveView;
    Engine::Ref<PlayerAvatar> playerAvatar;
    Engine::Ref<Engine::Button> btnSetting;
    Engine::Ref<Engine::ScrollView> mainMenuScrollRect;
    Engine::Ref<Quendel::HorizontalSnapScrollView> mainMenuScrollView;
    std::vector<TabContent> tabContents;
    std::vector<Engine::Ref<Engine::Node>> _bannerSlots;
    Quendel::PoolsContainer<AvatarFrame> avatarFramePool;

    // Null outside the home scene.
    static Game::PanelHome* PanelHome();
    Game::PageMain* PageMain() const;
    Engine::ScrollView* HomeMenuScrollRect() const { return mainMenuScrollRect.Get(); }
    bool AllowTutorialSequences() const override { return _allowTutorialSequences; }
    // The pages stay put while a tutorial runs.
    void SetPageScrollEnabled(bool enabled) override;
    void SetAllowTutorialSequences(bool allow) { _allowTutorialSequences = allow; }
    // The main menu's group, which takes no taps while the start-up rewards fly.
    Engine::CanvasGroup* MainMenuGroup() const { return m_mainMenuGroup.Get(); }

    void SetPage(SnapScrollPage::Tab tab, bool accessFromIcon);
    // Shows the main page, waits for the pager to settle, then flies the rewards in from `moveFrom` (one per reward).
    void TweenRewards(std::vector<RewardConfig> rewardConfigs, std::vector<Engine::Ref<Engine::Node>> moveFrom);
    TweenItemCollectEntityPtr SpawnCollectionReward(Engine::Sprite icon, Engine::Node& to,
                                                    std::function<void()> onFinished, std::string displayValue,
                                                    std::function<bool()> endCondition);
    TweenItemCollectEntityPtr SpawnCollectionItem(Engine::Sprite icon, Engine::Node& to,
                                                  std::function<void()> onFinished, std::function<bool()> endCondition);
    void SpawnRewardOnWayPoint(Engine::Node& original, Engine::Node& moveFrom, const RewardConfig& reward,
                               std::function<void()> onCompleted);
    void ToggleBannerSlots(bool pActive);
    // The counters' fly-ins of the start-up.
    void UpdateCurrencyViews();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    // home_ui_root_layout.cpp
    void BuildTopBar(Engine::Node& safeArea);
    void BuildPager(Engine::Node& safeArea);
    void BuildTabBar(Engine::Node& safeArea);

    Engine::Task<> StartSteps();
    void InitMainMenu();
    Engine::Task<> RunMenuStartupSequenceAsync();
    Engine::Task<> WaitForTweenItemsAsync();
    Engine::Task<> TweenRewardsAsync(std::vector<RewardConfig> rewardConfigs,
                                     std::vector<Engine::Ref<Engine::Node>> moveFrom);
    bool Idle() const;
    void OnClaimRewards(const ClaimRewardsEvent& event);
    void OnTabChanged(size_t index, bool isOn);
    void OnPageIndexChanged(int index);

    Engine::Ref<Engine::CanvasGroup> m_mainMenuGroup;
    Engine::Ref<Game::PanelHome> m_panelHome;
    bool _allowTutorialSequences = false;
};

}  // namespace Game
