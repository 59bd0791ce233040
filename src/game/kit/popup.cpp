/*
 * Builds the frames that panels put their content in. Popup and both forms of Stage first stretch
 * the panel's node, then hang a column under it that ShrinkToFit scales down when the window is
 * too small. Popup adds a card and a row of actions that collapse while empty, and pins the title
 * and the close button to the frame. Plated columns and banners share one helper each, which Card,
 * Well, TitlePlate and Ribbon call with their own art and measures.
 */
#include "game/kit/popup.h"

#include <algorithm>

#include "engine/ui/layout/layout_element.h"
#include "game/kit/arrange.h"
#include "game/kit/buttons.h"
#include "game/kit/keep_above.h"
#include "game/kit/labels.h"
#include "game/kit/screen.h"
#include "game/kit/shrink_to_fit.h"

namespace Game::Kit {

using namespace Engine;

namespace {

constexpr Padding kFramePadding{.left = 46, .right = 46, .top = 124, .bottom = 68};
constexpr float kUntitledTop = 56;
constexpr Padding kCardPadding{.left = 36, .right = 36, .top = 40, .bottom = 48};
constexpr Padding kWellPadding{.left = 24, .right = 24, .top = 28, .bottom = 24};
// Keeps the title plate clear of the close button.
constexpr float kTitleInset = 140;
// Around a frame: room for the title plate and the close button, which stand out of it, and for the counters of
// the top bar, which stay over the dimmer.
constexpr Vec2 kScreenMargin{60, 440};

// Takes a column out of its parent's layout, and out of sight, while none of its children is active.
class CollapseWhenEmpty final : public LayoutController {
public:
    explicit CollapseWhenEmpty(LayoutElement& element) : _element(element) {}

