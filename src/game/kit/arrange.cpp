/*
 * Builds the nodes of a layout and settles who sets their size and place: a layout group, a fitter
 * or the anchors. Rows and columns share one helper, which gives each side either a fixed length
 * or a fitter. Pinned, docked and filled pieces opt out of their parent's group first, which would
 * otherwise move them again.
 */
#include "game/kit/arrange.h"

#include <algorithm>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace Game::Kit {

using namespace Engine;

namespace {

void LeaveLayout(Node& node) {
    node.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

Node& MakeLine(Node& node, LinearLayoutGroup& group, const LineOptions& options) {
    // A size of {0, 232} gives a row that is as wide as its children and stays 232 high.
    const auto mode = [](float side) { return side > 0 ? FitMode::Unconstrained : FitMode::PreferredSize; };
    group.padding = options.padding;
    group.childAlignment = options.align;
    node.SetSizeDelta(options.size);
    node.Add<ContentSizeFitter>(mode(options.size.x), mode(options.size.y));
    return node;
}

// A fitter that Fill switched off does not count: such a node takes its width from its parent.
bool FollowsContentWidth(const Node& node) {
    const auto* fitter = node.Get<ContentSizeFitter>();
    return fitter != nullptr && fitter->IsEnabled() && fitter->horizontalFit != FitMode::Unconstrained;
}

}  // namespace

void Detail::Anchor(Node& node, Vec2 point, Vec2 pivot, Vec2 offset) {
    LeaveLayout(node);
    node.SetAnchor(point);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(offset);
}

void Detail::Fill(Node& node, Padding margins) {
    LeaveLayout(node);
    // A fitter left on would set the size again and undo the stretching.
    if (auto* fitter = node.Get<ContentSizeFitter>()) fitter->SetEnabled(false);
    node.SetAnchors(At::kBottomLeft, At::kTopRight);
    node.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Node& Box(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetSizeDelta(size);
    return node;
}

Node& Layer(Node& parent, std::string name) {
    return Fill(Box(parent, std::move(name)));
}

Node& Spacer(Node& parent, float length) {
    // The parent needs its layout group by now: without a horizontal one the length becomes a
    // height.
    return Box(parent, "Spacer", parent.Get<HorizontalLayoutGroup>() != nullptr ? Vec2(length, 0) : Vec2(0, length));
}

Node& Row(Node& parent, std::string name, const LineOptions& options) {
    return MakeRow(Box(parent, std::move(name)), options);
}

Node& Column(Node& parent, std::string name, const LineOptions& options) {
    return MakeColumn(Box(parent, std::move(name)), options);
}

Node& MakeRow(Node& node, const LineOptions& options) {
    return MakeLine(node, node.Add<HorizontalLayoutGroup>(options.gap), options);
}

Node& MakeColumn(Node& node, const LineOptions& options) {
    return MakeLine(node, node.Add<VerticalLayoutGroup>(options.gap), options);
}

Node& Grid(Node& parent, std::string name, int columns, Vec2 cell, float gap) {
    Node& node = Box(parent, std::move(name));
    auto& grid = node.Add<GridLayoutGroup>();
    grid.columns = columns;
    grid.cellSize = cell;
    grid.spacing = Vec2(gap);
    grid.alignLastRow = true;
    node.Add<ContentSizeFitter>(FitMode::PreferredSize, FitMode::PreferredSize);
    return node;
}

float RoomIn(const Node& parent) {
    float padding = 0;
    // Climbs past nodes whose width is 0 or follows their content, adding up padding. A fitted
    // column with 40 of padding on both sides, in a plain box 800 wide, leaves 720, or the page's
    // width if that is less.
    for (const Node* node = &parent; node != nullptr; node = node->Parent()) {
        if (const auto* group = node->Get<LayoutGroup>()) padding += group->padding.Total(kHorizontal);
        const float width = node->Size().x;
        if (width > 0 && !FollowsContentWidth(*node)) return std::min(width - padding, Space::kPageWidth);
    }
    return Space::kPageWidth - padding;
}

}  // namespace Game::Kit
