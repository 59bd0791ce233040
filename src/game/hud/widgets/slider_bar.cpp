/*
 * Adds a slider to the kit's progress bar and lets it drive the bar's own fill image, then returns
 * references to node, slider and label.
 */
#include "game/hud/widgets/slider_bar.h"

#include "game/kit/indicators.h"

namespace Game {

SliderBar SliderBar::Create(Engine::Node& parent, std::string name, Kit::Hue hue, Engine::Vec2 size) {
    Quendel::ProgressBar& bar = Kit::ProgressBar(parent, std::move(name), {.hue = hue, .size = size});
    auto& slider = bar.GetNode().Add<Engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFill(&bar.imgProgressValue->GetNode());
    return {bar.GetNode(), slider, *bar.txtValue};
}

}  // namespace Game
