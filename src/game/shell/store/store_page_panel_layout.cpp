// The store page's screen: a title, a message, the store's link or five stars with submit or later for a review, an OK
// for the notice, and a line that nothing is sent.
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/kit/kit.h"
#include "game/shell/store/store_page_panel.h"

namespace Game {

namespace {

// Sets how many times Build's loop runs; ShowReview and LightStars go by the vectors filled there,
// so this number alone decides the highest rating.
constexpr int kStarCount = 5;
constexpr float kStarSize = 130;
constexpr float kTextWidth = 700;

}  // namespace

StorePagePanel& StorePagePanel::Build(Engine::Node& root) {
    auto& panel = root.Add<StorePagePanel>();
    const auto popup = Kit::Popup(panel, {.title = "Rate this game", .hue = Kit::Hue::Green});
    // Kept because ShowReview swaps the title between the review and the notice.
    panel._title = popup.title;
    Kit::Showcase(popup.card, "icons/shop", 200);
    panel._message = Kit::Paragraph(popup.card, "Message", "", Kit::Type::kLead, kTextWidth);
    panel._link = Kit::Text(popup.card, "Link", "", Kit::Type::kNote, kTextWidth);

    Engine::Node& stars = Kit::Row(popup.card, "Stars", {.gap = Kit::Space::kTight});
    panel._starRow = stars;
    // Counts from 1 for the names, while both vectors count from 0: Star3 lands at index 2, and a
    // tap on it calls LightStars(3), which lights indexes 0 to 2.
    for (int count = 1; count <= kStarCount; ++count) {
        const auto star = Kit::PictureButton(stars, Engine::Format("Star{0}", count), "icons/rating_star_empty",
                                             {kStarSize, kStarSize});
        // Lies over the empty star, which shows again whenever LightStars turns this node off.
        Engine::Image& lit = Kit::Fill(Kit::Icon(star.face.GetNode(), "Lit", "icons/rating_star", kStarSize));
        panel._litStars.push_back(lit.GetNode());
        panel._starButtons.push_back(Engine::Ref<Engine::Button>(star));
    }
    Kit::Paragraph(Kit::Well(popup.card, "Notice"), "Notice", "Simulated store: nothing is sent.", Kit::Type::kBody,
                   620);

    Engine::Node& choices = Kit::Row(popup.actions, "Choices");
    panel._reviewChoices = choices;
    panel._laterButton = Kit::Button(choices, "LaterButton", "Not now", {.hue = Kit::Hue::Red});
    panel._submitButton = Kit::Button(choices, "SubmitButton", "Submit");
    // Outside the choices row, because ShowReview shows either that row or this button.
    panel._okButton = Kit::Button(popup.actions, "OkButton", "OK");
    // Connect dereferences the buttons and loops over the stars, so all of them must be assigned
    // by now.
    panel.Connect();
    return panel;
}

}  // namespace Game
