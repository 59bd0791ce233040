// Finds the concrete implementers of an interface, and makes one of each. Nothing scans the program for them: each
// interface has a list of its implementers, in the order they are declared, and this reads it once.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Nobrin {

// A concrete implementer of T.
template <class T>
struct InheritorType {
    template <class Implementer>
    static InheritorType Of() {
        InheritorType type{.name = Engine::ShortTypeName<Implementer>()};
        if constexpr (std::is_default_constructible_v<Implementer>) {
            type.create = [] { return std::unique_ptr<T>(std::make_unique<Implementer>()); };
        }
        return type;
    }

    std::string name;
    // None when the type has no public constructor without arguments.
    std::function<std::unique_ptr<T>()> create;
};

// The implementers of T, in the order they are declared. Each interface that is searched defines its own.
template <class T>
std::vector<InheritorType<T>> DeclaredInheritors();

class InterfaceInheritorFinder {
public:
    template <class T>
    static std::vector<InheritorType<T>> FindAllInheritorsOf() {
        auto& cached = TypeCache<T>();
        if (!cached) cached = DeclaredInheritors<T>();
        return *cached;
    }

    // None for a type that cannot be made without arguments, or whose constructor fails.
    template <class T>
    static std::unique_ptr<T> CreateInstance(const InheritorType<T>& type) {
        if (!type.create) return nullptr;
        try {
            return type.create();
        } catch (const std::exception& error) {
            Engine::Log::Warning("Could not create instance of " + type.name + ": " + error.what());
            return nullptr;
        }
    }

    template <class T>
    static std::vector<std::unique_ptr<T>> CreateInstancesOfAllInheritors() {
        std::vector<std::unique_ptr<T>> instances;
        for (const InheritorType<T>& type : FindAllInheritorsOf<T>()) {
            if (auto instance = CreateInstance(type)) instances.push_back(std::move(instance));
        }
        return instances;
    }

    static void ClearCache() {
        for (const auto& clear : Clearers()) {
            clear();
        }
    }

private:
    template <class T>
    static std::optional<std::vector<InheritorType<T>>>& TypeCache() {
        static std::optional<std::vector<InheritorType<T>>> cache = [] {
            Clearers().push_back([] { TypeCache<T>().reset(); });
            return std::nullopt;
        }();
        return cache;
    }
    static std::vector<std::function<void()>>& Clearers() {
        static std::vector<std::function<void()>> clearers;
        return clearers;
    }
};

}  // namespace Nobrin
