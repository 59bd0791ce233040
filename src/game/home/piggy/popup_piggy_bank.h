// The piggy bank: won levels fill it with coins, and from 1000 of them it can be broken open for a purchase, which
// pours them into the player's coins.
#pragma once

#include "engine/ui/controls/button.h"
#include "game/config/constants.h"
#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Quendel {
class ProgressBar;
}

namespace Game {

class PopupPiggyBank final : public AnimatedPanelController {
public:
    struct Coin {
        // The mark's highlight.
        Engine::Ref<Engine::Node> effect;
        Engine::Ref<Engine::Label> txtValue;
    };

    // Where the bank may be bought, and where the reward model stops filling it.
    static constexpr int kFirstMark = Constants::PIGGY_BANK_MIN;
    static constexpr int kFull = Constants::PIGGY_BANK_MAX;

    static PopupPiggyBank& Build(Engine::Node& root);

    static constexpr const char* PackId() { return Constants::IAP_PIGGY_BANK; }
    static constexpr const char* PackIdOrigin() { return Constants::IAP_PIGGY_BANK_ORIGIN; }

    void Refresh();
    void BtnPurchase_Pressed();
    void BtnContinue_Pressed() { Back(); }

private:
    void Init() override;
    void BeforeShowing() override;
    Engine::Task<> ShowBackButtonLater();

    Engine::Ref<Engine::Button> m_btnContinue;
    Engine::Ref<Engine::Button> m_btnPurchase;
    Engine::Ref<Engine::Label> m_txtPrice;
    Engine::Ref<Engine::Label> m_txtOriginalPrice;
    Engine::Ref<Quendel::ProgressBar> m_progressBar;
    Coin m_coin1;
    Coin m_coin2;
    Engine::Ref<Engine::Label> m_txtValue;
    // The coloured piggy over its shadow, filled from the bottom as the bank fills.
    Engine::Ref<Engine::Image> _piggyFill;
    // The purchase with its former price above it; it takes no room while the bank cannot be bought.
    Engine::Ref<Engine::Node> _purchaseGroup;
    Engine::CancelSource _backButtonDelay;
};

}  // namespace Game
