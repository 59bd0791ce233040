// The strip of offers in the continue panel: swipeable pages, each with its tab, of the packs that the player may buy
// right now. It turns the page by itself every few seconds unless the player is dragging. Buying a fail offer revives
// the lost level.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/config/records/reward_config.h"

namespace Quendel {
class HorizontalSnapScrollView;
class JustToggle;
class SnapScrollItem;
}  // namespace Quendel

namespace Game {

class ShopItemBundle;

class IAPSuggestView final : public Engine::Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 5;

    struct TabContentPair {
        Engine::Ref<Quendel::JustToggle> toggle;
        Engine::Ref<Quendel::SnapScrollItem> content;
    };

    static IAPSuggestView& Build(Engine::Node& parent);

    // A fail offer has been bought.
    Engine::Event<> onLevelContinued;

    void SetPage(int index);
    void ReviveIAP(const std::vector<RewardConfig>& rewards);
    void ResetCountdount() { _countdown = COUNTDOWN_SECONDS; }
    void OnScrollIndexChanged(int index);

    int CurrentActiveTabIndex() const { return _currentActiveTabIndex; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Task<> ShowOffersAsync();
    Engine::Task<> RunAutoScrollIAPListAsync();
    void FocusToggleOfFocusedPage();

    Engine::Ref<Quendel::HorizontalSnapScrollView> _contentScrollView;
    Engine::Ref<Engine::Node> _offersParent;
    Engine::Ref<Engine::Node> _tabsParent;
    Engine::Ref<ShopItemBundle> _normalFailOffer;
    Engine::Ref<ShopItemBundle> _hardLevelFailOffer;
    Engine::Ref<ShopItemBundle> _normalKeepUpOffer;
    Engine::Ref<ShopItemBundle> _saleKeepUpOffer;
    std::vector<TabContentPair> _tabContents;
    std::vector<TabContentPair> _activeTabs;
    int _currentActiveTabIndex = 0;
    float _countdown = COUNTDOWN_SECONDS;
    Engine::CancelSource _autoScrollCancelToken;
    Engine::Flow _showing;
};

}  // namespace Game
