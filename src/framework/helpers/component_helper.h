// Renumbers the sorting orders of a set of sprite renderers.
#pragma once

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Quendel::ComponentHelper {

// Orders 3, 3, 7, 12 become 0, 0, 1, 2, and negative ones -1. Throws, changing nothing, when one is listed twice.
void ReorderSortingOfSpriteRenderers(std::vector<Engine::SpriteRenderer*> renderers);

}  // namespace Quendel::ComponentHelper
