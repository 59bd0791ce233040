// The rating: five stars to tap and a submit button, then a thank-you with an OK.
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "game/hud/rate/rate_us_panel.h"
#include "game/kit/kit.h"

namespace Game {

// Builds the question and the thanks in the same card, with the thanks hidden. The panel later
// swaps the two by switching their nodes on and off.
RateUsPanel& RateUsPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<RateUsPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Rate Us", .hue = Kit::Hue::Purple});

    Engine::Node& before = Kit::Column(popup.card, "BeforeSubmit", {.gap = Kit::Space::kWide});
    panel._beforeSubmitPanel = before;
    Kit::Paragraph(before, "Question", "Enjoying the game?\nTell us how much!", Kit::Type::kLead, 720);
    Engine::Node& stars = Kit::Row(before, "Stars", {.gap = Kit::Space::kTight});
    // Counts rise with the index, so index 0 holds one star and index 4 holds five. LightStars
    // depends on this order when it lights everything up to the tapped star.
    for (int count = 1; count <= 5; ++count) {
        const auto star =
            Kit::PictureButton(stars, Engine::Format("Star{0}", count), "icons/rating_star_empty", {130, 130});
        // The lit picture lies over the empty star as a child of its face, so switching it off
        // uncovers the empty one and leaves the button in place.
        Engine::Image& lit = Kit::Fill(Kit::Icon(star.face.GetNode(), "Lit", "icons/rating_star", 130));
        panel.starGroups.push_back({count, lit.GetNode(), star});
    }
    panel._submitButton = Kit::Button(before, "SubmitButton", "Submit");

    Engine::Node& after = Kit::Hidden(Kit::Column(popup.card, "AfterSubmit", {.gap = Kit::Space::kWide}));
    panel._afterSubmitPanel = after;
    Kit::Showcase(after, "icons/rating_star", 240);
    Kit::Paragraph(after, "Thanks", "Thank you for your rating!", Kit::Type::kLead, 720);
    panel._okButton = Kit::Button(after, "OkButton", "OK");
    return panel;
}

}  // namespace Game
