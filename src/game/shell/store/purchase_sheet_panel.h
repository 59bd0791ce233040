// The local store's buy-or-cancel sheet. It says plainly that no money is taken, and answers exactly once: buy, or
// cancel for every other way out (the cancel button, the cross, the back key, the dimmer). While it opens or closes,
// neither buy nor cancel is taken.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "framework/ui/panel_controller.h"

namespace Game {

class PurchaseSheetPanel final : public Quendel::PanelController {
public:
    using Answer = std::function<void(bool buy)>;

    static PurchaseSheetPanel& Build(Engine::Node& root);

    // Call before showing. An earlier question still open is cancelled.
    void Ask(const std::string& itemName, const std::string& price, Answer answer);

    void Back() override;

private:
    void OnBuy();
    void Reply(bool buy);

    Engine::Ref<Engine::Label> _itemText;
    Engine::Ref<Engine::Label> _priceText;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Answer _answer;
};

}  // namespace Game
