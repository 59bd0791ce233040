// Two plates, one above the other, high on the screen under the top bar: a notice is read before the board.
#include "game/kit/kit.h"
#include "game/shell/overlay_order.h"
#include "game/shell/storage/save_notice.h"

namespace Game {

namespace {

// Just under the top bar's buttons, over as little of the screen beneath as two lines need.
constexpr float kBelowTop = 150;
constexpr float kWidth = 900;
constexpr float kTextWidth = 700;

struct Notice {
    Engine::Node& node;
    // After the alert.
    Engine::Node& row;
};

// A toast's plate, hidden until it has something to say, with the alert in front.
Notice Plate(Engine::Node& parent, std::string name, float height) {
    Engine::Node& plate = Kit::Hidden(Kit::Box(parent, std::move(name), {kWidth, height}));
    Kit::Fill(Kit::Plate(plate, "Plate", "ui/toast"));
    Engine::Node& row = Kit::Fill(Kit::Row(plate, "Content", {.gap = Kit::Space::kGap}));
    Kit::Icon(row, "Alert", "icons/alert", 80);
    return {plate, row};
}

}  // namespace

void SaveNotice::BuildPlates() {
    Engine::Node& root = GetNode();
    Kit::MakeScreenCanvas(root, OverlayOrder::kSaveNotice);
    SaveNotice& notice = *this;
    Engine::Node& column = Kit::Dock(Kit::Column(Kit::SafeArea(root), "Notices", {.gap = Kit::Space::kTight}),
                                     Kit::At::kTop, {0, kBelowTop});

    const Notice unsaved = Plate(column, "Unsaved", 124);
    Engine::Node& unsavedTexts = Kit::Column(unsaved.row, "Texts", {.gap = 2});
    Kit::Text(unsavedTexts, "Title", "Progress cannot be saved", Kit::Type::Outlined(44), kTextWidth);
    notice._unsavedReason =
        Kit::Text(unsavedTexts, "Reason", "", Kit::Type::Plain(32, Engine::Color::White()), kTextWidth);
    notice._unsaved = unsaved.node;

    const Notice keptAside = Plate(column, "KeptAside", 180);
    notice._keptAsideText = Kit::TextBox(keptAside.row, "Message", "", Kit::Type::Plain(32, Engine::Color::White()),
                                         {kTextWidth - 120, 150}, Engine::TextAlign::Left);
    notice._closeKeptAside = Kit::CloseButton(keptAside.row, "CloseKeptAsideButton");
    notice._keptAside = keptAside.node;
    notice._closeKeptAside->onClick.Add(this, &SaveNotice::CloseKeptAside);
}

}  // namespace Game
