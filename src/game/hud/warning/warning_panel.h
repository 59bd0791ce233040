// Asks a player who is about to abandon a level to confirm it: it shows, one by one, what they will lose, and wants a
// press of quit for each before the quit goes through. Resume cancels at any time; the opener decides what follows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Game {

class WarningElement;

class WarningPanel final : public AnimatedPanelController {
public:
    using Callback = std::function<void()>;

    static WarningPanel& Build(Engine::Node& root);

    // Call it right after the push. With no warning that applies, the quit runs at once, inside the call.
    void Init(std::string titleText, Callback onQuitCallback, Callback onResumeCallback);

    const std::vector<Engine::Ref<WarningElement>>& WarningElements() const { return _warningElements; }
    // Whether any warning applies. Openers ask first, and with none leave without the panel, which would otherwise
    // stand over its own quit while it comes in.
    bool HasWarningToShow() const;

private:
    using AnimatedPanelController::Init;
    void Init() override;
    void BeforeShowing() override;
    void BtnBack_Pressed() override;

    Engine::Task<> OpenAsync();
    Engine::Task<> AdvanceAsync();
    void OnQuitButtonClicked();
    void OnResumeButtonClicked();
    bool ExistsWarningLeftToShow();
    // The first element from `from` on that can show, or the number of elements when none can.
    size_t FindWarningToShow(size_t from) const;
    // Unlocks and runs the quit callback, which must not run twice for one opening.
    void Confirm();

    Engine::Ref<Engine::Label> _txtTitle;
    Engine::Ref<Engine::Button> _quitButton;
    Engine::Ref<Engine::Button> _resumeButton;
    std::vector<Engine::Ref<WarningElement>> _warningElements;
    Callback _OnQuitCallback;
    Callback _OnResumeCallback;
    size_t _currentWarningIndex = 0;
    bool _canAdvanceToNextWarning = false;
    Engine::Flow _opening;
};

}  // namespace Game
