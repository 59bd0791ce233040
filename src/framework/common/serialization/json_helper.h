// Lists to and from bare compact JSON arrays such as [1,2,3], the form in which they are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_binding.h"
#include "engine/core/type_name.h"
#include "framework/common/debug.h"

namespace Quendel::JsonHelper {

// A vector, an array or a span.
template <class List>
std::string ToJson(const List& list) {
    return Engine::ToJsonText(list);
}

// None, with the element type's name on the development log, when the text is not a JSON array.
template <class T>
std::optional<std::vector<T>> ToList(std::string_view json) {
    auto list = Engine::ParseJson<std::vector<T>>(json);
    if (!list) Debug::LogError(Engine::ShortTypeName<T>());
    return list;
}

template <class T>
void ToList(std::string_view json, std::optional<std::vector<T>>& output) {
    output = ToList<T>(json);
}

template <class T>
std::optional<std::vector<T>> ToArray(std::string_view json) {
    return ToList<T>(json);
}

template <class T>
void ToArray(std::string_view json, std::optional<std::vector<T>>& output) {
    output = ToList<T>(json);
}

}  // namespace Quendel::JsonHelper
