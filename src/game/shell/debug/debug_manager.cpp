/*
 * Sends a tap on the cheat button down one of two paths: it is counted towards the password
 * dialog, or, once the password is accepted, it opens the tools. The accepted password is kept for
 * the run, outside the component, so a manager built later starts unlocked. The tap count and the
 * attach flag belong to each manager.
 */
#include "game/shell/debug/debug_manager.h"

#include "engine/core/immortal.h"
#include "engine/core/strings.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "game/shell/debug/cheats.h"
#include "game/shell/debug/debug_behavior.h"

namespace Game {

std::string& DebugManager::CorrectEnteredPassword() {
    // Immortal is told apart by type alone, so a type of its own keeps this string separate from
    // other state.
    struct Accepted {
        std::string password;
    };
    return Engine::Immortal<Accepted>().password;
}

void DebugManager::AddDebugMethods() {
    if (!std::exchange(_hasAddedDebugMethods, true)) DebugBehavior::AttachAll(GetNode());
}

void DebugManager::OnStart() {
    _okPasswordButton->onClick.Add(this, &DebugManager::OnClickOkPassswordButton);
    _closePasswordButton->onClick.Add(this, &DebugManager::OnClickClosePasswordButton);
    _showCheatButton->onClick.Add(this, &DebugManager::OnClickShowCheatButton);
    // With no password nothing can open, so no player should stumble on the dialog either.
    _showCheatButton->GetNode().SetActive(!_matchedPassword.empty());
}

void DebugManager::OnUpdate() {
    if (CorrectEnteredPassword().empty()) return;
    if (Engine::Input::KeyWentDown(Engine::Key::Down)) Cheats::StepLevel(-1);
    if (Engine::Input::KeyWentDown(Engine::Key::Up)) Cheats::StepLevel(1);
}

void DebugManager::OnClickShowCheatButton() {
    if (!CorrectEnteredPassword().empty()) return OpenTools();
    // Counting from 0 with a setting of 5, the first five taps end here and the sixth shows the
    // dialog.
    if (--_currentCheatTouchesCount >= -_cheatTouchesCount) return;
    _currentCheatTouchesCount += _cheatTouchesCount;
    _passwordPanel->SetActive(true);
}

void DebugManager::OnClickOkPassswordButton() {
    const std::string typed = Engine::Strings::Trim(_passwordField->Text());
    // An empty entry is refused first, since it would equal an empty configured password. A wrong
    // one clears and closes the dialog.
    if (typed.empty() || typed != _matchedPassword) return OnClickClosePasswordButton();
    CorrectEnteredPassword() = typed;
    OpenTools();
}

void DebugManager::OnClickClosePasswordButton() {
    _passwordField->SetText({});
    _passwordPanel->SetActive(false);
}

void DebugManager::OpenTools() {
    // Also reached with the dialog already closed, where it changes nothing. The categories are
    // attached before the panel is shown.
    OnClickClosePasswordButton();
    AddDebugMethods();
    Engine::DebugTools::Show();
}

}  // namespace Game
