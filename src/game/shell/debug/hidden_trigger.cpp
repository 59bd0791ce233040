/*
 * Adds a transparent button to the top edge of a canvas.
 */
#include "game/shell/debug/hidden_trigger.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace Game {

Engine::Button& AddHiddenTrigger(Engine::Node& canvas, std::string name, float across) {
    constexpr Engine::Vec2 kSize{240, 28};
    Engine::Node& node = canvas.AddChild(std::move(name));
    // Anchor and pivot share `across`, which keeps the strip inside the canvas: flush left at 0,
    // centred at 0.5, flush right at 1.
    node.SetAnchor({across, 1});
    node.SetPivot({across, 1});
    node.SetSize(kSize);
    node.Add<Engine::Image>().SetColor(Engine::Color::Clear());
    return node.Add<Engine::Button>();
}

}  // namespace Game
