#include "engine/ui/canvas.h"

#include <ranges>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/picture_cache.h"

namespace Engine {
namespace {

struct State {
    std::vector<Canvas*> enabled;
    // The elements of the nodes that the walk is inside, kept here so that drawing allocates nothing.
    std::vector<CanvasElement*> open;
};

// Pushes the node's elements. False when the node belongs to another canvas than `drawing`.
bool GatherElements(const Node& node, const Canvas& drawing, std::vector<CanvasElement*>& into) {
    for (Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* element = ComponentCast<CanvasElement>(component)) {
            into.push_back(element);
        } else if (const auto* canvas = ComponentCast<Canvas>(component)) {
            if (canvas != &drawing && canvas->SortsItself()) return false;
        }
    }
    return true;
}

// A node with a picture cache is drawn through it, unless `whole` asks for it and all below it to be drawn as they are.
void DrawTree(const Node& node, const Canvas& drawing, DrawList& list, Paint paint, bool whole = false) {
    std::vector<CanvasElement*>& open = Immortal<State>().open;
    const size_t first = open.size();
    const bool belongs = GatherElements(node, drawing, open);
    const auto elements = std::views::iota(first, open.size()) |
                          std::views::transform([&open](size_t index) -> CanvasElement& { return *open[index]; });
    const Paint inherited = paint;
    PictureCache* cache = nullptr;
    for (CanvasElement& element : elements) {
        element.Tone(paint);
        if (!whole && cache == nullptr) cache = ComponentCast<PictureCache>(&element);
    }
    if (belongs && paint.tint.a > 0) {
        if (!elements.empty()) list.SetTransform(node.WorldMatrix());
        if (cache != nullptr) {
            open.resize(first);
            const auto drawWhole = [&](DrawList& into) { DrawTree(node, drawing, into, inherited, true); };
            if (!cache->Show(list, drawWhole)) drawWhole(list);
            return;
        }
        for (CanvasElement& element : elements) {
            element.Draw(list, paint);
        }
        for (CanvasElement& element : elements) {
            element.Open(list, paint);
        }
        for (const Node* child : node.Children()) {
            if (child->IsActiveInHierarchy()) DrawTree(*child, drawing, list, paint, whole);
        }
        for (CanvasElement& element : elements | std::views::reverse) {
            element.Close(list);
        }
    }
    open.resize(first);
}

}  // namespace

Canvas::Canvas(CanvasSpace space) : _space(space) {
    if (space == CanvasSpace::Screen) SetSortingLayer(Engine::SortingLayer::UI);
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return parent == nullptr || parent->GetInParents<Canvas>() == nullptr;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* outer = node.Parent() != nullptr ? RootOf(*node.Parent()) : nullptr;
    return outer != nullptr ? outer : node.Get<Canvas>();
}

float Canvas::ScaleFactor() {
    const Vec2 scale = Screen::Size() / Screen::kReferenceSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenSize() {
    return Screen::Size() / ScaleFactor();
}

void Canvas::FitAll() {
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
    if (inherited != 0) node.SetLocalScale(view.width / ScreenSize().x / inherited);
}

void Canvas::Draw(DrawList& list) {
    if (!SortsItself()) return;
    Immortal<State>().open.clear();
    DrawTree(GetNode(), *this, list, CanvasElement::PaintAt(GetNode().Parent()));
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
