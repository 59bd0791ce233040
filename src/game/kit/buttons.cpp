/*
 * Builds a button in two steps. The face builders make a node with a touch area, a face image
 * stretched over it and a row on the face for icon, caption and price. Dress then ties the
 * finished face to the button component and adds the look that reacts to its state, so it has to
 * come last: it copies the label that the builder made.
 */
#include "game/kit/buttons.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "game/kit/arrange.h"
#include "game/kit/labels.h"
#include "game/kit/shrink_to_fit.h"

namespace Game::Kit {

using namespace Engine;

namespace {

constexpr float kWideButton = 700;
// Below this height the small piece is used.
constexpr float kLargeButton = 124;
// The rest are shares of a button's height. The lip pushes the middle of the face up.
constexpr float kLetters = 0.46f;
constexpr float kIcon = 0.6f;
constexpr float kLift = 0.07f;
constexpr float kSideMargin = 0.2f;

// Sinks and darkens a pressed button, and drains a disabled one of colour.
class ButtonLook final : public CanvasElement {
public:
    // Sinking is left out for a JustButton, which gets the face itself in Dress; the tint and the
    // grey apply to both kinds.
    ButtonLook(Engine::Button& button, Image& face, bool sinks) : _button(button), _face(face) {
        if (sinks) button.onStateChanged.Add(this, &ButtonLook::Sink);
    }

    void Tone(Paint& paint) const override {
        constexpr Color kPressedTint{0.88f, 0.88f, 0.92f};
        if (!_button || !_face) return;
        if (_button->State() == SelectableState::Pressed) paint.tint = paint.tint * kPressedTint;
        // A face that was turned grey by other means counts as disabled here, even if it is only
        // partly grey.
        if (!_button->IsInteractable() || _face->Grey() > 0) paint.grey = 1;
    }

private:
    void Sink(SelectableState state) {
        Node& face = _face->GetNode();
        const bool pressed = state == SelectableState::Pressed;
        // Stores the new state and compares the old one, so that changes which neither begin nor
        // end a press start no tween.
        if (std::exchange(_sunk, pressed) == pressed) return;
        const TweenId id{this, "sink"};
        // A quick release comes while the press still runs; without this, two tweens would set the
        // same scale.
        Tweens::Kill(id);
        Tweens::Scale(face, pressed ? 0.93f : 1, pressed ? 0.06f : 0.22f)
            .SetEase(pressed ? Ease::OutQuad : Ease::OutBack, 3)
            .Unscaled()
            .SetId(id);
    }

