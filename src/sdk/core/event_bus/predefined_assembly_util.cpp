/*
 * Stores the type list of each recognised module and picks from those lists the types that
 * implement an interface. GetTypes returns a copy, so a module registered afterwards does not show
 * up in results already handed out.
 */
#include "sdk/core/event_bus/predefined_assembly_util.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "engine/core/immortal.h"

namespace Nobrin::PredefinedAssemblyUtil {
namespace {

// In the order of AssemblyType.
constexpr std::array<std::string_view, 4> kModuleNames{"game", "game-editor", "game-editor-early", "game-early"};

struct Modules {
    std::map<AssemblyType, std::vector<TypeEntry>> types;
};

}  // namespace

std::optional<AssemblyType> GetAssemblyType(std::string_view name) {
    const auto found = std::ranges::find(kModuleNames, name);
    if (found == kModuleNames.end()) return std::nullopt;
    // The index in kModuleNames is the enum value: "game-early" is found at 3, which is GameEarly.
    return static_cast<AssemblyType>(found - kModuleNames.begin());
}

void RegisterModule(std::string_view name, std::vector<TypeEntry> types) {
    // Registering a module again replaces its earlier list.
    if (const auto kind = GetAssemblyType(name)) Engine::Immortal<Modules>().types[*kind] = std::move(types);
}

std::vector<TypeEntry> GetTypes(std::type_index interfaceType) {
    std::vector<TypeEntry> results;
    // Editor modules may register, but they are not searched. A module that never registered
    // counts as an empty list.
    for (const AssemblyType kind : {AssemblyType::Game, AssemblyType::GameEarly}) {
        AddTypesFromAssembly(Engine::Immortal<Modules>().types[kind], interfaceType, results);
    }
    return results;
}

void AddTypesFromAssembly(std::span<const TypeEntry> types, std::type_index interfaceType,
                          std::vector<TypeEntry>& results) {
    std::ranges::copy_if(types, std::back_inserter(results), [&](const TypeEntry& entry) {
        return entry.type != interfaceType && std::ranges::count(entry.interfaces, interfaceType) > 0;
    });
}

}  // namespace Nobrin::PredefinedAssemblyUtil
