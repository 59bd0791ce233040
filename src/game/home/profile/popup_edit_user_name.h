// Asks for a user name, at least three characters long, before the player first joins a race.
#pragma once

#include <string>

#include "game/kit/animated_panel_controller.h"

namespace Engine {
class Label;
class TextField;
}  // namespace Engine

namespace Quendel {
class JustButton;
}

namespace Game {

class PopupEditUserName final : public AnimatedPanelController {
public:
    static PopupEditUserName& Build(Engine::Node& root);

    static constexpr int MIN_LENGTH = 3;

    void BtnOk_Pressed();
    const std::string& UserName() const { return m_userName; }

protected:
    void Init() override;
    void OnEnable() override;

private:
    void OnTextChanged(const std::string& text);

    Engine::Ref<Quendel::JustButton> m_btnOk;
    Engine::Ref<Engine::TextField> m_inputName;
    Engine::Ref<Engine::Label> m_txtError;
    std::string m_userName;
};

}  // namespace Game
