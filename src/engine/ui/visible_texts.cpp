/*
 * Walks all components in the scenes and collects the plain text of those that pass the visibility
 * tests. Labels and world texts go through one walk, which keeps them in a common order.
 */
#include "engine/ui/visible_texts.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

bool IsInView(const Node& node, Vec2 world) {
    const Vec3 scale = node.WorldScale();
    // Only one point is tested, so a text whose middle, or whose position for a world text, is out
    // of view is left out even if its edge shows.
    return scale.x != 0 && scale.y != 0 && Camera::MainView().Contains(world);
}

bool IsVisible(const Label& label) {
    const Node& node = label.GetNode();
    const Canvas* canvas = Canvas::RootOf(node);
    if (canvas == nullptr || !canvas->IsEnabled()) return false;
    const Vec2 middle = node.TransformPoint({node.LocalRect().Center(), 0});
    // The label's own alpha is multiplied by the inherited one, so either being 0 hides it.
    return label.Alpha() * CanvasElement::PaintAt(&node).tint.a > 0 && IsInView(node, middle) &&
           CanvasElement::IsRevealed(node, middle);
}

const TextBlock* VisibleBlock(Component& component) {
    if (const auto* label = dynamic_cast<Label*>(&component)) return IsVisible(*label) ? &label->Block() : nullptr;
    auto* text = dynamic_cast<WorldText*>(&component);
    const Node& node = component.GetNode();
    return text != nullptr && text->Color().a > 0 && IsInView(node, node.Position()) ? &text->Block() : nullptr;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (Component* component : Scenes::FindAll<Component>()) {
        const TextBlock* block = component->IsEnabled() ? VisibleBlock(*component) : nullptr;
        // A label whose typing has not yet shown a character is skipped.
        if (block != nullptr && block->VisibleCharacters() > 0 && !block->PlainText().empty()) {
            texts.push_back(block->PlainText());
        }
    }
    return texts;
}

}  // namespace Engine
