// Two plates, one above the other, at the top of the screen over the top bar, as a phone's own notices come: a notice
// is read before the board, and the popups' titles and the box row lie below. The plate that says progress cannot be
// saved stays there only for a few seconds at a time (a tap folds it at once); the badge that it folds into stands
// where each screen leaves room, clear of its bars, its buttons and the popups over it.
#include "engine/scene/scene.h"
#include "game/kit/kit.h"
#include "game/shell/overlay_order.h"
#include "game/shell/scene_names.h"
#include "game/shell/storage/save_notice.h"

namespace Game {

namespace {

// Over the top bar, and clear of the highest popup's title.
constexpr float kFromTop = 16;
constexpr float kWidth = 900;
constexpr float kTextWidth = 700;
constexpr float kBadgeSize = 100;

// At home, in the sky left of the star chest's bar, under the avatar and above the column of features, and left of the
// widest popup (the right side has the popups' close buttons). In a level (and while one loads), in the top bar's gap
// between the level's plate and the pause button, above the popups' titles and close buttons.
constexpr Engine::Vec2 kHomeBadgeMargin{20, 208};
constexpr Engine::Vec2 kLevelBadgeOffset{-265, -88};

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
                                     Kit::At::kTop, {0, kFromTop});

    const Notice unsaved = Plate(column, "Unsaved", 124);
    Engine::Node& unsavedTexts = Kit::Column(unsaved.row, "Texts", {.gap = 2});
    Kit::Text(unsavedTexts, "Title", "Progress cannot be saved", Kit::Type::Outlined(44), kTextWidth);
    notice._unsavedReason =
        Kit::Text(unsavedTexts, "Reason", "", Kit::Type::Plain(32, Engine::Color::White()), kTextWidth);
    notice._unsaved = unsaved.node;
    Kit::MakeTappable(unsaved.node).onClick.Add(this, &SaveNotice::FoldUnsaved);

    const Notice keptAside = Plate(column, "KeptAside", 180);
    notice._keptAsideText = Kit::TextBox(keptAside.row, "Message", "", Kit::Type::Plain(32, Engine::Color::White()),
                                         {kTextWidth - 120, 150}, Engine::TextAlign::Left);
    notice._closeKeptAside = Kit::CloseButton(keptAside.row, "CloseKeptAsideButton");
    notice._keptAside = keptAside.node;
    notice._closeKeptAside->onClick.Add(this, &SaveNotice::CloseKeptAside);

    auto badge = Kit::PictureButton(Kit::SafeArea(root, "BadgeArea"), "SaveNoticeBadge", "icons/alert",
                                    {kBadgeSize, kBadgeSize});
    notice._badge = Kit::Hidden(badge.node);
    notice._badgeButton = badge;
    notice._badgeButton->onClick.Add(this, &SaveNotice::OpenUnsaved);
}

void SaveNotice::PlaceBadge() {
    if (Engine::Scenes::Active().Name() == SceneNames::kHome) {
        Kit::Dock(*_badge, Kit::At::kTopLeft, kHomeBadgeMargin);
    } else {
        Kit::Pin(*_badge, Kit::At::kTopRight, kLevelBadgeOffset);
    }
}

}  // namespace Game
