/*
 * Runs each bootstrapper once, whether its creation or a locator lookup gets there first, to
 * configure the locator on its node.
 */
#include "sdk/core/locator/bootstrapper.h"

#include <utility>

#include "engine/scene/node.h"
#include "sdk/core/locator/service_locator.h"

namespace Nobrin {

ServiceLocator& Bootstrapper::Container() {
    return GetNode().GetOrAdd<ServiceLocator>();
}

void Bootstrapper::BootstrapOnDemand() {
    // Set before Bootstrap runs, so a repeated call returns at once.
    if (std::exchange(_hasBeenBootstrapped, true)) return;
    GetNode().Get<Bootstrapper>() == this ? Bootstrap() : Destroy();
}

void ServiceLocatorGlobal::Bootstrap() {
    Container().ConfigureAsGlobal(_persistAcrossScenes);
}

void ServiceLocatorScene::Bootstrap() {
    Container().ConfigureForScene();
}

}  // namespace Nobrin
