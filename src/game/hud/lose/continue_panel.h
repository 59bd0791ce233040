// Shown when a level is lost: it offers to play on for coins, for free the first time, for a rewarded ad, or through
// a fail offer that is bought in its strip of offers. Giving up asks for confirmation, then ends the level; it is
// refused while the revive's ad, once asked for, may still pay.
#pragma once

#include <vector>

#include "framework/ui/panel_template.h"
#include "game/kit/buy_with_coin_panel.h"
#include "game/level/game_action_type.h"

namespace Game {

class IAPSuggestView;
class ResultFailPanel;
class WarningPanel;

class ContinuePanel final : public BuyWithCoinPanel {
public:
    static ContinuePanel& Build(Engine::Node& root);

private:
    struct ContentGroup {
        ContinueType type;
        Engine::Ref<Engine::Node> node;
    };

    void Init() override;
    void BeforeShowing() override;
    void BeforeHiding() override;
    void BtnBack_Pressed() override;
    int BuyPriceConfig() const override;
    void OnBuyWithCoinButtonClicked() override;
    void OnWatchAdButtonClicked() override;

    void OnFreeButtonClicked();
    void ContinueOnAutoPlay();
    void OnContinueThroughIAP();
    // Closes the panel, then asks the director to revive the level.
    void CloseAndContinue();

    ContinueType _continueType{};
    std::vector<ContentGroup> _contentGroup;
    Engine::Ref<Engine::Node> _buyGroup;
    Engine::Ref<Engine::Node> _freeGroup;
    Engine::Ref<Engine::Button> _freeButton;
    Engine::Ref<IAPSuggestView> _iAPSuggestView;
    Quendel::PanelTemplate<WarningPanel> _warningPanel;
    Quendel::PanelTemplate<ResultFailPanel> _resultFailPanel;
    bool _hasInvoked = false;
    bool _isListeningToView = false;
    Engine::Flow _autoPlayContinue;
};

}  // namespace Game
