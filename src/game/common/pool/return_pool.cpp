/*
 * Each enable asks the subclass for its delay and keeps the timer's handle, which OnDisable uses
 * to stop it.
 */
#include "game/common/pool/return_pool.h"

#include "game/common/pool/pool_manager.h"

namespace Game {

void ReturnPool::InvokeReturnPool() {
    PoolManager::Instance().Return(GetNode());
}

void ReturnPool::OnEnable() {
    _pendingReturn = CallLater(ReturnDelayTime(), [this] { InvokeReturnPool(); });
}

}  // namespace Game
