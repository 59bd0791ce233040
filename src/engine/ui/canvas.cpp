/*
 * Keeps root screen canvases fitted over the camera's view and paints the elements in a canvas's
 * tree. Draw works in two stages: Walk flattens the tree into _steps and _elements, and DrawStep
 * paints from those arrays. They are rebuilt only when DrawOrder::Revision has moved, so a change
 * to the nodes, to what is enabled or to the sorting has to move that count, as SetOverrideSorting
 * does.
 */
#include "engine/ui/canvas.h"

#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/scene/camera.h"
#include "engine/scene/draw_order.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/picture_cache.h"

namespace Engine {
namespace {

struct State {
    std::vector<Canvas*> enabled;
};

}  // namespace

Canvas::Canvas(CanvasSpace space) : _space(space) {
    if (space == CanvasSpace::Screen) SetSortingLayer(Engine::SortingLayer::UI);
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return parent == nullptr || parent->GetInParents<Canvas>() == nullptr;
}

Canvas* Canvas::RootOf(const Node& node) {
    // The recursion reaches the top first, so the outermost canvas wins and a node's own counts
    // only when no ancestor has one. Disabled canvases count too.
    Canvas* outer = node.Parent() != nullptr ? RootOf(*node.Parent()) : nullptr;
    return outer != nullptr ? outer : node.Get<Canvas>();
}

float Canvas::ScaleFactor() {
    const Vec2 scale = Screen::Size() / Screen::kReferenceSize;
    // The smaller ratio makes the whole reference area fit. With a reference of 1080 x 1920, a 540
    // x 1200 screen has ratios 0.5 and 0.625; 0.5 is taken, and ScreenSize becomes 1080 x 2400.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenSize() {
    return Screen::Size() / ScaleFactor();
}

[[gnu::hot]] void Canvas::FitAll() {
    for (Canvas* canvas : Immortal<State>().enabled) {
        canvas->Fit();
    }
}

void Canvas::Fit() {
    if (_space != CanvasSpace::Screen || !IsRoot()) return;
    Node& node = GetNode();
    const Rect view = Camera::MainView();
    const float inherited = node.Parent() != nullptr ? node.Parent()->WorldScale().x : 1;
    node.SetAnchor(Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
    node.SetSizeDelta(ScreenSize());
    node.SetPosition({view.Center(), 0});
    // The parent's scale is divided out because it is applied again on top of the local one. Under
    // a parent scaled to zero the local scale stays as it was.
    if (inherited != 0) node.SetLocalScale(view.width / ScreenSize().x / inherited);
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(_overridesSorting, overrides) != overrides) DrawOrder::Touch();
}

void Canvas::Draw(DrawList& list) {
    if (!SortsItself()) return;
    if (_walkedAt != DrawOrder::Revision()) {
        _walkedAt = DrawOrder::Revision();
        _steps.clear();
        _elements.clear();
        Walk(GetNode());
    }
    // Starts from the parent's paint, since DrawStep applies the tones of this node itself.
    if (!_steps.empty()) DrawStep(0, list, CanvasElement::PaintAt(GetNode().Parent()), false);
}

// Leaves out a node, and all below it, that belongs to another canvas.
void Canvas::Walk(const Node& node) {
    const auto index = uint32_t(_steps.size());
    Step step{.node = &node, .firstElement = uint32_t(_elements.size())};
    for (Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* element = ComponentCast<CanvasElement>(component)) {
            _elements.push_back(element);
            if (step.cache == nullptr) step.cache = ComponentCast<PictureCache>(element);
        } else if (const auto* canvas = ComponentCast<Canvas>(component)) {
            if (canvas != this && canvas->SortsItself()) {
                // Elements listed before the other canvas on this node were already added, so they
                // are taken back. The step has not been pushed yet.
                _elements.resize(step.firstElement);
                return;
            }
        }
    }
    step.elementCount = uint32_t(_elements.size()) - step.firstElement;
    _steps.push_back(step);
    for (const Node* child : node.Children()) {
        if (child->IsActiveInHierarchy()) Walk(*child);
    }
    // Set through the index, as pushing the children may have moved the storage. A node at 0 with
    // two leaves below it ends at 3.
    _steps[index].end = uint32_t(_steps.size());
}

// A node with a picture cache is drawn through it, unless `whole` asks for it and all below it to be drawn as they are.
void Canvas::DrawStep(uint32_t index, DrawList& list, Paint paint, bool whole) const {
    const Step& step = _steps[index];
    const auto elements = std::span(_elements).subspan(step.firstElement, step.elementCount);
    const Paint inherited = paint;
    for (const CanvasElement* element : elements) {
        element->Tone(paint);
    }
    // Stops the whole subtree once it is invisible; written this way, the test also stops on NaN.
    if (!(paint.tint.a > 0)) return;
    if (!elements.empty()) list.SetTransform(step.node->WorldMatrix());
    if (step.cache != nullptr && !whole) {
        // Passes the untoned paint, because the nested call tones it again. `whole` keeps that
        // call from coming back to the cache.
        const auto drawWhole = [&](DrawList& into) { DrawStep(index, into, inherited, true); };
        if (!step.cache->Show(list, drawWhole)) drawWhole(list);
        return;
    }
    for (CanvasElement* element : elements) {
        element->Draw(list, paint);
    }
    // Opened after all have drawn, so a clip opened here affects the children and not this node's
    // own elements.
    for (CanvasElement* element : elements) {
        element->Open(list, paint);
    }
    // `end` leads past a child's descendants to its next sibling.
    for (uint32_t child = index + 1; child < step.end; child = _steps[child].end) {
        DrawStep(child, list, paint, whole);
    }
    for (CanvasElement* element : elements | std::views::reverse) {
        element->Close(list);
    }
}

void Canvas::OnCreate() {
    Fit();
}

void Canvas::OnEnable() {
    Immortal<State>().enabled.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(Immortal<State>().enabled, this);
}

}  // namespace Engine
