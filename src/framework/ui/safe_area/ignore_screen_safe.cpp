/*
 * Enlarges its node by the height that the safe area leaves out, at the start and on each banner
 * offset change.
 */
#include "framework/ui/safe_area/ignore_screen_safe.h"

#include "engine/scene/screen.h"
#include "framework/ui/safe_area/screen_safe_area.h"

namespace Quendel {

using namespace Engine;

void IgnoreScreenSafe::OnStart() {
    ScreenSafeArea::OnOffsetChanged().Add(this, &IgnoreScreenSafe::Validate);
    m_original = GetNode().AnchoredPosition();
    m_sizeDelta = GetNode().SizeDelta();
    Validate();
}

// Works from the values saved at the start, so repeated calls do not add up: a margin of 200 adds
// 200 to the height and 100 to y.
void IgnoreScreenSafe::Validate() {
    const Vec2 margin{0, Screen::Size().y - Screen::SafeArea().height};
    if (margin.y <= 0) return;
    GetNode().SetAnchoredPosition(m_original + margin / 2.0f);
    GetNode().SetSizeDelta(m_sizeDelta + margin);
}

}  // namespace Quendel
