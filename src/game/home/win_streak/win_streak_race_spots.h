// One row of standing spots on the win-streak board. The spot markers show only while the board is being laid out.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Game {

class WinStreakRaceSpots final : public Engine::Component {
public:
    // In order of use: the first avatar stands on the first spot.
    std::vector<Engine::Ref<Engine::Node>> m_spots;
    // When set, Validate names the spots after it.
    std::string m_rename;

    const std::vector<Engine::Ref<Engine::Node>>& Spots() const { return m_spots; }

    // Layout tools. GetChildren takes the row's direct children as its spots; Validate orders them from the lowest
    // up and numbers their names.
    void GetChildren();
    void Validate();

private:
    void OnStart() override;
};

}  // namespace Game
