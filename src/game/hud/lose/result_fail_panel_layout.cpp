// The end of a lost level: the broken heart of the life it cost (or the unlimited one that spared it), try again, and
// the close button for home.
#include "game/home/start/power_up_button.h"
#include "game/hud/lose/result_fail_panel.h"
#include "game/kit/kit.h"

namespace Game {

ResultFailPanel& ResultFailPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<ResultFailPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Level Failed", .hue = Kit::Hue::Red});
    const auto heart = Kit::Showcase(popup.card, "icons/life_broken", 300);
    panel._heart = heart.icon;
    panel._lifeTaken =
        Kit::Pin(Kit::Text(heart.node, "Amount", "-1", Kit::Type::kAmount, 220), Kit::At::kCenter, {170, -110})
            .GetNode();
    panel._description = Kit::Paragraph(popup.card, "Description", "", Kit::Type::kBody);
    Engine::Node& powerUps = Kit::Row(popup.card, "PowerUps", {.gap = Kit::Space::kWide});
    panel._powerUpButtons = {PowerUpButton::Create(powerUps, IDs::PowerUp::p_Hammer),
                             PowerUpButton::Create(powerUps, IDs::PowerUp::p_Wand)};
    panel._tryAgainButton = Kit::Button(popup.actions, "TryAgainButton", "Try Again", {.icon = "icons/retry"});
    return panel;
}

}  // namespace Game