    Ref<Engine::Button> _button;
    Ref<Image> _face;
    bool _sunk = false;
};

// With a room of 900, a button in a column is 700 wide, while one in a row gets half of what the
// gap leaves, so that two fill the row.
float DefaultWidth(const Node& parent) {
    const float room = RoomIn(parent);
    return std::min(kWideButton, parent.Get<HorizontalLayoutGroup>() != nullptr ? (room - Space::kGap) / 2 : room);
}

// The face is a child, so that its sinking neither shrinks the touch area nor fights with animations of the button.
ButtonFace BlankFace(Node& parent, std::string name, Art picture, Vec2 size) {
    Node& node = Box(parent, std::move(name), size);
    Detail::AddTouchArea(node);
    Image& face = Fill(Plate(node, "Face", picture, size));
    Node& content = Row(face.GetNode(), "Content", {.gap = size.y * 0.1f});
    return {node, face, content};
}

ButtonFace GlossyFace(Node& parent, std::string name, Hue hue, Vec2 size) {
    // The shorter side decides: 470 by 156 takes the large piece, a square of 120 the small one.
    const bool large = std::min(size.x, size.y) >= kLargeButton;
    ButtonFace parts = BlankFace(parent, std::move(name), SpriteIn(large ? "ui/button" : "ui/button_small", hue), size);
    // The corners and the lip keep their proportion to the button.
    parts.face.SetPixelsPerUnitMultiplier(parts.face.GetSprite().Size().y / std::min(size.x, size.y));
    parts.content.SetAnchoredPosition({0, size.y * kLift});
    return parts;
}

Label& Caption(const ButtonFace& parts, std::string name, std::string_view text, Hue hue) {
    // This is the size that Box was given, so it is known before any layout has run. At 470 by 156
    // the letters are about 72 high and the text may be about 408 wide.
    const Vec2 size = parts.node.SizeDelta();
    return Text(parts.content, std::move(name), text, Type::Outlined(size.y * kLetters, Color::White(), ShadeOf(hue)),
                size.x - 2 * size.y * kSideMargin);
}

}  // namespace

ButtonFace Detail::CaptionFace(Node& parent, std::string name, std::string_view caption, const ButtonOptions& options) {
    const Vec2 size{options.size.x > 0 ? options.size.x : DefaultWidth(parent), options.size.y};
    ButtonFace parts = GlossyFace(parent, std::move(name), options.hue, size);
    // The caption's own limit leaves out the icon and the price beside it, so the whole row is
    // fitted too, with the same margins: 62.4 for both ends at a height of 156.
    parts.content.Add<ShrinkToFit>(Vec2(2 * size.y * kSideMargin, 0));
    if (options.icon.sprite) parts.icon = Icon(parts.content, "Icon", options.icon, size.y * kIcon);
    parts.label = Caption(parts, "Caption", caption, options.hue);
    return parts;
}

ButtonFace Detail::PriceFace(Node& parent, std::string name, std::string_view caption, const ButtonOptions& options) {
    // The icon is not passed on, as it would land before the caption; added below, it stands
    // between the caption and the price.
    ButtonFace parts = CaptionFace(parent, std::move(name), caption, {options.hue, options.size});
    // An inactive label takes no room in the row, so a button without a caption centres just the
    // coin and the price.
    parts.label->GetNode().SetActive(!caption.empty());
    parts.icon = Icon(parts.content, "Coin", options.icon.sprite ? options.icon : "icons/coin", options.size.y * kIcon);
    parts.price = Caption(parts, "Price", "0", options.hue);
    return parts;
}

ButtonFace Detail::IconFace(Node& parent, std::string name, Art icon, const IconButtonOptions& options) {
    const Vec2 size(options.size);
    ButtonFace parts = options.round
                           ? BlankFace(parent, std::move(name), SpriteIn("ui/button_round", options.hue), size)
                           : GlossyFace(parent, std::move(name), options.hue, size);
    // Replaces the lift that a glossy face has set, and gives a round one its first.
    parts.content.SetAnchoredPosition({0, size.y * 0.06f});
    parts.icon = Icon(parts.content, "Icon", icon, size.y * 0.66f);
    return parts;
}

ButtonFace Detail::PictureFace(Node& parent, std::string name, Art picture, Vec2 size) {
    const Vec2 native = picture.sprite.Size();
    ButtonFace parts =
        BlankFace(parent, std::move(name), picture, {size.x > 0 ? size.x : native.x, size.y > 0 ? size.y : native.y});
    // A sprite with borders is made to stretch; one without keeps its proportions inside the given
    // size.
    parts.face.SetPreserveAspect(!picture.sprite.HasBorders());
    return parts;
}

void Detail::Dress(Engine::Button& button, const ButtonFace& face) {
    button.SetTargetGraphic(&face.face);
    // The templates pass in any button class, so the extras of the framework's own classes are
    // found at run time.
    auto* bouncing = dynamic_cast<Quendel::JustButton*>(&button);
    if (bouncing != nullptr) {
        bouncing->SetImg(face.face);
        bouncing->greyscaleEffect = true;
        bouncing->perfectRatio = Quendel::PerfectRatio::None;
    }
    if (auto* captioned = dynamic_cast<Quendel::SimpleButton*>(&button)) captioned->label = face.label;
    face.node.Add<ButtonLook>(button, face.face, bouncing == nullptr);
}

void Detail::AddTouchArea(Node& node) {
    Graphic* graphic = node.Get<Graphic>();
    // Taps need a graphic to hit, so a node without one gets a clear image. An existing graphic
    // keeps its colour.
    if (graphic == nullptr) {
        graphic = &node.Add<Image>();
        graphic->SetColor(Color::Clear());
    }
    graphic->SetRaycastTarget(true);
    // A side of 0 is one that layout has yet to set.
    const auto margin = [](float side) { return side > 0 ? std::max(0.0f, (Space::kTouchTarget - side) / 2) : 0; };
    // The margin counts at both ends: a side 20 short of the touch target gets 10, and one that is
    // long enough gets 0.
    graphic->SetTouchMargin({margin(node.Size().x), margin(node.Size().y)});
}

}  // namespace Game::Kit
