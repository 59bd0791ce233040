/*
 * Builds the cheat button and the password dialog under the given root and stores them in the
 * manager's fields. The settings are copied once, so a manager keeps the values it was built with.
 * OnStart uses the buttons through these fields, so they must be filled before it runs.
 */
#include "game/kit/kit.h"
#include "game/shell/debug/debug_manager.h"
#include "game/shell/debug/debug_settings.h"
#include "game/shell/debug/hidden_trigger.h"
#include "game/shell/overlay_order.h"

namespace Game {

DebugManager& DebugManager::Build(Engine::Node& root) {
    Kit::MakeScreenCanvas(root, OverlayOrder::kCheats);
    auto& manager = root.Add<DebugManager>();
    const DebugSettings settings = DebugSettings::Load();
    manager._matchedPassword = settings.cheatPassword;
    manager._cheatTouchesCount = settings.cheatTouchesCount;
    manager._showCheatButton = AddHiddenTrigger(root, "CheatTrigger", 0.5f);

    // The dialog starts hidden. The manager shows and hides this outer node, which takes the card
    // and its controls along.
    Engine::Node& dialog = Kit::Hidden(Kit::Backdrop(root, "PasswordPanel", Kit::Palette::kDimmer)).GetNode();
    manager._passwordPanel = dialog;
    Engine::Node& card = Kit::Card(dialog, "Card", 820);
    Kit::Text(card, "Title", "Developer tools", Kit::Type::kLead);
    manager._passwordField = Kit::TextField(card, "PasswordField", "Password");
    manager._passwordField->SetMasked(true);
    Engine::Node& actions = Kit::Row(card, "Actions");
    const Engine::Vec2 size{340, 132};
    manager._closePasswordButton =
        Kit::Button<Quendel::JustButton>(actions, "ClosePasswordButton", "Close", {.hue = Kit::Hue::Red, .size = size});
    manager._okPasswordButton = Kit::Button<Quendel::JustButton>(actions, "OkPasswordButton", "OK", {.size = size});
    return manager;
}

}  // namespace Game
