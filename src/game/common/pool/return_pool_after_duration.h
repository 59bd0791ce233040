// Returns its node to the pool a fixed time after each activation.
#pragma once

#include "game/common/pool/return_pool.h"

namespace Game {

class ReturnPoolAfterDuration final : public ReturnPool {
public:
    explicit ReturnPoolAfterDuration(float seconds = 1) : duration(seconds) {}

    float duration;

    float ReturnDelayTime() const override { return duration; }
};

}  // namespace Game
