/*
 * Keeps the list of active modules and drives it from the component's own life: OnStart creates
 * the declared modules, OnUpdate ticks the list and OnDestroy shuts it down from the back. Modules
 * join either through the factory, which leads to Initialize, or by registering an existing
 * instance. Entries are shared pointers, and the loops that call into modules walk a copy of the
 * list, because a module may change the list while it runs. Exact-class lookups enforce one module
 * per class, while dynamic-cast tests answer requests for a base class or interface.
 */
#include "framework/modules/module_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "framework/modules/module_factory.h"

namespace Quendel::ModulePattern {
namespace {

namespace Log = Engine::Log;
using Engine::FullTypeName;
using Engine::ShortTypeName;

// ModuleID is module code and may throw. Log lines use this, some of them inside catch blocks,
// where a second exception would escape the handler.
std::string IdOf(const IModule* module) {
    try {
        return module ? module->ModuleID() : "N/A";
    } catch (...) {
        return "N/A";
    }
}

// Call this only inside a catch block; elsewhere there is no current exception to describe.
std::string CurrentFailure() {
    return Log::Describe(std::current_exception());
}

}  // namespace

ModuleManager* ModuleManager::Instance() {
    // A manager already placed in the scene is preferred to a new one, and the result is cached so
    // that the search is not repeated while it lives.
    if (!m_instance) m_instance = Engine::Scenes::FindFirst<ModuleManager>();
    if (!m_instance && !Engine::Runtime::IsQuitting()) {
        Engine::Node& node = Engine::Node::Create("ModuleManager (Singleton)");
        node.MakePersistent();
        m_instance = node.Add<ModuleManager>();
    }
    return m_instance.Get();
}

IModule* ModuleManager::GetModule(std::type_index moduleType) const {
    const Entry entry = FindExact(moduleType);
    return entry ? entry->Get() : nullptr;
}

// Both overloads lead to Register with exactly one of its two arguments filled in.
bool ModuleManager::RegisterExistingModule(Engine::Ref<IModule> component) {
    return Register(nullptr, component);
}

bool ModuleManager::RegisterExistingModule(std::shared_ptr<IModule> module) {
    return Register(std::move(module), nullptr);
}

bool ModuleManager::UnregisterModule(const IModule* module) {
    const Entry entry = module ? FindExact(typeid(*module)) : nullptr;
    // The pointer must match as well as the class, so an instance that was refused as a duplicate
    // cannot unregister the active one.
    if (!entry || entry->Get() != module) return false;
    // The local entry still holds a plain module after the erase, so the log line below can ask
    // for its ID.
    std::erase(m_activeModules, entry);
    Log::Info("[ModuleManager] Unregistered module instance: Type='{}', ID='{}'.", FullTypeName(entry->type),
              IdOf(module));
    return true;
}

// The key leads to the class it stands for now. If the key was declared again after the module was
// made, the search is for the later class.
bool ModuleManager::RemoveModule(std::string_view key) {
    if (key.empty()) {
        Log::Error("[ModuleManager] Cannot remove module: Key is null or empty.");
        return false;
    }
    const auto metadata = ModuleFactory::TryGetModuleMetadata(key);
    if (!metadata) {
        Log::Warning(
            "[ModuleManager] Cannot remove module with key '{}': No metadata found for this key in the factory.", key);
        return false;
    }
    if (const Entry entry = FindExact(metadata->ModuleType.type)) return RemoveModuleInternal(entry);
    Log::Warning("[ModuleManager] Cannot remove module: No active module found for key '{}' (Expected Type: {}).", key,
                 ShortTypeName(metadata->ModuleType.type));
    return false;
}

void ModuleManager::OnCreate() {
    if (m_instance && m_instance.Get() != this) {
        Log::Warning("[ModuleManager] '{}' holds a duplicate manager and is destroyed.", GetNode().Name());
        // It lives until the end of the frame, and must not start modules of its own before then.
        SetEnabled(false);
        GetNode().Destroy();
        return;
    }
    // A manager that was placed in the scene announces itself here, before anything has had to
    // search for it.
    m_instance = this;
    GetNode().MakePersistent();
    Log::Info("[ModuleManager] The manager is on '{}' and survives scene changes.", GetNode().Name());
}

void ModuleManager::OnStart() {
    Log::Info("[ModuleManager] Starting initialization...");
    InitializeAutoModules();
}

void ModuleManager::OnUpdate() {
    // A tick may add or remove modules, which would invalidate iteration over the list itself. The
    // copy also keeps removed entries alive until the loop ends. A module added during the loop
    // gets its first tick in the next update.
    for (const Entry& entry : std::vector(m_activeModules)) {
        // Skips a module that an earlier one removed in this same pass, and a component that was
        // destroyed but is still listed.
        if (!IsListed(entry) || !entry->Get()) continue;
        // A module that throws is logged and stays active, so it is ticked again in the next
        // frame.
        try {
            entry->Get()->Tick();
        } catch (...) {
            Log::Error("[ModuleManager] Error ticking module '{}' (Type: {}): {}", IdOf(entry->Get()),
                       FullTypeName(entry->type), CurrentFailure());
        }
    }
}

void ModuleManager::OnDestroy() {
    Log::Info("[ModuleManager] Being destroyed. Shutting down all {} active modules.", m_activeModules.size());
    // Going backwards shuts a module down before those that were active ahead of it, on which it
    // may depend: A, B, C end as C, B, A. The IsListed test covers a module that another one's
    // Shutdown has already removed.
    for (const Entry& entry : std::vector(m_activeModules.rbegin(), m_activeModules.rend())) {
        if (IsListed(entry)) RemoveModuleInternal(entry);
    }
    // Drops whatever joined during the loop; such modules were not in the copy and get no
    // Shutdown.
    m_activeModules.clear();
    Log::Info("[ModuleManager] All active modules shut down and cleared.");

    // Destroying a duplicate manager must not clear the reference to the real one.
    if (m_instance.GetHandle() == GetHandle()) {
        m_instance = nullptr;
        Log::Info("[ModuleManager] Singleton instance nulled.");
    }
}

// Tests in the order of joining, so the earliest match wins. A destroyed component yields null,
// which a dynamic cast never matches.
ModuleManager::Entry ModuleManager::FindFirst(TypeTest test) const {
    const auto found = std::ranges::find_if(m_activeModules, test, &ActiveModule::Get);
    return found == m_activeModules.end() ? nullptr : *found;
}

// Compares the stored type without touching the module, so an entry whose component is already
// destroyed is still found. Callers must allow for a null Get.
ModuleManager::Entry ModuleManager::FindExact(std::type_index type) const {
    const auto found = std::ranges::find(m_activeModules, type, &ActiveModule::type);
    return found == m_activeModules.end() ? nullptr : *found;
}

// Compares entries by identity, so a new entry of the same class does not count as the old one.
bool ModuleManager::IsListed(const Entry& entry) const {
    return std::ranges::find(m_activeModules, entry) != m_activeModules.end();
}

void ModuleManager::InitializeAutoModules() {
    Log::Info("[ModuleManager] Attempting to auto-register modules based on LoadOrder and AutoCreate flags...");
    const std::vector<ModuleMetadata> modules = ModuleFactory::GetModulesForAutoCreation();
    if (modules.empty()) {
        Log::Warning("[ModuleManager] No plain module classes were found for automatic creation.");
    } else {
        Log::Info("[ModuleManager] Found {} modules for automatic creation. Processing them in load order.",
                  modules.size());
    }
    // The result is ignored on purpose: a module that could not be made has been logged, and the
    // rest still get their turn.
    for (const ModuleMetadata& metadata : modules) {
        CreateAndRegisterModuleInternal(metadata.Key, metadata.ModuleType.type);
    }
    Log::Info("[ModuleManager] Finished auto-registering modules. {} modules are now active.", m_activeModules.size());
}

// wanted may be a base class or interface, so a match is first sought with the cast test and then
// by the exact class behind the key. Only if both find nothing is a module made.
IModule* ModuleManager::CreateOnRequest(std::string_view key, std::type_index wanted, TypeTest isWanted,
                                        bool isComponent) {
    if (isComponent) {
        Log::Error(
            "[ModuleManager] CreateAndRegisterModule<{}> failed. This method cannot be used for scene components: they "
            "register themselves through RegisterExistingModule when they wake or start.",
            ShortTypeName(wanted));
        return nullptr;
    }
    if (const Entry active = FindFirst(isWanted)) {
        Log::Warning("[ModuleManager] Module of type '{}' is already active. Manual creation skipped.",
                     ShortTypeName(wanted));
        return active->Get();
    }
    const auto metadata = ModuleFactory::TryGetModuleMetadata(key);
    // Reached when no active module is a T. If T is AudioModuleExample, the key is
    // "InventoryModuleExample" and only the inventory is active, creation would add a second
    // inventory; null is returned instead, as the active one is no T.
    if (metadata && FindExact(metadata->ModuleType.type)) {
        Log::Warning(
            "[ModuleManager] A module of type '{}' (associated with key '{}') is already active. Manual creation "
            "skipped.",
            ShortTypeName(metadata->ModuleType.type), key);
        return nullptr;
    }
    return CreateAndRegisterModuleInternal(key, wanted);
}

// Makes, initializes and then lists a module. During its own Initialize it is therefore not yet
// found by lookups or ticked. If Initialize throws, the object is released without a Shutdown.
IModule* ModuleManager::CreateAndRegisterModuleInternal(std::string_view key, std::type_index expectedType) {
    if (const Entry active = FindExact(expectedType)) {
        Log::Warning("[ModuleManager] Module of type '{}' is already active. Registration skipped.",
                     FullTypeName(expectedType));
        return active->Get();
    }
    const std::shared_ptr<IModule> created = ModuleFactory::CreateModule(key);
    if (!created) return nullptr;

    IModule& module = *created;
    // The entry records the class of the object itself, since expectedType may be just an
    // interface that it implements.
    const std::type_index type = typeid(module);
    Log::Info("[ModuleManager] Initializing module '{}' (Type: {})...", key, FullTypeName(type));
    try {
        module.Initialize();
    } catch (...) {
        Log::Error("[ModuleManager] Error initializing module '{}' (Type: {}): {}", key, FullTypeName(type),
                   CurrentFailure());
        return nullptr;
    }
    m_activeModules.push_back(std::make_shared<ActiveModule>(ActiveModule{type, created}));
    Log::Info("[ModuleManager] Module '{}' initialized and added to active modules.", key);
    return &module;
}

bool ModuleManager::Register(std::shared_ptr<IModule> plain, Engine::Ref<IModule> component) {
    // Taken before plain is moved into the entry; the pointer stays good because the entry then
    // owns the same object.
    const IModule* module = plain ? plain.get() : component.Get();
    if (!module) {
        Log::Error("[ModuleManager] Cannot register null module instance.");
        return false;
    }
    const std::type_index type = typeid(*module);
    // Modules are told apart by class, not by instance, so registering the same object twice is
    // refused here as well.
    if (FindExact(type)) {
        Log::Warning("[ModuleManager] Cannot register module: An instance of type '{}' is already active.",
                     FullTypeName(type));
        return false;
    }
    m_activeModules.push_back(std::make_shared<ActiveModule>(ActiveModule{type, std::move(plain), component}));
    Log::Info("[ModuleManager] Registered existing module instance: Type='{}', ID='{}'.", FullTypeName(type),
              IdOf(module));
    return true;
}

// Removes one module per call. If several active modules implement the requested interface, the
// later ones stay.
bool ModuleManager::RemoveFirst(TypeTest test, std::type_index wanted) {
    if (const Entry entry = FindFirst(test)) return RemoveModuleInternal(entry);
    Log::Warning("[ModuleManager] Cannot remove module: No active module of type '{}' found.", ShortTypeName(wanted));
    return false;
}

// Ends one module. The caller's own copy of the entry keeps the module alive throughout, even
// after it has left the list.
bool ModuleManager::RemoveModuleInternal(const Entry& entry) {
    const std::string& typeName = FullTypeName(entry->type);
    // There is no object left to call Shutdown on, so just the entry is dropped, and that counts
    // as a removal.
    if (!entry->Get()) {
        Log::Warning(
            "[ModuleManager] Attempted to remove module (Type: {}) that is already destroyed. Removing stale "
            "reference.",
            typeName);
        return std::erase(m_activeModules, entry) > 0;
    }
    // A module that removes itself from its own Shutdown would otherwise recurse without end.
    if (std::exchange(entry->shuttingDown, true)) return false;

    // Read before Shutdown, after which the module may no longer be there to ask.
    const std::string id = IdOf(entry->Get());
    Log::Info("[ModuleManager] Shutting down module instance: Type='{}', ID='{}'...", typeName, id);
    // Whatever Shutdown throws, the module still leaves the list below, so a failing one is not
    // ticked again.
    try {
        entry->Get()->Shutdown();
    } catch (const Engine::AbsentRefError&) {
        // What it wanted to tidy up is already gone.
    } catch (...) {
        Log::Error("[ModuleManager] Error during ShutdownModule for module '{}' (Type: {}): {}", id, typeName,
                   CurrentFailure());
    }

    // The module stays listed during its Shutdown. If it unregisters itself there, nothing is left
    // to erase, and the result is false although the shutdown has run.
    if (std::erase(m_activeModules, entry) == 0) {
        Log::Warning(
            "[ModuleManager] Module instance '{}' (Type: {}) was not found in the active list during internal removal "
            "attempt.",
            id, typeName);
        return false;
    }
    Log::Info("[ModuleManager] Module instance '{}' removed from active list.", id);
    return true;
}

}  // namespace Quendel::ModulePattern
