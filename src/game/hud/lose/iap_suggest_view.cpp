/*
 * Shows purchase offers under a lost level's revive, as pages with a tab each, and turns the pages
 * by itself on a countdown. Enabling starts a flow that picks the offers, keeps the tabs of active
 * pages and starts the auto-scroll; disabling stops both. A toggle switched on moves the scroll
 * view, and a change of the focused page switches its toggle on, so tabs and pages follow each
 * other. Buying a fail offer revives the level through ReviveIAP.
 */
#include "game/hud/lose/iap_suggest_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/home/shop/shop_item_bundle.h"
#include "game/hud/widgets/snap_scroll_offer_iap.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/difficulty/level_difficult_config.h"
#include "game/level/game_director.h"

namespace Game {

void IAPSuggestView::OnCreate() {
    const auto pages = _offersParent->GetAllInChildren<SnapScrollOfferIAP>(Engine::Search::IncludeInactive);
    const auto toggles = _tabsParent->GetAllInChildren<Quendel::JustToggle>(Engine::Search::IncludeInactive);
    // Pages and tabs are paired by position, and a surplus on either side is left out: 4 pages and
    // 3 toggles give 3 pairs.
    for (size_t i = 0; i < std::min(pages.size(), toggles.size()); ++i) {
        _tabContents.push_back({toggles[i], pages[i]});
    }
    // Keep-up offers grant their goods but do not revive the level.
    _normalFailOffer->onPurchaseSuccess.Add(this, &IAPSuggestView::ReviveIAP);
    _hardLevelFailOffer->onPurchaseSuccess.Add(this, &IAPSuggestView::ReviveIAP);
}

void IAPSuggestView::OnStart() {
    for (const auto& [toggle, content] : _tabContents) {
        if (toggle->IsOn()) _contentScrollView->MoveToItem(*content, true);
        // The handler outlives the loop, so it holds its own reference to the page and tests it
        // before moving.
        toggle->onValueChanged.Add(this, [this, page = content](bool isOn) {
            if (isOn && page) _contentScrollView->MoveToItem(*page, false);
        });
    }
    _contentScrollView->onIndexChanged.Add(this, [this](int) { FocusToggleOfFocusedPage(); });
}

void IAPSuggestView::FocusToggleOfFocusedPage() {
    const Quendel::SnapScrollItem* focused = _contentScrollView->FocusedItem();
    for (const auto& [toggle, content] : _tabContents) {
        if (content.Get() == focused) return toggle->SetIsOn(true);
    }
}

void IAPSuggestView::OnEnable() {
    _showing.Stop();
    _showing = StartFlow(ShowOffersAsync());
}

void IAPSuggestView::OnDisable() {
    _showing.Stop();
    // Stopping _showing does not reach the auto-scroll, which is a flow of its own and ends
    // through this token.
    _autoScrollCancelToken.Cancel();
    _contentScrollView->onScrollEnd.Remove(this, &IAPSuggestView::ResetCountdount);
    _contentScrollView->onIndexChanged.Remove(this, &IAPSuggestView::OnScrollIndexChanged);
}

void IAPSuggestView::OnDestroy() {
    if (_normalFailOffer) _normalFailOffer->onPurchaseSuccess.Remove(this, &IAPSuggestView::ReviveIAP);
    if (_hardLevelFailOffer) _hardLevelFailOffer->onPurchaseSuccess.Remove(this, &IAPSuggestView::ReviveIAP);
}

Engine::Task<> IAPSuggestView::ShowOffersAsync() {
    const Engine::CancelToken token = _autoScrollCancelToken.Renew();
    _contentScrollView->onScrollEnd.Add(this, &IAPSuggestView::ResetCountdount);
    _contentScrollView->onIndexChanged.Add(this, &IAPSuggestView::OnScrollIndexChanged);
    _countdown = COUNTDOWN_SECONDS;

    const auto difficulty =
        co_await DataManager::Config().GetLevelDifficultAsync(DataManager::Local().DataCurrentLevel());
    const LevelDifficultType type = difficulty ? difficulty->difficultType : LevelDifficultType::None;
    const bool isTestVersion = ABTestManager::Instance().EnableIapPacksABTestVersion().Value();
    const bool isHard = type > LevelDifficultType::MediumPLus;

    // Sets the card on or off each time, so one left on by an earlier showing is hidden when it is
    // not wanted now.
    const auto offer = [](const Engine::Ref<ShopItemBundle>& card, bool wanted) {
        const bool shown = wanted && card->IsAvailableForPurchase();
        card->GetNode().SetActive(shown);
        return shown;
    };
    offer(_hardLevelFailOffer, !isTestVersion && isHard);
    offer(_normalFailOffer, !isTestVersion && !isHard);
    const bool sale = offer(_saleKeepUpOffer, isTestVersion);
    // The fallback of the test version: when the sale pack cannot be bought, sale is false and
    // this card is tried instead.
    offer(_normalKeepUpOffer, isTestVersion && !sale);

    _activeTabs.clear();
    for (const TabContentPair& pair : _tabContents) {
        // Inactive pages lose their tab and their place in the count: with pages 0 and 2 active,
        // page 2 has index 1 in _activeTabs.
        const bool active = pair.content->GetNode().IsActive();
        pair.toggle->GetNode().SetActive(active);
        if (active) _activeTabs.push_back(pair);
    }
    _contentScrollView->Validate();
    SetPage(0);
    StartFlow(RunAutoScrollIAPListAsync(), token);
}

void IAPSuggestView::SetPage(int index) {
    if (index < 0 || size_t(index) >= _activeTabs.size()) return;
    const TabContentPair& pair = _activeTabs[size_t(index)];
    if (pair.toggle->IsOn() && pair.content) return;
    _currentActiveTabIndex = index;
    pair.toggle->SetIsOn(true);
}

void IAPSuggestView::OnScrollIndexChanged(int /*index*/) {
    const Quendel::SnapScrollItem* focused = _contentScrollView->FocusedItem();
    const auto found =
        std::ranges::find_if(_activeTabs, [&](const auto& pair) { return pair.content.Get() == focused; });
    // From -1, when no active tab matches, the next automatic step goes to page 0.
    _currentActiveTabIndex = found == _activeTabs.end() ? -1 : int(found - _activeTabs.begin());
}

Engine::Task<> IAPSuggestView::RunAutoScrollIAPListAsync() {
    while (true) {
        // A drag holds the countdown where it is.
        if (!_contentScrollView->IsDragging()) {
            _countdown -= Engine::Time::Delta();
            if (_countdown <= 0) {
                _countdown = COUNTDOWN_SECONDS;
                // With 3 active tabs, index 2 gives 3 and wraps to 0. With a single tab, 0 gives 1
                // and wraps to 0, where SetPage returns early because the toggle is already on.
                const int next = _currentActiveTabIndex + 1;
                SetPage(size_t(next) < _activeTabs.size() ? next : 0);
            }
        }
        co_await Engine::NextFrame();
    }
}

void IAPSuggestView::ReviveIAP(const std::vector<RewardConfig>& /*rewards*/) {
    // The director is told of the purchase first. Then onLevelContinued lets ContinuePanel
    // withdraw its ad claim and close; that handler does not announce the revive, so the event
    // raised last is the one that does.
    GameDirector::TriggerIAPContinue();
    onLevelContinued.Raise();
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::LevelContinued);
}

}  // namespace Game
