// Opened from the star chest's button while no star chest is ready: the stars collected toward the next one.
#pragma once

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Quendel {
class ProgressBar;
}

namespace Game {

class PopupStarChestInfo final : public AnimatedPanelController {
public:
    static PopupStarChestInfo& Build(Engine::Node& root);

    void Refresh();

protected:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;

private:
    Engine::Ref<Engine::Button> m_btnContinue;
    Engine::Ref<Engine::Label> m_txtMessage;
    Engine::Ref<Quendel::ProgressBar> m_progressBar;
};

}  // namespace Game
