#include "framework/common/components/dont_destroyed_group.h"

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Quendel {

void DontDestroyedGroup::OnStart() {
    static Engine::Ref<DontDestroyedGroup> survivor;
    if (survivor) return GetNode().Destroy();
    survivor = this;
    StartRoutine(SettleNextFrame());
}

// The wait lets children that are duplicates of a singleton remove themselves first.
Engine::Task<> DontDestroyedGroup::SettleNextFrame() {
    co_await Engine::NextFrame();
    GetNode().ChildCount() == 0 ? GetNode().Destroy() : GetNode().MakePersistent();
}

}  // namespace Quendel
