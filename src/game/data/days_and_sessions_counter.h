// Counts the starts of the game, and the days with one, in plain preferences of its own, apart from the saved records.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class DaysAndSessionsCounter final : public Engine::Component {
public:
    // The one made last.
    static inline Engine::Ref<DaysAndSessionsCounter> instance;

    // These are filled in at the first frame.
    int days = 0;
    int sessions = 0;
    int todaySession = 0;
    // Forgets the stored counts first.
    bool clearOnStart = false;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Game
