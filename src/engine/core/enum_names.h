// The member names of enumerations declared with BOOST_DESCRIBE_ENUM (or BOOST_DESCRIBE_NESTED_ENUM inside a class).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>

namespace Engine {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace Detail {

template <class E, template <class...> class List, class... Member>
constexpr std::array<EnumEntry<E>, sizeof...(Member)> MakeEnumEntries(List<Member...>) {
    return {EnumEntry<E>{Member::value, Member::name}...};
}

std::optional<long long> ParseEnumNumber(std::string_view text);
bool MatchesEnumName(std::string_view text, std::string_view name, bool ignoreCase);

}  // namespace Detail

// Every member, in declaration order.
template <DescribedEnum E>
inline constexpr auto kEnumEntries = Detail::MakeEnumEntries<E>(boost::describe::describe_enumerators<E>{});

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : kEnumEntries<E>) {
        values.push_back(entry.value);
    }
    return values;
}

template <DescribedEnum E>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    for (const auto& entry : kEnumEntries<E>) {
        names.emplace_back(entry.name);
    }
    return names;
}

template <DescribedEnum E>
constexpr bool IsEnumDefined(E value) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.value == value) return true;
    }
    return false;
}

// The member's name, or the number when no member has that value.
template <DescribedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

// Reads a member's name, or any whole number that fits. White space around it is ignored.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    for (const auto& entry : kEnumEntries<E>) {
        if (Detail::MatchesEnumName(text, entry.name, ignoreCase)) return entry.value;
    }
    const auto number = Detail::ParseEnumNumber(text);
    if (!number || static_cast<long long>(static_cast<std::underlying_type_t<E>>(*number)) != *number) return {};
    return static_cast<E>(*number);
}

}  // namespace Engine
