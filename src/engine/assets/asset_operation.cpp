/*
 * Callbacks and awaiting coroutines both hang on the shared state: a pending operation queues a
 * callback on its event, and a finished one hands it to the runtime.
 */
#include "engine/assets/asset_operation.h"

#include "engine/runtime.h"

namespace Engine {

void AssetHandle::OnCompleted(std::function<void()> callback) const {
    if (IsDone()) {
        Runtime::Lifetime().CallLater(0, std::move(callback));
    } else {
        _state->completed.Add(std::move(callback));
    }
}

Wait AssetHandle::Ended() const {
    // The captured copy keeps the state alive for as long as the wait does.
    return When([operation = *this] { return operation.IsDone(); });
}

Task<> AssetHandle::Awaited(AssetHandle operation) {
    co_await operation.Ended();
    if (operation.Failure()) std::rethrow_exception(operation.Failure());
}

}  // namespace Engine
