// Lists the public methods of a class, one on each line. A class's methods are those that it names in
// BOOST_DESCRIBE_CLASS, inherited ones included; a class that describes none lists nothing.
#pragma once

#include <string>

#include <boost/core/demangle.hpp>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Quendel::DebugDraw {

// `includeInfo` adds the signature to each name.
template <class T>
std::string MethodsOfType(bool includeInfo = false) {
    using namespace boost::describe;
    std::string listing;
    if constexpr (has_describe_members<T>::value) {
        using Methods = describe_members<T, mod_public | mod_function | mod_inherited>;
        boost::mp11::mp_for_each<Methods>([&](auto method) {
            listing += method.name;
            if (includeInfo) listing += ": " + boost::core::demangle(typeid(method.pointer).name());
            listing += '\n';
        });
    }
    return listing;
}

// By the object's declared type.
template <class T>
std::string MethodsOfObject(const T& /*object*/, bool includeInfo = false) {
    return MethodsOfType<T>(includeInfo);
}

}  // namespace Quendel::DebugDraw
