// Returns its node to the pool after a fixed time, or once its particles have lived out their lives.
#pragma once

#include "game/common/pool/return_pool.h"

namespace Game {

class AutoReturnPool final : public ReturnPool {
public:
    float returnDelayTime = 0;
    bool isReturnByParticleTime = false;

    float ReturnDelayTime() const override;
};

}  // namespace Game
