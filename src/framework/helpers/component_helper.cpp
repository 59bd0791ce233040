/*
 * Ranks the non-negative sorting orders from 0 and writes the ranks back, which closes gaps and
 * keeps ties.
 */
#include "framework/helpers/component_helper.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/render/sprite_renderer.h"

namespace Quendel::ComponentHelper {

void ReorderSortingOfSpriteRenderers(std::vector<Engine::SpriteRenderer*> renderers) {
    if (std::set(renderers.begin(), renderers.end()).size() != renderers.size()) {
        throw std::invalid_argument("a sprite renderer is listed twice");
    }
    std::ranges::stable_sort(renderers, {}, &Engine::SpriteRenderer::SortingOrder);
    int lastSeen = -1;
    int order = -1;
    for (Engine::SpriteRenderer* renderer : renderers) {
        if (renderer->SortingOrder() > lastSeen) {
            // Keeps the old order, which SetSortingOrder is about to overwrite and the next
            // renderer is compared with.
            lastSeen = renderer->SortingOrder();
            ++order;
        }
        renderer->SetSortingOrder(order);
    }
}

}  // namespace Quendel::ComponentHelper
