// Knows the declared module classes and creates them by key. Each query first runs discovery, if that is still due.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/modules/module_attribute.h"
#include "framework/modules/module_metadata.h"

namespace Quendel::ModulePattern {

// Handed to each body of code during discovery, to hear of its module classes.
class ModuleScanner {
public:
    // A key that is declared again goes to the later class, and keeps its place.
    template <std::derived_from<IModule> T>
    void Declare(const ModuleAttribute& attribute) {
        Store({ModuleClass::Of<T>(), attribute.Key(), attribute.AutoCreate, attribute.LoadOrder});
    }

private:
    static void Store(const ModuleMetadata& metadata);
};

namespace ModuleFactory {

// Adds a body of code to discovery, which visits the framework's samples and then these in order; one added late is
// visited at once. The call is explicit because static registrars are unordered and get dropped from libraries.
void AddAssembly(std::string name, std::function<void(ModuleScanner&)> declareModules);

void InitializeFactory();

// Null, with a log line, when it cannot be made.
std::shared_ptr<IModule> CreateModule(std::string_view key);

std::vector<std::string> GetAvailableModuleKeys();
std::optional<ModuleMetadata> TryGetModuleMetadata(std::string_view key);
// In load order, and without scene components.
std::vector<ModuleMetadata> GetModulesForAutoCreation();

}  // namespace ModuleFactory
}  // namespace Quendel::ModulePattern
