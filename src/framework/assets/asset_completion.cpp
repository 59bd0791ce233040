/*
 * Reports the end of an asset operation to a callback, by one of two routes. Without a progress
 * callback the operation itself runs the completion step; with one, a condition event on the
 * global timer host polls the operation and passes on its percentage. The two wait functions hand
 * their operation to Watch and return it without waiting for the end.
 */
#include "framework/assets/asset_completion.h"

#include <string>

#include "engine/core/log.h"
#include "framework/common/debug.h"
#include "framework/common/timers/timer_events_global.h"

namespace Quendel::AssetAddressUtil::Detail {
namespace {

void Watch(const Engine::AssetHandle& operation, std::function<void()> onComplete, const char* failureText,
           Progress progress, CallbackFailure callbackFailure) {
    const auto complete = [operation, onComplete, failureText] {
        // The callback comes before the status test, so it also runs for a failed operation; if it
        // throws, the failure line is not logged.
        if (onComplete) onComplete();
        if (operation.Status() != Engine::AssetStatus::Failed) return;
        const std::exception_ptr failure = operation.Failure();
        Debug::LogError(failureText + (failure ? Engine::Log::Describe(failure) : std::string()));
    };
    if (!progress) return operation.OnCompleted(complete);

    const auto event = std::make_shared<ConditionEvent>();
    // The lambdas hold copies of the handle, since they run after Watch has returned.
    event->triggerCondition = [operation] { return operation.IsDone(); };
    event->onUpdate = [operation, progress] { progress(operation.PercentComplete()); };
    // Nothing may escape, or the timer host would trigger the event again in the next frame.
    event->onTrigger = [complete, callbackFailure] {
        try {
            complete();
        } catch (...) {
            if (callbackFailure == CallbackFailure::Log) Engine::Log::Failure(std::current_exception());
        }
    };
    TimerEventsGlobal::Instance().WaitForCondition(event);
}

}  // namespace

Engine::AssetHandle WaitLoadTask(Engine::AssetHandle operation, std::function<void()> onComplete, Progress progress,
                                 CallbackFailure callbackFailure) {
    Watch(operation, std::move(onComplete), "Failed to load asset: ", std::move(progress), callbackFailure);
    return operation;
}

Engine::AssetHandle WaitUnloadTask(Engine::AssetHandle operation, OnComplete<bool> onComplete, Progress progress) {
    const auto deliver = [operation, onComplete] {
        // A status other than Succeeded reaches the callback as false.
        if (onComplete) onComplete(operation.Status() == Engine::AssetStatus::Succeeded);
    };
    Watch(operation, deliver, "Failed to unload asset: ", std::move(progress), CallbackFailure::Log);
    return operation;
}

}  // namespace Quendel::AssetAddressUtil::Detail
