// Turns identifiers into analytics values and titles.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Nobrin::StringExtension {

// "ABTest" gives "a_b_test". Only the capitals A to Z begin a word.
std::string PascalCaseToSnakeCase(std::string_view input);
// The same, with the capitals of every script.
std::string PascalCaseToSnakeCaseOptimized(std::string_view input);

template <Engine::DescribedEnum E>
std::string EnumToSnakeCase(E value) {
    return PascalCaseToSnakeCase(Engine::EnumName(value));
}

// "adMax" gives "Ad Max".
std::string CamelCaseToWords(std::string_view input);

}  // namespace Nobrin::StringExtension
