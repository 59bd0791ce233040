// The one persistent component that creates the declared modules in load order, ticks them each frame and shuts them
// down in reverse. A module's failure is logged and never stops the others.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "framework/modules/i_module.h"

namespace Quendel::ModulePattern {

// At most one module of each exact class is active. A module's pointer is good until that module is removed.
class ModuleManager : public Engine::Component {
public:
    // Found or made on first use. Null only when there is none and the game is quitting.
    static ModuleManager* Instance();

    // The first active module of that class, base class or interface.
    template <class T>
    T* GetModule() const {
        const Entry entry = FindFirst(IsA<T>);
        return entry ? dynamic_cast<T*>(entry->Get()) : nullptr;
    }
    // By exact class.
    IModule* GetModule(std::type_index moduleType) const;

    // When the key's class is not a T the module is still made and stays active, though the result is null.
    template <class T>
    T* CreateAndRegisterModule(std::string_view key) {
        return dynamic_cast<T*>(CreateOnRequest(key, typeid(T), IsA<T>, std::derived_from<T, Engine::Component>));
    }

    // These two call neither Initialize nor Shutdown. A component stays its node's; a plain module is shared.
    bool RegisterExistingModule(Engine::Ref<IModule> component);
    bool RegisterExistingModule(std::shared_ptr<IModule> module);
    bool UnregisterModule(const IModule* module);

    template <class T>
    bool RemoveModule() {
        return RemoveFirst(IsA<T>, typeid(T));
    }
    bool RemoveModule(std::string_view key);

    // Demonstrations on the sample modules; nothing starts them.
    void RunExamples();
    Engine::Task<> ExampleRemovalRoutine();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct ActiveModule {
        std::type_index type;
        std::shared_ptr<IModule> plain;
        Engine::Ref<IModule> component;
        bool shuttingDown = false;

        // Null once a component is destroyed.
        IModule* Get() const { return plain ? plain.get() : component.Get(); }
    };
    // Shared, so that a module outlives the call in which it removes itself.
    using Entry = std::shared_ptr<ActiveModule>;
    using TypeTest = bool (*)(IModule*);

    template <class T>
    static bool IsA(IModule* module) {
        return dynamic_cast<T*>(module) != nullptr;
    }

    Entry FindFirst(TypeTest test) const;
    Entry FindExact(std::type_index type) const;
    bool IsListed(const Entry& entry) const;

    void InitializeAutoModules();
    IModule* CreateOnRequest(std::string_view key, std::type_index wanted, TypeTest isWanted, bool isComponent);
    IModule* CreateAndRegisterModuleInternal(std::string_view key, std::type_index expectedType);
    bool Register(std::shared_ptr<IModule> plain, Engine::Ref<IModule> component);
    bool RemoveFirst(TypeTest test, std::type_index wanted);
    bool RemoveModuleInternal(const Entry& entry);

    static inline Engine::Ref<ModuleManager> m_instance;

    std::vector<Entry> m_activeModules;
};

}  // namespace Quendel::ModulePattern
