// The end of a lost level: the broken heart of the life it cost, try again, and the close button for home.
#include "game/home/start/power_up_button.h"
#include "game/hud/lose/result_fail_panel.h"
#include "game/kit/kit.h"

namespace Game {

ResultFailPanel& ResultFailPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<ResultFailPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Level Failed", .hue = Kit::Hue::Red});
    const auto heart = Kit::Showcase(popup.card, "icons/life_broken", 300);
    Kit::Pin(Kit::Text(heart.node, "Amount", "-1", Kit::Type::kAmount, 220), Kit::At::kCenter, {170, -110});
    Kit::Paragraph(popup.card, "Description", "You lost a life. Give it another go!", Kit::Type::kBody);
    Engine::Node& powerUps = Kit::Row(popup.card, "PowerUps", {.gap = Kit::Space::kWide});
    panel._powerUpButtons = {PowerUpButton::Create(powerUps, IDs::PowerUp::p_Hammer),
                             PowerUpButton::Create(powerUps, IDs::PowerUp::p_Wand)};
    panel._tryAgainButton = Kit::Button(popup.actions, "TryAgainButton", "Try Again", {.icon = "icons/retry"});
    return panel;
}

}  // namespace Game
