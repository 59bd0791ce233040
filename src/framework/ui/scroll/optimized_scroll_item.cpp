/*
 * Giving a cell an entry only marks it as due; ManualUpdate fills it later, so several changes in
 * between cost one fill.
 */
#include "framework/ui/scroll/optimized_scroll_item.h"

#include "engine/scene/node.h"

namespace Quendel {

bool OptimizedScrollItem::UpdateContent(int pIndex, bool pForced) {
    if (!pForced && m_index == pIndex) return false;
    m_index = pIndex;
    m_refresh = true;
    return true;
}

void OptimizedScrollItem::ManualUpdate() {
    if (!m_refresh || !GetNode().IsActiveInHierarchy()) return;
    m_refresh = false;
    OnUpdateContent();
}

}  // namespace Quendel
