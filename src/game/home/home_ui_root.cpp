/*
 * Runs the home screen: it keeps the tab toggles and the page scroller in step, plays the start-up
 * sequence, and passes reward flights on to the effects manager. Toggles lead the scroller through
 * OnTabChanged, and the scroller leads the toggles through OnPageIndexChanged. Start-up is a chain
 * of coroutines that wait, frame by frame, until effects and popups are idle before the next step.
 * While enabled, the screen also listens for claimed rewards and lends the shop its popups and
 * flights.
 */
#include "game/home/home_ui_root.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/main/page_main.h"
#include "game/home/panel_home.h"
#include "game/home/shop/shop_purchase.h"
#include "game/home/top/avatar_view.h"
#include "game/home/top/currency_view.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/banner.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

// Puts the level into the pattern, so "Menu {0}" at level 12 is logged as "Menu 12".
void TrackScreen(std::string_view pattern, int level) {
    Tracker::LogEventScreenTracking({.screen_name = Engine::Format(pattern, level)});
}

}  // namespace

// Null when there is no root or it has no panel, so callers test the result before using it.
Game::PanelHome* HomeUIRoot::PanelHome() {
    const Engine::Ref<HomeUIRoot> root = Instance();
    return root ? root->m_panelHome.Get() : nullptr;
}

// Finds the page by its own tag rather than by its place in the tab list, so tabs can be reordered
// freely. The result is null if no tab carries the tag or the content is of another type.
Game::PageMain* HomeUIRoot::PageMain() const {
    for (const TabContent& tab : tabContents) {
        if (tab.content && tab.content->page == SnapScrollPage::Tab::Main) {
            return dynamic_cast<Game::PageMain*>(tab.content.Get());
        }
    }
    return nullptr;
}

void HomeUIRoot::SetPageScrollEnabled(bool enabled) {
    if (mainMenuScrollRect) mainMenuScrollRect->SetEnabled(enabled);
}

void HomeUIRoot::OnCreate() {
    MonoSingleton::OnCreate();
    avatarFramePool.container = GetNode();
}

void HomeUIRoot::OnEnable() {
    Quendel::EventDispatcher::AddListener(this, &HomeUIRoot::OnClaimRewards);
    // The shop's cards show what a purchase brought through this screen, while it is up.
    const Engine::Ref<HomeUIRoot> self(this);
    // The shop keeps these callbacks beyond this call, so each one tests `self` again when it
    // runs. OnDisable replaces them with an empty set.
    ShopPurchase::SetHomeShowcase({
        .showPopupReward =
            [self](std::vector<RewardConfig> rewards) {
                if (self && self->m_panelHome) self->m_panelHome->ShowPopupReward(std::move(rewards));
            },
        .tweenRewards =
            [self](std::vector<RewardConfig> rewards, Engine::Node& from) {
                if (self) self->TweenRewards(std::move(rewards), {Engine::Ref<Engine::Node>(&from)});
            },
        .showPopupRewardGift =
            [self](std::vector<RewardConfig> rewards, std::string placement) {
                if (self && self->m_panelHome)
                    self->m_panelHome->ShowPopupRewardGift(std::move(rewards), std::move(placement));
            },
    });
}

void HomeUIRoot::OnDisable() {
    Quendel::EventDispatcher::RemoveListener(this, &HomeUIRoot::OnClaimRewards);
    ShopPurchase::SetHomeShowcase({});
}

void HomeUIRoot::OnStart() {
    StartFlow(StartSteps());
}

// The menu is wired a frame after the start, and the scene is reported ready a frame after that.
// Only then does the start-up sequence begin, so its steps can count on the tab listeners being in
// place.
Engine::Task<> HomeUIRoot::StartSteps() {
    if (Banner::WantsRoom()) ToggleBannerSlots(true);
    btnSetting->onClick.Add(this, [] {
        if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPanelSetting();
    });
    co_await Engine::NextFrame();
    InitMainMenu();
    co_await Engine::NextFrame();
    DataManager::Transitioned().IsSceneReady = true;
    StartFlow(RunMenuStartupSequenceAsync());
}

void HomeUIRoot::InitMainMenu() {
    for (size_t i = 0; i < tabContents.size(); ++i) {
        const TabContent& tab = tabContents[i];
        // The starting page is placed before this tab's listener is added, and before the
        // scroller's listener below.
        if (tab.toggle->IsOn() && tab.content) mainMenuScrollView->MoveToItem(*tab.content, true);
        tab.toggle->onValueChanged.Add(this, [this, i](bool isOn) { OnTabChanged(i, isOn); });
    }
    mainMenuScrollView->onIndexChanged.Add(this, &HomeUIRoot::OnPageIndexChanged);
    // Only the first tab without content is locked and given the message; a second one would stay
    // an ordinary toggle that OnTabChanged ignores.
    const auto empty = std::ranges::find_if(tabContents, [](const TabContent& tab) { return !tab.content; });
    if (empty != tabContents.end()) {
        empty->toggle->isLocked = true;
        empty->toggle->onClickOnLock = [] { ToastManager::Show("Coming Soon!"); };
    }
}

