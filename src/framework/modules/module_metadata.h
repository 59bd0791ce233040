// What the factory knows about one declared module class.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/component.h"
#include "framework/modules/i_module.h"

namespace Quendel::ModulePattern {

// A module class, and the way to make one.
struct ModuleClass {
    std::type_index type;
    // Null for a scene component, which only a node can make.
    std::shared_ptr<IModule> (*create)();

    template <std::derived_from<IModule> T>
    static ModuleClass Of() {
        if constexpr (std::derived_from<T, Engine::Component>) {
            return {typeid(T), nullptr};
        } else {
            return {typeid(T), []() -> std::shared_ptr<IModule> { return std::make_shared<T>(); }};
        }
    }

    bool IsComponent() const { return create == nullptr; }
};

struct ModuleMetadata {
    ModuleClass ModuleType;
    std::string Key;
    bool AutoCreate;
    int32_t LoadOrder;
};

}  // namespace Quendel::ModulePattern
