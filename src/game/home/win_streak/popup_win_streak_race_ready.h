// Shown once when a new win-streak race starts: the player pops in, then the opponents gather one by one while the
// count runs up to all hundred.
#pragma once

#include <vector>

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Game {

class AvatarView;

class PopupWinStreakRaceReady final : public AnimatedPanelController {
public:
    static PopupWinStreakRaceReady& Build(Engine::Node& root);

protected:
    void AfterShowing() override;
    Engine::Task<> IE_ShowFX() override;

private:
    Engine::Ref<Engine::Label> m_txtPlayersCount;
    std::vector<Engine::Ref<AvatarView>> m_playerAvatars;
    Engine::Ref<Engine::Label> m_txtGrandPrize;
};

}  // namespace Game
