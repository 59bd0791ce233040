// The types that the game's own code modules declare to the SDK. Nothing is found by scanning: a module lists its types
// before start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sdk/core/event_bus/event_bus.h"

namespace Nobrin {

struct TypeEntry {
    template <class T>
    static TypeEntry Event() {
        return {typeid(T), {typeid(IEvent)}, &EventBus<T>::Clear};
    }

    std::type_index type;
    std::vector<std::type_index> interfaces;
    // Null for a type that has no bus.
    void (*clearBus)() = nullptr;
};

namespace PredefinedAssemblyUtil {

// The modules named "game", "game-editor", "game-editor-early" and "game-early".
enum class AssemblyType : int32_t { Game, Editor, EditorEarly, GameEarly };

std::optional<AssemblyType> GetAssemblyType(std::string_view name);
// A module of any other name is ignored.
void RegisterModule(std::string_view name, std::vector<TypeEntry> types);

// The implementers of the interface in the game's module, then those in its early module.
std::vector<TypeEntry> GetTypes(std::type_index interfaceType);
void AddTypesFromAssembly(std::span<const TypeEntry> types, std::type_index interfaceType,
                          std::vector<TypeEntry>& results);

}  // namespace PredefinedAssemblyUtil
}  // namespace Nobrin
