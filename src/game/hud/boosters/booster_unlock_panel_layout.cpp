/*
 * Builds the unlock popup with one hidden column per booster, of which SetBoosterType later shows
 * the one that matches.
 */
#include "game/hud/boosters/booster_facts.h"
#include "game/hud/boosters/booster_unlock_panel.h"
#include "game/kit/kit.h"

namespace Game {

BoosterUnlockPanel& BoosterUnlockPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<BoosterUnlockPanel>();
    // With no close button, the popup offers Claim as its way out.
    const auto popup = Kit::Popup(panel, {.title = "New Booster!", .hue = Kit::Hue::Purple, .closeButton = false});
    // A booster left out of kInUnlockOrder gets no column, and its popup would show an empty card.
    for (const IDs::Booster type : BoosterFacts::kInUnlockOrder) {
        const std::string name = BoosterFacts::BoosterName(type);
        Engine::Node& group = Kit::Hidden(Kit::Column(popup.card, name, {.gap = Kit::Space::kTight}));
        Kit::Showcase(group, BoosterFacts::Icon(type));
        Kit::Text(group, "Name", name, Kit::Type::Outlined(84, Kit::Palette::kGold));
        Kit::Paragraph(group, "Description", BoosterFacts::Description(type), Kit::Type::kBody, 620);
        panel._boosterGroups.push_back({type, group});
    }
    panel._claimButton = Kit::Button(popup.actions, "ClaimButton", "Claim");
    return panel;
}

}  // namespace Game
