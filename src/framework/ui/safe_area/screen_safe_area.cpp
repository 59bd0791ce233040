/*
 * Keeps the banner offsets and the list of areas in one shared state. A new offset is stored
 * first, then the active areas in the list start their validation, and last the offset event is
 * raised for other listeners. CheckSafeArea does the fitting: the top offset shortens the safe
 * rectangle, while the bottom one lifts the canvas.
 */
#include "framework/ui/safe_area/screen_safe_area.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/task/wait.h"

namespace Quendel {

using namespace Engine;

namespace {

struct Shared {
    std::vector<Ref<ScreenSafeArea>> screenSafeAreas;
    Event<> offsetChanged;
    // In screen pixels, for all instances.
    float topBannerOffset = 0;
    float bottomBannerOffset = 0;
};

}  // namespace

Event<>& ScreenSafeArea::OnOffsetChanged() {
    return Immortal<Shared>().offsetChanged;
}

void ScreenSafeArea::SetTopOffsetForBannerAd(float pBannerHeight, bool pPlaceInSafeArea) {
    SetOffset(Immortal<Shared>().topBannerOffset, pBannerHeight, pPlaceInSafeArea);
}

void ScreenSafeArea::SetBottomOffsetForBannerAd(float pBannerHeight, bool pPlaceInSafeArea) {
    SetOffset(Immortal<Shared>().bottomBannerOffset, pBannerHeight, pPlaceInSafeArea);
}

void ScreenSafeArea::SetOffset(float& offset, float bannerHeight, bool placeInSafeArea) {
    const float margin = Screen::Size().y - Screen::SafeArea().height;
    // With a margin of 100, a banner of 150 outside the safe area needs an offset of 50, and one
    // of 80 needs none.
    offset = placeInSafeArea ? bannerHeight : std::max(0.0f, bannerHeight - margin);
    for (const Ref<ScreenSafeArea>& area : Immortal<Shared>().screenSafeAreas) {
        // An inactive area is skipped; OnEnable fits it with the stored offset when it comes back.
        if (area && area->GetNode().IsActiveInHierarchy()) area->StartRoutine(area->IEValidate());
    }
    OnOffsetChanged().Raise();
}

void ScreenSafeArea::OnStart() {
    auto& areas = Immortal<Shared>().screenSafeAreas;
    // Null entries are dropped here, so they do not pile up in the shared list.
    std::erase(areas, Ref<ScreenSafeArea>());
    areas.emplace_back(this);
}

void ScreenSafeArea::CheckSafeArea() {
    const Vec2 screen = Screen::Size();
    Rect safe = Screen::SafeArea();
    // A full top ignores the banner: with a screen height of 2000 and a safe.y of 100 the height
    // becomes 1900, which ends at the screen's edge.
    safe.height = fullTop ? screen.y - safe.y : safe.height - Immortal<Shared>().topBannerOffset;
    if (fullBottom) safe = Rect::FromMinMax({safe.x, 0}, safe.Max());

    if (canvas && !canvas->IsRoot()) {
        Node& node = canvas->GetNode();
        const float bottom = Immortal<Shared>().bottomBannerOffset;
        // With a centred pivot, 100 less height and 50 more y keep the top edge in place and raise
        // the bottom one by 100.
        node.SetSizeDelta({node.SizeDelta().x, -bottom});
        node.SetAnchoredPosition({node.AnchoredPosition().x, bottom / 2});
    }
    for (const Ref<Node>& rect : safeRects) {
        if (rect) rect->SetAnchors(safe.Min() / screen, safe.Max() / screen);
    }
}

Task<> ScreenSafeArea::IEValidate() {
    CheckSafeArea();
    co_await NextFrame();
    CheckSafeArea();
}

void ScreenSafeArea::Log() const {
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const Vec2 top = (screen - safe.Max()) / 2.0f;
    const Vec2 bottom = (Vec2(0) - safe.Min()) / 2.0f;
    Engine::Log::Info(
        "Screen size: (width:{}, height:{})\nSafe area: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})"
        "\nOffset Top: (width:{}, height:{})\nOffset Bottom: (width:{}, height:{})",
        screen.x, screen.y, safe.x, safe.y, safe.width, safe.height, top.x, top.y, bottom.x, bottom.y);
}

}  // namespace Quendel
