/*
 * Lays out the star chest popup as a card with a picture, a message and a progress row, with a
 * Continue button among the actions.
 */
#include "game/home/chests/popup_star_chest_info.h"
#include "game/kit/kit.h"

namespace Game {

PopupStarChestInfo& PopupStarChestInfo::Build(Engine::Node& root) {
    auto& panel = root.Add<PopupStarChestInfo>();
    const auto popup = Kit::Popup(panel, {.title = "Star Chest", .hue = Kit::Hue::Orange});
    Kit::Showcase(popup.card, "icons/chest_star", 300);
    panel.m_txtMessage =
        Kit::Paragraph(popup.card, "Message", "Collect stars to open the chest!", Kit::Type::kBody, 760);
    Engine::Node& progress = Kit::Row(popup.card, "Progress", {.gap = Kit::Space::kTight});
    Kit::Icon(progress, "Star", "icons/star", 96);
    // The bar gets its look here but no numbers; Refresh supplies the goal and the star count.
    panel.m_progressBar = Kit::ProgressBar(progress, "Bar", {.hue = Kit::Hue::Yellow, .size = {600, 72}});
    panel.m_btnContinue = Kit::Button(popup.actions, "ContinueButton", "Continue", {.size = {520, 156}});
    return panel;
}

}  // namespace Game
