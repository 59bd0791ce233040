// The speech bubble of a tutorial, for a canvas. It pops up whenever it is switched on, and takes no taps.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Game {

class TutorialBubble final : public Engine::Component {
public:
    static TutorialBubble& Build(Engine::Node& root, std::string_view text = {});

    // Adds a tail that points at what is above.
    void PointUp();
    void SetText(std::string_view text);
    // Centres it on a world point, as nearly as the edges of the screen allow.
    void PlaceAt(Engine::Vec2 point);

private:
    void OnEnable() override;

    Engine::Ref<Engine::Label> _label;
};

}  // namespace Game
