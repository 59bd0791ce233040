// Guards the tools panel: a hidden button, tapped often enough, asks for a password. Once that is given, the button
// opens the panel and the Up and Down keys change the level.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
class TextField;
}  // namespace Engine

namespace Game {

class DebugManager final : public Engine::Component {
public:
    static DebugManager& Build(Engine::Node& root);

    // Empty until the password has been accepted in this run.
    static std::string& CorrectEnteredPassword();

    // Only the first call does anything.
    void AddDebugMethods();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnClickShowCheatButton();
    void OnClickOkPassswordButton();
    void OnClickClosePasswordButton();
    void OpenTools();

    Engine::Ref<Engine::Button> _showCheatButton;
    Engine::Ref<Engine::Node> _passwordPanel;
    Engine::Ref<Engine::TextField> _passwordField;
    Engine::Ref<Engine::Button> _okPasswordButton;
    Engine::Ref<Engine::Button> _closePasswordButton;
    std::string _matchedPassword;
    int _cheatTouchesCount = 0;
    // Counts down from 0.
    int _currentCheatTouchesCount = 0;
    bool _hasAddedDebugMethods = false;
};

}  // namespace Game
