// The word of praise that pops up over a completed box, and then returns to its pool.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class WorldText;
}

namespace Game {

class BoxComboText final : public Engine::Component {
public:
    static BoxComboText& Build(Engine::Node& root);

    // The labels start over after the last one.
    void PlayCombo(int comboNumber);

private:
    std::vector<Engine::Ref<Engine::WorldText>> _comboTexts;
};

}  // namespace Game
