// Hands its node back to the pool manager some scaled time after each activation. Switching it off calls that off.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class ReturnPool : public Engine::Component {
public:
    virtual float ReturnDelayTime() const = 0;
    virtual void InvokeReturnPool();

protected:
    void OnEnable() override;
    void OnDisable() override { _pendingReturn.Stop(); }

private:
    Engine::Flow _pendingReturn;
};

}  // namespace Game
