// The base of the game's popups: it pops in and shrinks away, and takes no taps while it closes.
#pragma once

#include <string>

#include "engine/animation/modal_transition.h"
#include "framework/ui/panel_controller.h"

namespace Game {

class AnimatedPanelController : public Quendel::PanelController {
public:
    virtual float Alpha() { return CanvasGroup().Alpha(); }
    virtual void SetAlpha(float alpha) { CanvasGroup().SetAlpha(alpha); }

    // Chooses among the panel's own transitions. Unless set, it is the template's name, taken at the first show.
    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

protected:
    void BeforeShowing() override;
    void BeforeHiding() override;
    void AfterHiding() override;
    Engine::Task<> IE_ShowFX() override { return EnterRoutine(true, true); }
    Engine::Task<> IE_HideFX() override { return ExitRoutine(false, true); }

    void SetIdentifer();
    // The first acts only for a push, the second only for a pop.
    Engine::Task<> EnterRoutine(bool push, bool playAnimation);
    Engine::Task<> ExitRoutine(bool push, bool playAnimation);

    bool _useNameAsIdentifier = true;
    Engine::ModalTransitions _animationContainer;

private:
    std::string _identifier;
};

}  // namespace Game
