// The counter of the stars earned in the level.
#pragma once

#include "game/board/counters/counter_pill.h"

namespace Game {

class StarDisplay final : public Engine::Component {
public:
    static constexpr float kWidth = 260;

    static StarDisplay& Build(Engine::Node& root);

    void SetValue(float value);
    // Sparkle, sound and punch, though not more than once in a short while.
    void EmitFx();

private:
    Engine::Node& Icon() const;

    CounterPill _pill;
    double _lastTimeEmit = 0;
};

}  // namespace Game
