// Asks for one to five stars. Four or five lead to the game's store page; fewer open the feedback popup.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/panel_template.h"

namespace Engine {
class Image;
}

namespace Game {

class PopupFeedback;

class PopupRating final : public Quendel::PanelController {
public:
    struct Star {
        Engine::Ref<Engine::Button> btnSelect;
        Engine::Ref<Engine::Image> image;
        Engine::Sprite starOn;
        Engine::Sprite starOff;

        bool IsOn() const;
        void SetOn(bool on) const;
    };

    static PopupRating& Build(Engine::Node& root);

    void UpdateStars(int selectedIndex);
    void Init(bool /*isAutoShowed*/) {}
    int SelectedStars() const { return m_star; }

    void Back() override { PanelController::Back(); }

private:
    void Init() override;
    void BtnSend_Pressed();

    std::vector<Star> m_btnStars;
    Engine::Ref<Engine::Button> m_btnSend;
    Quendel::PanelTemplate<PopupFeedback> m_popupFeedback;
    int m_star = 0;
};

// A text field for what the player would like better, then a thank-you. The text goes nowhere.
class PopupFeedback final : public Quendel::PanelController {
public:
    static PopupFeedback& Build(Engine::Node& root);

    void BtnSend_Pressed();
    void InputFeedback_Changed(const std::string& /*text*/) {}

private:
    void Init() override;
    void OnEnable() override;

    Engine::Ref<Engine::Node> m_feedbackBox;
    Engine::Ref<Engine::Button> m_btnSend;
    Engine::Ref<Engine::TextField> m_inputFeedback;
    Engine::Ref<Engine::Node> m_thankBox;
    Engine::Ref<Engine::Button> m_btnOk;
};

}  // namespace Game
