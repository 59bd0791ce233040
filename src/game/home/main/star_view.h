// Holds the label of a count of stars on the main page, for whatever fills it; it does nothing of its own.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Game {

class StarView final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> m_txtValue;
};

}  // namespace Game
