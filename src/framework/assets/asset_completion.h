// How the callback forms of AssetAddressUtil report progress and the end of an operation. Private to that namespace.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_operation.h"

namespace Quendel::AssetAddressUtil {

// Called once a frame while the operation runs, and never with the final 1. May be empty.
using Progress = std::function<void(float)>;
// May be empty.
template <class T>
using OnComplete = std::type_identity_t<std::function<void(T)>>;

namespace Detail {

// What becomes of an exception from the callback when the operation is polled for progress.
enum class CallbackFailure { Log, Drop };

// Each returns the operation that it was given.
Engine::AssetHandle WaitLoadTask(Engine::AssetHandle operation, std::function<void()> onComplete, Progress progress,
                                 CallbackFailure callbackFailure = CallbackFailure::Log);
Engine::AssetHandle WaitUnloadTask(Engine::AssetHandle operation, OnComplete<bool> onComplete, Progress progress);

template <class T>
Engine::AssetOperation<T> WaitLoadTask(Engine::AssetOperation<T> operation, OnComplete<T> onComplete,
                                       Progress progress) {
    const auto deliver = [operation, onComplete] {
        if (onComplete) onComplete(operation.Result());
    };
    WaitLoadTask(Engine::AssetHandle(operation), deliver, std::move(progress), CallbackFailure::Drop);
    return operation;
}

template <class T>
Engine::Task<T> Awaited(const Engine::AssetOperation<T>& operation) {
    return operation.operator co_await();
}

// The results in order, with an empty one for each failure.
template <class T>
Engine::Task<std::vector<T>> Gather(std::vector<Engine::AssetOperation<T>> operations) {
    std::vector<T> results;
    for (const auto& operation : operations) {
        results.push_back(co_await operation.AsTask());
    }
    co_return results;
}

// Starts an operation for every element, all at once, and gathers the results.
template <class Range, class Start>
auto StartAll(Range& elements, Start start) {
    std::vector<decltype(start(*elements.begin()))> operations;
    for (auto& element : elements) {
        operations.push_back(start(element));
    }
    return Gather(std::move(operations));
}

}  // namespace Detail
}  // namespace Quendel::AssetAddressUtil
