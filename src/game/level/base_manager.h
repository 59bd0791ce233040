// The base of the components that run a level together. The director calls the initializers and the started, disposed
// and item hooks on all of them, in a fixed order; the magnet's hook it calls on the box row alone. Nothing calls the
// appeared, continued and locale hooks.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/component.h"
#include "engine/task/cancellation.h"

namespace Game {

class GoodsItem;

class BaseManager : public Engine::Component {
public:
    // Once for each game scene, and then once for each level loaded into it. Overrides call these first.
    virtual void Initialize(Engine::CancelToken token) { _gameFlowCancellationToken = std::move(token); }
    virtual void ReinitializeByLevelLoad(Engine::CancelToken token) { _gameFlowCancellationToken = std::move(token); }

    virtual void HandleLevelStarted() {}
    virtual void HandleLevelAppeared() {}
    virtual void HandleLevelContinued() {}
    virtual void HandleLevelDisposed() {}
    virtual void HandleItemCompleted(GoodsItem& /*item*/) {}
    virtual void HandleMagnetBoosterTriggered() {}
    virtual void HandleLocaleChanged(std::string_view /*locale*/) {}

    // Cancelled when the level is torn down. Every flow and tween of the level runs under it.
    const Engine::CancelToken& GameFlowCancellationToken() const { return _gameFlowCancellationToken; }

private:
    Engine::CancelToken _gameFlowCancellationToken;
};

}  // namespace Game
