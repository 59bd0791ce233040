/*
 * Builds a counter from the kit's pill, shifted so that its icon sits on the root, with a sparkle
 * scaled to the icon.
 */
#include "game/board/counters/counter_pill.h"

#include "engine/particles/particle_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/board/board_art.h"
#include "game/kit/indicators.h"

namespace Game {

using namespace Engine;

CounterPill CounterPill::Build(Node& root, Kit::Art icon, float width) {
    const Kit::IndicatorParts parts = Kit::CounterPill(root, "Pill", icon, width);
    const float iconSize = parts.icon->GetNode().SizeDelta().x;
    // For a width of 200 and an icon of 60 this is 70, which puts the pill's left edge at -30,
    // level with the icon's.
    parts.node.SetAnchoredPosition({width / 2 - iconSize / 2, 0});
    for (Image* image : {&parts.plate, parts.icon.Get()})
        image->SetRaycastTarget(false);
    return {parts.icon, parts.label, AddCanvasParticles(root.AddChild("Sparkle"), BoardArt::Sparkle(iconSize))};
}

}  // namespace Game
