// The level's heads-up display, and the root under which every popup of a level is stacked. It follows the director's
// events: it sets itself up for each level, and opens the popups and effect panels that they call for.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/panel_root.h"
#include "game/config/ids.h"
#include "game/level/game_action_type.h"

namespace Engine {
class Label;
}

namespace Game {

class AddBoxPanel;
class BoosterButton;
class BoosterPanel;
class BoosterUnlockAnimation;
class BoosterUnlockPanel;
class ComboDisplay;
class ContinuePanel;
class PausePanel;
class PopupSpecialOffer;
class RateUsPanel;
class ResultWinPanel;
class RewardPanel;
class ShopPanel;
struct ClaimRewardsEvent;

class MainScreen final : public Quendel::PanelRoot {
public:
    // Makes `root` a canvas over the view.
    static MainScreen& Build(Engine::Node& root);

    // The balance above the dimmer, which the director shows while something is on sale.
    Engine::Label& CoinViewText() const { return *_coinViewText; }
    // The top bar's own, under the dimmer.
    Engine::Node& CoinCounter() const { return *_coinCounter; }
    Game::ComboDisplay& ComboDisplay() const;
    // The row of booster buttons at the foot of the screen.
    Engine::Node& BoosterRow() const { return *_boosterRow; }
    void ToggleVisibility(bool isVisible);

    void OnAnyChildHide(Quendel::PanelController& panel) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& panelTypeFullName,
                                                                 const std::any& value) override;

    // main_screen_layout.cpp
    void BuildTopBar(Engine::Node& safeArea);
    void BuildBottomBar(Engine::Node& safeArea);
    Engine::Label& BuildCoinView();
    void SetUpPanels();

    void OnGameActionProceeded(GameActionType action);
    void SetUpLevelStarted();
    void UpdateLevelText();
    void CheckBoosterUnlock();
    void PresentBooster(IDs::Booster type);
    Engine::Task<> RunUnlockBoosterAnimationAsync(IDs::Booster type);

    void OnGameResultDisplayed(bool isWin);
    void OnResultWinAnimationFinish();

    void OnResourceUpdated(IDs::Currency type, int amount, bool isAdd);
    void OnRewardsClaimedEvent(const ClaimRewardsEvent& event);
    void UpdateCurrencyText();

    void OnBoosterTriggered(IDs::Booster type);
    void OnPowerUpTriggered(IDs::PowerUp type, int amount);
    Engine::Task<> ShowEffectPanel(std::string key, float delay);

    void OnAddBoxPopupRequested();
    void OnPauseButtonPressed();
    void OnBackKeyPressed();
    void OnRemoveADsButtonPressed();
    void BoosterButtonPressed(IDs::Booster type);

    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Label> _coinAmountText;
    Engine::Ref<Engine::Label> _coinViewText;
    Engine::Ref<Engine::Node> _coinCounter;
    Engine::Ref<Engine::Button> _pauseButton;
    std::vector<Engine::Ref<BoosterButton>> _boosterButtons;
    Engine::Ref<Engine::Node> _boosterRow;
    Engine::Ref<BoosterUnlockAnimation> _boosterUnlockAnimation;
    std::vector<Engine::Ref<Engine::Node>> _bannerSlots;
    Engine::Ref<Engine::Button> _bannerSlotRemoveButton;
    Engine::Ref<Game::ComboDisplay> _comboDisplay;

    Quendel::PanelTemplate<BoosterPanel> _trayBoosterPanel;
    Quendel::PanelTemplate<BoosterPanel> _magnetBoosterPanel;
    Quendel::PanelTemplate<BoosterPanel> _shoppingCartBoosterPanel;
    // Despite its name, this one sells the shuffle.
    Quendel::PanelTemplate<BoosterPanel> _magicWandBoosterPanel;
    Quendel::PanelTemplate<BoosterUnlockPanel> _boosterUnlockPanel;
    Quendel::PanelTemplate<AddBoxPanel> _addBoxPanel;
    Quendel::PanelTemplate<ResultWinPanel> _resultWinPanel;
    Quendel::PanelTemplate<RewardPanel> _rewardPanel;

    Quendel::PanelTemplate<PausePanel> _pausePanel;
    Quendel::PanelTemplate<ContinuePanel> _continuePanel;
    Quendel::PanelTemplate<RateUsPanel> _rateUsPanel;
    Quendel::PanelTemplate<ShopPanel> _shopPanel;

    Quendel::PanelTemplate<PopupSpecialOffer> _removeAdsPopup;
};

}  // namespace Game
