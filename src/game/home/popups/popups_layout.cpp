// The message box, the introduction of an event and the level chest's progress.
#include "engine/scene/prefab.h"
#include "game/home/popups/popup_introduction.h"
#include "game/home/popups/popup_level_chest_info.h"
#include "game/home/popups/popup_message.h"
#include "game/kit/even_text_size.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// Both the size the captions are built with and the one given to EvenTextSize; keep them the same.
constexpr float kCaptionSize = 34;

// Shared by Build and Variant, so a change here reaches every introduction. The prize row and its
// sentence are built in either case and merely switched off without `showPrize`, which lets Reveal
// write to them regardless.
void BuildIntroduction(PopupIntroduction& panel, std::string_view title,
                       const std::vector<PopupIntroduction::Page>& pages, bool showPrize) {
    const auto popup = Kit::Popup(panel, {.title = title, .hue = Kit::Hue::Orange});
    Node& prize = Kit::Row(popup.card, "GrandPrize", {.gap = Kit::Space::kTight});
    Kit::Icon(prize, "Coin", "icons/coin", 100);
    panel.m_txtGrandPrize = Kit::Text(prize, "Value", "", Kit::Type::kAmount, 460);
    panel.m_txtWinYourShare = Kit::Paragraph(popup.card, "WinYourShare", "", Kit::Type::kBody, 760);
    // Reveal puts a gradient tag around the number, which would otherwise be read out as plain
    // text.
    panel.m_txtWinYourShare->SetRichText(true);
    prize.SetActive(showPrize);
    panel.m_txtWinYourShare->GetNode().SetActive(showPrize);

    Node& row = Kit::Row(popup.card, "Pages", {.gap = Kit::Space::kGap});
    std::vector<Engine::Ref<Engine::Label>> captions;
    for (const auto& page : pages) {
        Node& cell = Kit::Plate(row, "Page", "ui/cell", {250, 330}).GetNode();
        Kit::Pin(Kit::Icon(cell, "Picture", page.picture, 150), At::kTop, {0, -100});
        captions.emplace_back(
            Kit::Pin(Kit::TextBox(cell, "Caption", page.caption, Kit::Type::Plain(kCaptionSize), {220, 130}),
                     At::kBottom, {0, 80}));
        // The order of this list is the order in which Reveal brings the pages in.
        panel.m_introductions.push_back(cell);
    }
    // Added after the loop, since it takes over the whole list of captions.
    row.Add<Kit::EvenTextSize>(std::move(captions), kCaptionSize);
    // The only button doubles as the panel's back button, so it needs no handler of its own here.
    panel.btnBack = Kit::Button(popup.actions, "OkButton", "Got it!").button;
}

}  // namespace

// The prize is shown because Reveal takes its number from the Lava Quest rewards, the very event
// these pages describe.
PopupIntroduction& PopupIntroduction::Build(Node& root) {
    auto& panel = root.Add<PopupIntroduction>();
    BuildIntroduction(panel, "Lava Quest",
                      {{"lava/stone", "Win levels in a row to hop from stone to stone"},
                       {"lava/pool", "A lost level sends you into the lava"},
                       {"lava/treasure", "Reach the island and share the prize"}},
                      true);
    return panel;
}

// The key alone decides: a second call with a known key returns the prefab already registered and
// ignores its title, pages and `showPrize`. Different contents need a different key.
Engine::Prefab PopupIntroduction::Variant(const std::string& key, std::string title, std::vector<Page> pages,
                                          bool showPrize) {
    if (const Engine::Prefab known = Engine::Prefab::Find(key)) return known;
    // The builder owns its title and list of pages, as it may run long after this call. A Page
    // holds bare pointers, though, so its picture and caption must outlive the prefab; string
    // literals do.
    return Engine::Prefab::Register(key, [title = std::move(title), pages = std::move(pages), showPrize](Node& root) {
        BuildIntroduction(root.Add<PopupIntroduction>(), title, pages, showPrize);
    });
}

PopupMessage& PopupMessage::Build(Node& root) {
    auto& panel = root.Add<PopupMessage>();
    const auto popup = Kit::Popup(panel, {.title = "Message", .hue = Kit::Hue::Blue});
    // The node InitMessage resizes when a message brings its own size.
    panel.m_mainRect = popup.node;
    panel.m_txtTitle = popup.title;
    // Starts empty, and a message with empty content leaves it as it is.
    panel.m_txtContent = Kit::Paragraph(popup.card, "Content", "", Kit::Type::kBody, 760);
    Node& answers = Kit::Row(popup.actions, "Answers", {.gap = Kit::Space::kGap});
    const auto no = Kit::Button<Quendel::SimpleRichTextButton>(answers, "NoButton", "No",
                                                               {.hue = Kit::Hue::Red, .size = {360, 150}});
    // InitMessage writes the answer's text through the button's Label() and skips the text when
    // that is null, so the button has to be told which label is its own.
    no.button.label = no.label;
    panel.m_btnNo = no.button;
    const auto yes = Kit::Button<Quendel::SimpleRichTextButton>(answers, "YesButton", "Yes", {.size = {360, 150}});
    yes.button.label = yes.label;
    panel.m_btnYes = yes.button;
    return panel;
}

// The text and the bar get their contents from Refresh, so nothing here depends on the player's
// progress.
PopupLevelChestInfo& PopupLevelChestInfo::Build(Node& root) {
    auto& panel = root.Add<PopupLevelChestInfo>();
    const auto popup = Kit::Popup(panel, {.title = "Level Chest", .hue = Kit::Hue::Purple});
    Kit::Showcase(popup.card, "icons/chest_level", 300);
    panel.m_txtMessage = Kit::Paragraph(popup.card, "Message", "", Kit::Type::kBody, 720);
    panel.m_progressBar = Kit::ProgressBar(popup.card, "Progress", {.hue = Kit::Hue::Green, .size = {680, 72}});
    // Kept in its own member instead of `btnBack`; Init connects it to the back handler.
    panel.m_btnContinue = Kit::Button(popup.actions, "ContinueButton", "Continue").button;
    return panel;
}

}  // namespace Game
