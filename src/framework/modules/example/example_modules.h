// The three smallest sample modules, and the declarations of all the plain samples.
#pragma once

#include <string>
#include <string_view>

#include "framework/modules/i_module.h"

namespace Quendel::ModulePattern {
class ModuleScanner;
}

namespace Quendel::ModulePattern::Example {

void DeclareModules(ModuleScanner& scanner);

// A module with nothing to set up, do or tear down.
class IdleModule : public IModule {
public:
    void Initialize() override {}
    void Tick() override {}
    void Shutdown() override {}
};

class InventoryModuleExample : public IdleModule {
public:
    std::string ModuleID() const override { return "InventorySystemModule_Alpha_Example"; }
    bool HasItem(std::string_view /*itemName*/) const { return false; }
};

class AudioModuleExample : public IdleModule {
public:
    std::string ModuleID() const override { return "AudioSystemModule_v1.0_Example"; }
    void PlaySound(std::string_view /*soundName*/) {}
};

// Known to the factory, but made only on request.
class ManualCreationModuleExample : public IdleModule {
public:
    std::string ModuleID() const override { return "ManualModule_v0.1"; }
    void DoManualThing() {}
};

}  // namespace Quendel::ModulePattern::Example
