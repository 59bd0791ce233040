/*
 * Shuts an entity down before pooling it; the flag goes up first, so a Dispose called from within
 * OnDispose returns at once.
 */
#include "game/board/disposable_entity.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "game/common/pool/pool_manager.h"

namespace Game {

void DisposableEntity::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    StopFlows();
    Engine::Tweens::KillInside(GetNode());
    OnDispose();
    PoolManager::Instance().Return(GetNode());
    GetNode().SetLocalRotation(Engine::kNoRotation);
}

}  // namespace Game
