#include "game/board/counters/counter_pill.h"

#include "engine/particles/particle_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/board/board_art.h"

namespace Game {

using namespace Engine;

CounterPill CounterPill::Build(Node& root, float iconSize, float pillWidth) {
    const float height = iconSize * 0.72f;
    Node& pill = BoardArt::AddNode(root, "Pill", {pillWidth / 2 - iconSize * 0.2f, 0});
    pill.SetSize({pillWidth, height});
    auto& back = pill.Add<Image>(Sprite::Find("ui/pill"));
    back.SetPixelsPerUnitMultiplier(back.GetSprite().Size().y / height);
    back.SetRaycastTarget(false);

    const TextStyle digits = Kit::Type::Outlined(height * 0.66f);
    Node& count = pill.AddChild("Count");
    count.Stretch();
    count.SetOffsets({iconSize * 0.68f, 0}, {-height * 0.3f, 0});

    Node& icon = root.AddChild("Icon");
    icon.SetSize(Vec2(iconSize));
    auto& picture = icon.Add<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);

    return {picture, count.Add<Label>("0", digits),
            AddCanvasParticles(root.AddChild("Sparkle"), BoardArt::Sparkle(iconSize))};
}

}  // namespace Game
