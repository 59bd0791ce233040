/*
 * Runs the start-up steps in a fixed order, with old locator references dropped first.
 */
#include "sdk/core/start_up.h"

#include "engine/scene/prefab.h"
#include "framework/common/start_up.h"
#include "sdk/core/event_bus/event_bus_util.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/debugger/canvas_sdk_debugger.h"

namespace Nobrin {

void StartUp() {
    ServiceLocator::ResetStatics();
    Quendel::StartUp();
    // Copies the declared types, so game modules must have registered by now.
    EventBusUtil::Initialize();
    Engine::Prefab::Register(CanvasSdkDebugger::kPrefabKey, CanvasSdkDebugger::Build);
}

}  // namespace Nobrin
