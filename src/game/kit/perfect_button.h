// The game's standard button. It acts a moment after the tap, so that the press is seen, and ignores a second tap that
// follows at once. It does not act when, meanwhile, its panel has begun to close, another panel has opened over it, or
// something has taken the keyboard for itself (a purchase sheet or an ad over everything, a text field).
#pragma once

#include <cstdint>

#include "engine/task/task.h"
#include "engine/ui/controls/button.h"

namespace Game {

enum class ButtonSourceType : int32_t { Other, MainMenu };
enum class ButtonType : int32_t { Other, TapToPlay, BuyCoin };

class PerfectButton : public Engine::Button {
public:
    // These only describe the button.
    ButtonSourceType buttomSourceType = ButtonSourceType::Other;
    ButtonType buttonType = ButtonType::Other;

    // Both act at once.
    virtual void Click() { Trigger(); }
    void Trigger();
    // Acts after the delay; false, and nothing happens, unless the button is active.
    virtual bool Press();
    // A tap acts at once, for a button whose action must not wait: the close of an ad whose reward it earns, which
    // must not wait for the process to live on; the reward's ad claim, which stops a moving arrow where it was tapped.
    void SetActsAtOnce(bool value) { _actsAtOnce = value; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnEnable() override { _blockInput = false; }

private:
    Engine::Task<> ActAfterDelay();
    Engine::Task<> UnblockAfterDelay();

    // Whether the panel that holds the button was the top of its stack when the button was pressed.
    bool PanelOnTop() const;

    bool _blockInput = false;
    bool _actsAtOnce = false;
    bool _pressedOnTop = false;
    // Whether nothing held the keyboard for itself when the button was pressed.
    bool _pressedWithKeyboardFree = false;
};

}  // namespace Game
