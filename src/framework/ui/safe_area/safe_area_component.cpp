/*
 * Turns the safe area from pixels into anchors, which are fractions of the screen. The UpdateRect
 * without arguments reads the screen and hands its numbers to the overload that a subclass
 * implements.
 */
#include "framework/ui/safe_area/safe_area_component.h"

#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace Quendel {

using namespace Engine;

void SafeAreaBase::ResetRect() {
    Node& node = GetNode();
    node.SetAnchor(Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
    node.SetSizeDelta(Vec2(0));
    node.SetAnchoredPosition(Vec2(0));
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(1);
}

void SafeAreaBase::UpdateRect() {
    UpdateRect(Screen::SafeArea(), int(Screen::Size().x), int(Screen::Size().y));
}

void SafeAreaComponent::ResetRect() {
    SafeAreaBase::ResetRect();
    GetNode().Stretch();
}

void SafeAreaComponent::UpdateRect(Rect safeArea, int width, int height) {
    const Vec2 screen(width, height);
    if (Approximately(safeArea.width, screen.x) && Approximately(safeArea.height, screen.y)) return ResetRect();
    const Vec2 min = safeArea.Min() / screen;
    const Vec2 max = safeArea.Max() / screen;
    const auto follows = [this](EPadding edge) { return (Padding & edge) != 0; };
    // On a screen 2000 high, a safe area from 100 to 1900 gives 0.05 and 0.95; an edge left out of
    // Padding gets 0 or 1.
    GetNode().SetAnchors({follows(Left) ? min.x : 0, follows(Bottom) ? min.y : 0},
                         {follows(Right) ? max.x : 1, follows(Top) ? max.y : 1});
    // Zero offsets put the node's edges exactly on the anchors.
    GetNode().SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace Quendel