    // Acts in the horizontal pass alone. Children that are all switched off count as none.
    // `_empty` starts false and the settings are written only on a change, so a column that begins
    // with content is left untouched. The node itself stays active; only its place in the layout
    // and its plate go. A column without a plate has no Image, hence the check.
    void Fit(Axis axis) override {
        if (axis != kHorizontal) return;
        const bool empty = std::ranges::none_of(GetNode().Children(), &Node::IsActive);
        if (std::exchange(_empty, empty) == empty) return;
        _element->ignoreLayout = empty;
        if (auto* plate = GetNode().Get<Image>()) plate->SetEnabled(!empty);
    }

private:
    Ref<LayoutElement> _element;
    bool _empty = false;
};

Node& Collapsible(Node& column) {
    column.Add<CollapseWhenEmpty>(column.Add<LayoutElement>());
    return column;
}

// With a width of 0 the parent must already have its own, since the room is read here, once.
Node& PlatedColumn(Node& parent, std::string name, Art plate, float width, Padding padding, float gap = Space::kGap) {
    const Vec2 size{width > 0 ? width : RoomIn(parent), 0};
    return MakeColumn(Plate(parent, std::move(name), plate).GetNode(), {.gap = gap, .padding = padding, .size = size});
}

Node& CoverScreen(Quendel::PanelController& panel) {
    panel.enableFXTransition = true;
    panel.GetNode().Stretch();
    return panel.GetNode();
}

// Replaces the border scale that Plate chose by one that follows the plate's height. `sideMargin`
// and `lift` are shares of that height: a ribbon of 920 by 200 leaves 920 - 2 * 200 * 0.62 = 672
// for the text and raises it by 22. Its letters would be 104 but stop at 88.
BannerParts Banner(Image& plate, std::string_view text, Hue hue, float sideMargin, float lift) {
    const Vec2 size = plate.GetNode().SizeDelta();
    plate.SetPixelsPerUnitMultiplier(plate.GetSprite().Size().y / size.y);
    const TextStyle style = Type::Outlined(std::min(size.y * 0.52f, 88.0f), Color::White(), ShadeOf(hue));
    Label& label = Text(plate.GetNode(), "Caption", text, style, size.x - 2 * size.y * sideMargin);
    label.GetNode().SetAnchoredPosition({0, size.y * lift});
    return {plate.GetNode(), plate, label};
}

Node& StageIn(Node& room, float gap) {
    Node& stage = Column(room, "Stage", {.gap = gap, .size = {Space::kPageWidth, 0}});
    // In a room 1920 high, 1480 remain after the margin, so a stage of 1850 is scaled to 0.8.
    stage.Add<ShrinkToFit>(kScreenMargin);
    return stage;
}

}  // namespace

PopupParts Popup(Quendel::PanelController& panel, const PopupOptions& options) {
    Padding padding = kFramePadding;
    // Either a title or a close button is enough to need the full top padding.
    if (options.title.empty() && !options.closeButton) padding.top = kUntitledTop;
    Node& frame =
        PlatedColumn(CoverScreen(panel), "Popup", SpriteIn("ui/popup", options.hue), options.width, padding, 36);
    // A tap on the frame must not reach the dimmer.
    frame.Get<Image>()->SetRaycastTarget(true);
    frame.Add<ShrinkToFit>(kScreenMargin);

    const LineOptions bare{.size = {RoomIn(frame), 0}};
    Node& card = Collapsible(options.cream ? Card(frame, "Card") : Column(frame, "Card", bare));
    Node& actions = Collapsible(Column(frame, "Actions", bare));

    // The title plate must stand out from the frame, so warm frames get a purple one.
    const Hue titleHue = options.hue == Hue::Orange || options.hue == Hue::Red ? Hue::Purple : Hue::Orange;
    const BannerParts title = Pin(
        TitlePlate(frame, "Title", options.title, titleHue, {options.width - 2 * kTitleInset, 160}), At::kTop, {0, -4});
    // The plate is built even without a title, because PopupParts holds its label by reference.
    // Whoever sets the text later must switch the plate on as well.
    title.node.SetActive(!options.title.empty());
    title.plate.SetRaycastTarget(true);

    Ref<Engine::Button> close;
    if (options.closeButton) panel.btnBack = close = Pin(CloseButton(frame), At::kTopRight, {-44, -40});
    return {frame, card, actions, title.label, close};
}

Node& Stage(Quendel::PanelController& panel, float gap) {
    return StageIn(CoverScreen(panel), gap);
}

Node& Stage(Quendel::PanelController& panel, float gap, Ref<KeepAbove>& room) {
    // ShrinkToFit measures the stage against this layer, its parent, and not against the whole
    // screen.
    Node& layer = Layer(SafeArea(CoverScreen(panel)), "Room");
    // The stage keeps half its margin under it anyway.
    room = layer.Add<KeepAbove>(kScreenMargin.y / 2);
    return StageIn(layer, gap);
}

Node& Card(Node& parent, std::string name, float width) {
    return PlatedColumn(parent, std::move(name), "ui/card", width, kCardPadding);
}

Node& Well(Node& parent, std::string name, float width, bool onCream) {
    return PlatedColumn(parent, std::move(name), onCream ? "ui/well" : "ui/well_dark", width, kWellPadding);
}

BannerParts TitlePlate(Node& parent, std::string name, std::string_view text, Hue hue, Vec2 size) {
    return Banner(Plate(parent, std::move(name), SpriteIn("ui/title", hue), size), text, hue, 0.28f, 0.06f);
}

BannerParts Ribbon(Node& parent, std::string name, std::string_view text, Hue hue, float width) {
    // A width of 700 gives a height of 154; below 500 it stays at 110, and 920 is held to 200.
    const Vec2 size{width, std::clamp(width * 0.22f, 110.0f, 200.0f)};
    return Banner(Plate(parent, std::move(name), SpriteIn("ui/ribbon", hue), size), text, hue, 0.62f, 0.11f);
}

}  // namespace Game::Kit
