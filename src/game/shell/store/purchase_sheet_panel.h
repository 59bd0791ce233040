// The local store's buy-or-cancel sheet. It says plainly that no money is taken, and answers exactly once: buy, or
// cancel for every other way out (the cancel button, the cross, the back key, the dimmer). While it opens or closes,
// neither buy nor cancel is taken. While the store is still being reached it has no way out, says so after a moment
// (a store that asks at once shows no flash of it), and closes by itself when the store answers without asking.
#pragma once

#include <functional>
#include <string>

#include "engine/task/task.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_controller.h"

namespace Game {

class PurchaseSheetPanel final : public Quendel::PanelController {
public:
    using Answer = std::function<void(bool buy)>;

    static PurchaseSheetPanel& Build(Engine::Node& root);

    // Call before showing. An earlier question still open is cancelled.
    void Ask(const std::string& itemName, const std::string& price, Answer answer);
    // Call before showing, when the question is yet to come; a question still open stays.
    void Wait(const std::string& itemName, const std::string& price);
    // The store will not ask: a sheet still waiting closes, once it has finished opening.
    void EndWait();
    bool IsWaiting() const { return _waiting; }

    void Back() override;

private:
    void OnBuy();
    void Reply(bool buy);
    void SetWaiting(bool waiting);
    Engine::Task<> CloseWhenShown();
    Engine::Task<> SayWhenSlow();

    Engine::Ref<Engine::Label> _itemText;
    Engine::Ref<Engine::Label> _priceText;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::CanvasGroup> _choices;
    Engine::Ref<Engine::Label> _waitingText;
    Answer _answer;
    bool _waiting = false;
    Engine::Flow _closing;
    Engine::Flow _saying;
};

}  // namespace Game
