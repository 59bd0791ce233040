#include "sdk/core/start_up.h"

#include "framework/common/start_up.h"
#include "sdk/core/event_bus/event_bus_util.h"
#include "sdk/core/locator/service_locator.h"

namespace Nobrin {

void StartUp() {
    ServiceLocator::ResetStatics();
    Quendel::StartUp();
    EventBusUtil::Initialize();
}

}  // namespace Nobrin
