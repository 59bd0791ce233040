// Picks and parses the values of an enumeration. A text is a member's name, in any case, or a number.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"

namespace Game::EnumExtensions {

// It leaves the game's shared generator alone.
template <Engine::DescribedEnum T>
T GetRandomEnumValue() {
    const auto values = Engine::EnumValues<T>();
    return values.at(Engine::Random::Unseeded().Index(values.size()));
}

template <Engine::DescribedEnum T>
std::optional<T> TryParseEnum(std::string_view text) {
    return Engine::ParseEnum<T>(text, true);
}

template <Engine::DescribedEnum T>
T ParseEnum(std::string_view text) {
    if (const std::optional<T> value = TryParseEnum<T>(text)) return *value;
    throw std::invalid_argument(std::string(text) + " is not a value of that enumeration");
}

}  // namespace Game::EnumExtensions
