/*
 * Works out what a node inherits from its ancestors: its paint, and whether a point is visible
 * through the clips and masks above it. PaintAt climbs to the root first, so tones apply from the
 * top down, across canvases that sort themselves. IsRevealed stops at such a canvas.
 */
#include "engine/ui/canvas_element.h"

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

const CanvasElement* AsEnabledElement(const Component* component) {
    return component->IsEnabled() ? ComponentCast<const CanvasElement>(component) : nullptr;
}

bool StartsOwnOrder(const Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    return canvas != nullptr && canvas->IsEnabled() && canvas->SortsItself();
}

}  // namespace

Paint CanvasElement::PaintAt(const Node* node) {
    if (node == nullptr) return {};
    Paint paint = PaintAt(node->Parent());
    for (const Component* component : node->Components()) {
        if (const CanvasElement* element = AsEnabledElement(component)) element->Tone(paint);
    }
    return paint;
}

bool CanvasElement::IsRevealed(const Node& node, Vec2 world) {
    const Node* parent = node.Parent();
    // The node's own elements are not asked, since Reveals concerns what lies below them.
    if (parent == nullptr || StartsOwnOrder(node)) return true;
    for (const Component* component : parent->Components()) {
        const CanvasElement* element = AsEnabledElement(component);
        if (element != nullptr && !element->Reveals(world)) return false;
    }
    return IsRevealed(*parent, world);
}

}  // namespace Engine
