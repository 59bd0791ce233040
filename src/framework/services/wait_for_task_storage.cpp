/*
 * Awaits the task inside a try block, so that cancellation ends quietly and a standard exception
 * becomes a log line.
 */
#include "framework/services/wait_for_task_storage.h"

#include "framework/common/debug.h"

namespace Quendel {

Engine::Task<> WaitForTaskStorage(Engine::Task<> task) {
    try {
        co_await task;
    } catch (const Engine::FlowCancelled&) {
        // Cancelled is not failed.
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
    }
}

}  // namespace Quendel
