// A quit confirmation that can be chained: each link shows what the level has brought so far, and the last one leaves
// the level. No road of the level's interface leads to it.
#pragma once

#include "framework/ui/panel_template.h"
#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

class QuitPanel final : public AnimatedPanelController {
public:
    static QuitPanel& Build(Engine::Node& root);

    // The last link leaves the level; the others open `next`.
    void Chain(Quendel::PanelTemplate<QuitPanel> next);

private:
    void Init() override;
    void BeforeShowing() override;
    void OnQuitButtonClicked();
    void OnResumeButtonClicked() { Back(); }

    bool _isPanelBeforeReturnHome = true;
    Quendel::PanelTemplate<QuitPanel> _nextQuitPanel;
    Engine::Ref<Engine::Label> _txtStarAmount;
    Engine::Ref<Engine::Label> _goldenItemAmount;
    Engine::Ref<Engine::Image> _starSprite;
    Engine::Ref<Engine::Image> _goldenItemSprite;
    Engine::Ref<Engine::Button> _quitButton;
    Engine::Ref<Engine::Button> _resumeButton;
};

}  // namespace Game