void HomeUIRoot::OnTabChanged(size_t index, bool isOn) {
    // A switch of tabs also reports the tab that goes off; only the one that goes on moves the
    // scroller.
    if (!isOn || index >= tabContents.size()) return;
    const TabContent& tab = tabContents[index];
    if (!tab.content) return;
    using Click = Feature_UI_TRACK;
    Tracker::LogEvent(Click{.action_type = Click::ACTION_TYPE::_action,
                            .action_name = Click::ACTION_NAME::_click,
                            .placement = "_home",
                            .button_name = tab.content->GetNode().Name()});
    mainMenuScrollView->MoveToItem(*tab.content, false);
    if (coinView && coinView->iconAdd) coinView->iconAdd->SetActive(tab.content->page != SnapScrollPage::Tab::Shop);
}

void HomeUIRoot::OnPageIndexChanged(int /*index*/) {
    const Quendel::SnapScrollItem* focused = mainMenuScrollView->FocusedItem();
    // After a swipe the focused page turns its toggle on. The match is by object, so the index
    // passed in is not needed.
    for (const TabContent& tab : tabContents) {
        if (tab.content && tab.content.Get() == focused) tab.toggle->SetIsOn(true);
    }
}

// Opens a page by turning its toggle on, which moves the scroller through OnTabChanged. If that
// page's tab is already on, it returns early and leaves `accessFromCurrencyIcon` as it was.
void HomeUIRoot::SetPage(SnapScrollPage::Tab tab, bool accessFromIcon) {
    for (const TabContent& entry : tabContents) {
        if (entry.toggle->IsOn() && entry.content && entry.content->page == tab) return;
    }
    const auto find = [&](SnapScrollPage::Tab kind) -> const TabContent* {
        for (const TabContent& entry : tabContents) {
            if (entry.content && entry.content->page == kind) return &entry;
        }
        return nullptr;
    };
    if (tab == SnapScrollPage::Tab::Main || tab == SnapScrollPage::Tab::Leaderboard ||
        tab == SnapScrollPage::Tab::Shop) {
        if (const TabContent* entry = find(tab)) {
            entry->toggle->SetIsOn(true);
            if (tab == SnapScrollPage::Tab::Shop) entry->content->accessFromCurrencyIcon = accessFromIcon;
        }
    }
    if (coinView && coinView->iconAdd) coinView->iconAdd->SetActive(tab != SnapScrollPage::Tab::Shop);
}

void HomeUIRoot::TweenRewards(std::vector<RewardConfig> rewardConfigs,
                              std::vector<Engine::Ref<Engine::Node>> moveFrom) {
    StartFlow(TweenRewardsAsync(std::move(rewardConfigs), std::move(moveFrom)));
}

// Goes to the main page first and starts the flights when the scroller has come to rest. Both
// lists are taken by value because the coroutine outlives the call that started it.
Engine::Task<> HomeUIRoot::TweenRewardsAsync(std::vector<RewardConfig> rewardConfigs,
                                             std::vector<Engine::Ref<Engine::Node>> moveFrom) {
    SetPage(SnapScrollPage::Tab::Main, false);
    // The pager reports that it snaps only once its tween has begun.
    co_await Engine::NextFrame();
    co_await Engine::When([this] { return !mainMenuScrollView->IsSnapping(); });
    tweenFXManager->TweenRewards(rewardConfigs, moveFrom);
}

TweenItemCollectEntityPtr HomeUIRoot::SpawnCollectionReward(Engine::Sprite icon, Engine::Node& to,
                                                            std::function<void()> onFinished, std::string displayValue,
                                                            std::function<bool()> endCondition) {
    return tweenFXManager->TweenCollectionReward(icon, to, std::move(onFinished), std::move(displayValue),
                                                 std::move(endCondition));
}

TweenItemCollectEntityPtr HomeUIRoot::SpawnCollectionItem(Engine::Sprite icon, Engine::Node& to,
                                                          std::function<void()> onFinished,
                                                          std::function<bool()> endCondition) {
    return tweenFXManager->TweenCollectionItem(icon, to, std::move(onFinished), std::move(endCondition));
}

void HomeUIRoot::SpawnRewardOnWayPoint(Engine::Node& original, Engine::Node& moveFrom, const RewardConfig& reward,
                                       std::function<void()> onCompleted) {
    tweenFXManager->CloneAndTweenRewardOnWayPoint(original, moveFrom, reward, std::move(onCompleted));
    if (m_panelHome) m_panelHome->FadeInAndOutDimmerOverlay();
}

void HomeUIRoot::ToggleBannerSlots(bool pActive) {
    Banner::SetSlotsActive(_bannerSlots, pActive);
}

