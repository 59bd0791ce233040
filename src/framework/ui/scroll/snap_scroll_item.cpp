/*
 * OnBeginDrag switches updates on, and the next OnUpdate refreshes once and switches them off
 * again unless `m_keepActive` is set.
 */
#include "framework/ui/scroll/snap_scroll_item.h"

namespace Quendel {

void SnapScrollItem::Hide() {
    if (m_Main) m_Main->SetActive(m_keepVisible);
}

void SnapScrollItem::Show() {
    if (m_Main) m_Main->SetActive(true);
}

void SnapScrollItem::OnBeginDrag() {
    m_refreshed = true;
    SetEnabled(true);
}

void SnapScrollItem::OnUpdate() {
    if (!m_refreshed) return;
    m_refreshed = false;
    Refresh();
    SetEnabled(m_keepActive);
}

}  // namespace Quendel
