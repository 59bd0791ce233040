// Looks at the board once a second, and ends the level when it is stuck twice in a row.
#pragma once

#include "game/common/utilities/update_optimize_behaviour.h"

namespace Game {

class OutOfMoveUpdater final : public UpdateOptimizeBehaviour {
public:
    void Check();

private:
    void DoUpdate() override { Check(); }

    // Stays set through a revive, so one that frees no place loses at the first check.
    bool isOutOfMove = false;
};

}  // namespace Game