// True when no effect is running and no panel is busy. Neither pointer is tested, so both must be
// set before the start-up sequence runs.
bool HomeUIRoot::Idle() const {
    return !tweenFXManager->Processing() && !m_panelHome->IsBusy(true);
}

// The order is purchases, flights and chests, start popups, tutorials, then auto play. Each stage
// waits for the one before it, and tutorials stay barred until the popups are done.
Engine::Task<> HomeUIRoot::RunMenuStartupSequenceAsync() {
    try {
        _allowTutorialSequences = false;
        const int level = DataManager::Local().RealCurrentLevel();
        TrackScreen("Reward Menu {0}", level);
        // What was paid for and arrived while no screen was up comes first.
        if (std::vector<RewardConfig>& arrived = DataManager::Transitioned().PurchasesToShow; !arrived.empty()) {
            // The exchange empties the shared list as it is handed over, so a later return to this
            // screen doesn't show the same purchases again.
            m_panelHome->ShowPopupReward(std::exchange(arrived, {}));
        }
        co_await WaitForTweenItemsAsync();
        co_await Engine::NextFrame();
        co_await Engine::When([this] { return Idle(); });
        co_await m_panelHome->ShowOnHomeMenuStartPopups();
        // Waits again because the start popups may have set off flights or further panels of their
        // own.
        co_await Engine::When([this] { return Idle(); });
        _allowTutorialSequences = true;
        // Gives a tutorial that has just been allowed two frames to begin; without them the next
        // wait could pass before it reports itself busy.
        co_await Engine::Frames(2);
        co_await Engine::When([] { return !TutorialManager::Instance().IsBusy(); });
        co_await Engine::When([this] { return !m_panelHome->IsBusy(true); });
        TrackScreen("Menu {0}", level);
        if (DataManager::Transitioned().IsAutoPlayActive) {
            if (Game::PageMain* page = PageMain()) page->OnButtonPlayClick();
        }
    } catch (const std::exception& failure) {
        // Whatever went wrong, the menu must take taps again, and the tutorials (and with them Play) must run.
        Engine::Log::Error(std::string("The home menu's start-up failed: ") + failure.what());
        if (m_mainMenuGroup) m_mainMenuGroup->SetBlocksRaycasts(true);
        _allowTutorialSequences = true;
    }
}

// Waits for open panels first, then blocks taps on the menu until the flights and chest claims are
// over. An exception in between skips the last line, and the handler in
// RunMenuStartupSequenceAsync lifts the block instead.
Engine::Task<> HomeUIRoot::WaitForTweenItemsAsync() {
    co_await Engine::When([this] { return !m_panelHome->IsBusy(true); });
    m_mainMenuGroup->SetBlocksRaycasts(false);
    UpdateCurrencyViews();
    TweenFXManager& fx = *tweenFXManager;
    if (DataManager::Transitioned().PiggyCoinsEarnedInLastLevel > 0) fx.TweenPiggy();
    fx.TweenCollection();
    fx.TweenLevelChest();
    fx.TweenStarChest();
    co_await Engine::When([this] { return Idle(); });
    // The chests are checked after the flights have ended and claimed one at a time: the star
    // chest isn't looked at until the level chest's claim has gone idle.
    if (DataManager::Local().RewardModel().CheckLevelChestAvailable()) {
        fx.ClaimLevelChest();
        co_await Engine::When([this] { return Idle(); });
    }
    if (DataManager::Local().RewardModel().CheckStarChestAvailable()) {
        fx.ClaimStarChest();
        co_await Engine::When([this] { return Idle(); });
    }
    m_mainMenuGroup->SetBlocksRaycasts(true);
}

void HomeUIRoot::UpdateCurrencyViews() {
    TweenFXManager& fx = *tweenFXManager;
    const int earned = DataManager::Transitioned().CoinsEarnedInLastPlaySession;
    if (earned < 1) {
        fx.TweenCurrency(IDs::Currency::c_Coin);
    } else {
        // Coins spent since they were earned may leave fewer than that; the counter never starts below zero.
        const int balance = DataManager::Local().CurrentCoins();
        // With 50 earned and a balance of 30, 30 is passed on; with a balance of 200, the full 50.
        // The inner max keeps the upper bound at 0 or more, as std::clamp requires a lower bound
        // no greater than the upper one.
        fx.TweenCurrencyFromFakeValue(IDs::Currency::c_Coin, nullptr, std::clamp(earned, 0, std::max(balance, 0)));
    }
    fx.TweenCurrency(IDs::Currency::c_Live);
    fx.TweenFullLiveDuration();
    for (const IDs::Booster booster : Engine::EnumValues<IDs::Booster>()) {
        fx.TweenBooster(booster);
    }
}

void HomeUIRoot::OnClaimRewards(const ClaimRewardsEvent& event) {
    // The slots are closed only if the banner reports that these rewards take it down; other
    // claims leave the layout as it is.
    if (Banner::TakeDownFor(event.rewards)) ToggleBannerSlots(false);
}

}  // namespace Game
