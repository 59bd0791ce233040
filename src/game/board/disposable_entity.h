// The base of every pooled board entity.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class DisposableEntity : public Engine::Component {
public:
    // Ends the entity's flows and tweens, clears its state and returns it to its pool. Until the pool hands it out
    // again, a second call does nothing.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

protected:
    // Clears whatever must not reach the entity's next use.
    virtual void OnDispose() = 0;

    void OnEnable() override { _isDisposed = false; }

private:
    bool _isDisposed = false;
};

}  // namespace Game
