/*
 * Gives the scanner the plain samples with their keys and options. Automatic creation takes the
 * inventory (order 0), the remote configuration (5) and then the audio (10); the manual sample is
 * known by its key but left out.
 */
#include "framework/modules/example/example_modules.h"

#include "framework/modules/example/remote_config_module_example.h"
#include "framework/modules/module_factory.h"

namespace Quendel::ModulePattern::Example {

void DeclareModules(ModuleScanner& scanner) {
    scanner.Declare<InventoryModuleExample>(ModuleAttribute("InventoryModuleExample"));
    scanner.Declare<RemoteConfigModuleExample>(ModuleAttribute("RemoteConfigModuleExample", {.LoadOrder = 5}));
    scanner.Declare<AudioModuleExample>(ModuleAttribute("AudioModuleExample", {.LoadOrder = 10}));
    scanner.Declare<ManualCreationModuleExample>(
        ModuleAttribute("ManualCreationModuleExample", {.AutoCreate = false, .LoadOrder = 100}));
}

}  // namespace Quendel::ModulePattern::Example
