// Readable class names for messages, object names and asset names, the same with every compiler we support.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

// With its namespaces, joined by dots: "Game.Kit.Popup". Pass `typeid(object)` for an object's own class.
const std::string& FullTypeName(std::type_index type);

// Without namespaces, enclosing classes or template arguments: "Popup".
const std::string& ShortTypeName(std::type_index type);

template <class T>
const std::string& FullTypeName() {
    return FullTypeName(typeid(T));
}

template <class T>
const std::string& ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Engine
