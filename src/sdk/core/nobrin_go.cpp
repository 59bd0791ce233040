/*
 * Creates the runner on demand and passes routines and delayed calls on to its component
 * functions. Actions given to InvokeOnMainThread wait in a queue until the next OnUpdate takes
 * them out.
 */
#include "sdk/core/nobrin_go.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace Nobrin {

NobrinGo& NobrinGo::Instance() {
    if (!_instance) {
        _instance = Engine::Node::Create("NobrinGo").Add<NobrinGo>();
        _instance->GetNode().MakePersistent();
    }
    return *_instance;
}

Engine::Flow NobrinGo::SStartRoutine(Engine::Task<> routine) {
    // A runner that already exists still accepts routines while the game quits.
    if (_instance || !Engine::Runtime::IsQuitting()) return Instance().StartFlow(std::move(routine));
    Engine::Log::Error("NobrinGo instance is not initialized. Please ensure NobrinGo is in the scene.");
    return {};
}

void NobrinGo::InvokeDelay(std::function<void()> action, float delay) {
    if (action) CallLater(delay, std::move(action));
}

void NobrinGo::InvokeOnMainThread(std::function<void()> action) {
    if (action) _mainThreadActions.Push(std::move(action));
}

void NobrinGo::OnUpdate() {
    // Everything the queue yields runs within this one frame.
    while (const auto action = _mainThreadActions.Pop()) {
        Engine::Log::Guarded(*action);
    }
}

}  // namespace Nobrin
