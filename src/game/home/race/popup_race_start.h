// Invites the player into the weekly race: the goal of the next round, or the place won in the round just closed,
// with the time left in the race week and a Join button.
#pragma once

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Quendel {
class JustButton;
}

namespace Game {

class PopupRaceStart final : public AnimatedPanelController {
public:
    static PopupRaceStart& Build(Engine::Node& root);

    void UpdateMessage();

protected:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;

private:
    void OnEnable() override;
    void OnFocus(bool focused) override;
    void OnJoin();
    Engine::Task<> IE_Timer();

    Engine::Ref<Engine::Label> m_txtDuration;
    Engine::Ref<Quendel::JustButton> m_btnJoin;
    Engine::Ref<Engine::Label> m_txtMessage;
    // Until the race week ends.
    int m_duration = 0;
};

// The text that announces the next round; also the race's own message before the first round.
std::string RaceGoalMessage(int goal);

}  // namespace Game
