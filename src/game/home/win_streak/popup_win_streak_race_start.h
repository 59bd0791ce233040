// Invites the player into the win-streak race with the grand prize and the time left in the day's window, or, after
// a race, says how long until the next one opens.
#pragma once

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
}

namespace Quendel {
class JustButton;
}

namespace Game {

class PopupWinStreakRaceStart final : public AnimatedPanelController {
public:
    static PopupWinStreakRaceStart& Build(Engine::Node& root);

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

    Engine::Ref<Engine::Label> m_txtGrandPrize;
    Engine::Ref<Engine::Node> m_ready;
    Engine::Ref<Engine::Label> m_txtEndTime;
    Engine::Ref<Quendel::JustButton> m_btnJoin;
    Engine::Ref<Engine::Node> m_wait;
    Engine::Ref<Engine::Label> m_txtNewRoundTime;
    Engine::Ref<Engine::Label> m_txtNewRoundMessage;
    Engine::Ref<Quendel::JustButton> m_btnOk;

    // Until the day's window ends.
    int m_duration = 0;
};

}  // namespace Game
