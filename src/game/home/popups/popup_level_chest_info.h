// How far the player is from the next level chest.
#pragma once

#include "engine/ui/controls/button.h"
#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Quendel {
class ProgressBar;
}

namespace Game {

// Has no data of its own: each showing reads the reward model afresh through Refresh.
class PopupLevelChestInfo final : public AnimatedPanelController {
public:
    static PopupLevelChestInfo& Build(Engine::Node& root);

    void Refresh();

private:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;

    Engine::Ref<Engine::Button> m_btnContinue;
    // Names the level that opens the chest, or says that none is coming yet.
    Engine::Ref<Engine::Label> m_txtMessage;
    // Also the source of the progress logged in AfterShowing.
    Engine::Ref<Quendel::ProgressBar> m_progressBar;
};

}  // namespace Game
