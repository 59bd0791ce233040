// A message box with a title, a text and up to two answers. The chosen answer runs once the box has hidden.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/text/text_style.h"
#include "framework/ui/buttons/simple_rich_text_button.h"
#include "framework/ui/panel_controller.h"

namespace Engine {
class Label;
}

namespace Game {

class PopupMessage final : public Quendel::PanelController {
public:
    enum class Choice : int32_t { Ignore = 0, Yes = 1, No = 2 };

    struct Message {
        // Empty keeps what the label reads.
        std::string title;
        std::string content;
        // An answer without its callback has no button.
        std::function<void()> yesAction;
        std::function<void()> noAction;
        // Empty gives "Yes" and "No".
        std::string yesText;
        std::string noText;
        // (0, 0) keeps the box's size.
        Engine::Vec2 popupSize{0, 0};
        // Shows the back button and lets back close the box.
        bool canIgnore = false;
        // Keeps the box open until an answer is chosen.
        bool lockTillAction = false;
        Engine::TextAlign contentAlignment = Engine::TextAlign::Center;
    };

    static PopupMessage& Build(Engine::Node& root);

    void InitMessage(Message pMessage);
    void OnBtnYes_Pressed();
    void OnBtnNo_Pressed();
    void Back() override;

    Choice CurrentChoice() const { return m_currentChoice; }
    const Message& CurrentMessage() const { return m_message; }

private:
    void OnEnable() override;
    void AfterHiding() override;
    void Close(Choice choice);

    Engine::Ref<Engine::Node> m_mainRect;
    Engine::Ref<Engine::Label> m_txtTitle;
    Engine::Ref<Engine::Label> m_txtContent;
    Engine::Ref<Quendel::SimpleRichTextButton> m_btnYes;
    Engine::Ref<Quendel::SimpleRichTextButton> m_btnNo;
    Engine::Vec2 m_minSize{600, 400};
    Choice m_currentChoice = Choice::Ignore;
    Message m_message;
    bool _hasMessage = false;
};

}  // namespace Game
