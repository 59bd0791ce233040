/*
 * Decides whether a node accepts input by climbing until an enabled group refuses or the root is
 * passed, and copies one group's settings to another.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

bool CanvasGroup::AllowInteraction(const Node& node) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    if (group != nullptr && group->IsEnabled() && !group->_interactable) return false;
    return node.Parent() == nullptr || AllowInteraction(*node.Parent());
}

void CanvasGroup::CopyLookFrom(const Component& original) {
    // Unchecked cast: the original must be a CanvasGroup.
    const auto& source = static_cast<const CanvasGroup&>(original);
    _alpha = source._alpha;
    _interactable = source._interactable;
    _blocksRaycasts = source._blocksRaycasts;
}

}  // namespace Engine
