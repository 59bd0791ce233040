// Five stars over a line, and Send; the feedback popup has its text field, and then its thank-you.
#include "game/home/rating/popup_rating.h"
#include "game/kit/kit.h"

namespace Game {

using Engine::Node;

PopupRating& PopupRating::Build(Node& root) {
    auto& panel = root.Add<PopupRating>();
    const auto popup = Kit::Popup(panel, {.title = "Rate Us", .hue = Kit::Hue::Purple});
    Kit::Showcase(popup.card, "icons/rating_star", 220);
    Kit::Paragraph(popup.card, "Question", "Enjoying Parcel Pantry? Tell us how we are doing!", Kit::Type::kBody, 700);
    Node& stars = Kit::Row(popup.card, "Stars", {.gap = 8});
    // A star's place in m_btnStars is the index its tap passes to UpdateStars, so the stars must
    // be added in display order; the node named Star3 is index 2.
    for (int i = 0; i < 5; ++i) {
        const auto star =
            Kit::PictureButton(stars, "Star" + std::to_string(i + 1), "icons/rating_star_empty", {130, 130});
        // Each star carries both sprites because SetOn swaps them on the button's face; the face
        // begins empty and Init lights the first three.
        panel.m_btnStars.push_back({.btnSelect = star.button,
                                    .image = star.face,
                                    .starOn = Engine::Sprite::Find("icons/rating_star"),
                                    .starOff = Engine::Sprite::Find("icons/rating_star_empty")});
    }
    panel.m_btnSend = Kit::Button(popup.actions, "SendButton", "Send").button;
    return panel;
}

PopupFeedback& PopupFeedback::Build(Node& root) {
    auto& panel = root.Add<PopupFeedback>();
    const auto popup = Kit::Popup(panel, {.title = "Feedback", .hue = Kit::Hue::Blue});
    // The whole form, Send included, sits in one column so that PopupFeedback can hide it with a
    // single call.
    Node& feedback = Kit::Column(popup.card, "FeedbackBox", {.gap = Kit::Space::kGap});
    panel.m_feedbackBox = feedback;
    Kit::Paragraph(feedback, "Ask", "What could we do better?", Kit::Type::kBody, 700);
    panel.m_inputFeedback = Kit::TextField(feedback, "FeedbackField", "Type here", {760, 220});
    panel.m_btnSend = Kit::Button(feedback, "SendButton", "Send").button;

    // Hidden at first because form and thanks share the card; OnEnable sets the same arrangement
    // again at each opening.
    Node& thanks = Kit::Hidden(Kit::Column(popup.card, "ThankBox", {.gap = Kit::Space::kGap}));
    panel.m_thankBox = thanks;
    Kit::Showcase(thanks, "icons/mail", 200);
    Kit::Paragraph(thanks, "Thanks", "Thank you for your feedback!", Kit::Type::kBody, 700);
    // OK lives in the thank-you column, so it appears only after a non-empty text has been sent.
    panel.m_btnOk = Kit::Button(thanks, "OkButton", "OK").button;
    return panel;
}

}  // namespace Game
