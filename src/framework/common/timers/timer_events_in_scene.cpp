/*
 * Looks up the scene's timer host in three steps: the cached reference, a host already in the
 * scene, then a newly created node.
 */
#include "framework/common/timers/timer_events_in_scene.h"

#include "engine/scene/scene.h"

namespace Quendel {

TimerEventsInScene& TimerEventsInScene::Instance() {
    static Engine::Ref<TimerEventsInScene> instance;
    if (!instance) instance = Engine::Scenes::FindFirst<TimerEventsInScene>();
    if (!instance) instance = Engine::Node::Create("TimerEventsInScene").Add<TimerEventsInScene>();
    return *instance;
}

}  // namespace Quendel
