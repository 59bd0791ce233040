/*
 * Keeps a table from module key to class metadata and creates instances from it. Assemblies wait
 * in a queue until the first query, or a direct call to InitializeFactory, runs their declare
 * functions; each declaration reaches the table through ModuleScanner::Store. After that, a new
 * assembly is scanned as soon as it is added. Creation reports its failures in the log and returns
 * null.
 */
#include "framework/modules/module_factory.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_name.h"
#include "framework/modules/example/example_modules.h"

namespace Quendel::ModulePattern {
namespace {

namespace Log = Engine::Log;

// The name identifies the assembly in the error message when its scan throws.
struct Assembly {
    std::string name;
    std::function<void(ModuleScanner&)> declareModules;
};

struct FactoryState {
    // The samples stand first in the queue, so an assembly added later that reuses one of their
    // keys takes that key over.
    std::vector<Assembly> unscanned{{"Quendel", Example::DeclareModules}};
    Engine::OrderedMap<std::string, ModuleMetadata> m_moduleMetadataMap;
    bool m_isInitialized = false;
};

FactoryState& State() {
    return Engine::Immortal<FactoryState>();
}

// The queries read the table through here, so that none of them sees it before discovery has
// begun.
const Engine::OrderedMap<std::string, ModuleMetadata>& Discovered() {
    ModuleFactory::InitializeFactory();
    return State().m_moduleMetadataMap;
}

const std::string& TypeName(const ModuleMetadata& metadata) {
    return Engine::FullTypeName(metadata.ModuleType.type);
}

// One assembly's exception does not stop the others. What it declared before throwing stays,
// because Store writes straight into the shared table.
void Scan(const Assembly& assembly) {
    try {
        ModuleScanner scanner;
        assembly.declareModules(scanner);
    } catch (...) {
        Log::Error("[ModuleFactory] Unexpected error scanning assembly '{}': {}", assembly.name,
                   Log::Describe(std::current_exception()));
    }
}

}  // namespace

void ModuleScanner::Store(const ModuleMetadata& metadata) {
    auto& known = State().m_moduleMetadataMap;
    // The warning has to come before the assignment below, which replaces the metadata that
    // earlier points to.
    if (const ModuleMetadata* earlier = known.Find(metadata.Key)) {
        Log::Warning(
            "[ModuleFactory] Duplicate module key '{}' found for type '{}'. Overwriting with the last one found. "
            "Original: '{}'",
            metadata.Key, TypeName(metadata), TypeName(*earlier));
    }
    known.insert_or_assign(metadata.Key, metadata);
}

void ModuleFactory::AddAssembly(std::string name, std::function<void(ModuleScanner&)> declareModules) {
    Assembly assembly{std::move(name), std::move(declareModules)};
    // Once discovery has begun the queue is not read again, so a late assembly must be scanned
    // here or its modules would stay unknown.
    if (State().m_isInitialized) {
        Scan(assembly);
    } else {
        State().unscanned.push_back(std::move(assembly));
    }
}

void ModuleFactory::InitializeFactory() {
    // The flag is set before the scan, so a declare function that queries the factory does not
    // start discovery again; it sees what has been declared so far.
    if (std::exchange(State().m_isInitialized, true)) return;
    std::ranges::for_each(std::exchange(State().unscanned, {}), Scan);
    Log::Info("[ModuleFactory] Initialization complete. Found {} module types.", State().m_moduleMetadataMap.size());
}

// This only constructs the object. Calling Initialize and adding it to the active modules are left
// to the caller.
std::shared_ptr<IModule> ModuleFactory::CreateModule(std::string_view key) {
    const std::optional<ModuleMetadata> metadata = TryGetModuleMetadata(key);
    if (key.empty()) {
        Log::Error("[ModuleFactory] Cannot create module: key is null or empty.");
        return nullptr;
    }
    if (!metadata) {
        Log::Warning("[ModuleFactory] No module found with key '{}'.", key);
        return nullptr;
    }
    if (metadata->ModuleType.IsComponent()) {
        Log::Error(
            "[ModuleFactory] Cannot create module with key '{}'. Type '{}' is a scene component, which must be added "
            "to a node or registered by hand.",
            key, TypeName(*metadata));
        return nullptr;
    }
    // A constructor that throws is logged and gives null, the same result as an unknown key.
    try {
        return metadata->ModuleType.create();
    } catch (...) {
        Log::Error("[ModuleFactory] Error creating instance of module type '{}' for key '{}': {}", TypeName(*metadata),
                   key, Log::Describe(std::current_exception()));
        return nullptr;
    }
}

std::vector<std::string> ModuleFactory::GetAvailableModuleKeys() {
    return Discovered().Keys();
}

// Returns a copy, which stays valid and unchanged if a later declaration replaces the entry for
// this key.
std::optional<ModuleMetadata> ModuleFactory::TryGetModuleMetadata(std::string_view key) {
    const ModuleMetadata* metadata = Discovered().Find(key);
    return metadata ? std::optional(*metadata) : std::nullopt;
}

// Orders the metadata by using the load order as a sorted key: orders 10, 0 and 5 come out as 0, 5
// and 10. Scene components are dropped after the sort, so their warnings also appear in load
// order.
std::vector<ModuleMetadata> ModuleFactory::GetModulesForAutoCreation() {
    // Equal load orders stay in the order of discovery.
    std::multimap<int32_t, ModuleMetadata> byLoadOrder;
    for (const auto& [key, metadata] : Discovered()) {
        if (metadata.AutoCreate) byLoadOrder.emplace(metadata.LoadOrder, metadata);
    }

    std::vector<ModuleMetadata> plain;
    for (const auto& [loadOrder, metadata] : byLoadOrder) {
        if (metadata.ModuleType.IsComponent()) {
            Log::Warning(
                "[ModuleFactory] Module '{}' (Type: {}) is marked for AutoCreate but is a scene component. Automatic "
                "creation skips it: it must register itself when it wakes or starts.",
                metadata.Key, TypeName(metadata));
        } else {
            plain.push_back(metadata);
        }
    }
    return plain;
}

}  // namespace Quendel::ModulePattern
