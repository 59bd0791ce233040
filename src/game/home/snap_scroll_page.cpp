/*
 * Stamps the page with the unscaled time when it shows and resets its state when it hides.
 */
#include "game/home/snap_scroll_page.h"

#include "engine/core/time.h"

namespace Game {

void SnapScrollPage::Show() {
    SnapScrollItem::Show();
    m_duration = Engine::Time::Unscaled();
}

void SnapScrollPage::Hide() {
    SnapScrollItem::Hide();
    m_duration = 0;
    accessFromCurrencyIcon = false;
}

}  // namespace Game
