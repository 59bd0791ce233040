// The one place where values become text and text becomes values. Nothing here depends on the locale.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"

namespace Engine {

// One argument of a pattern: a number, a bool, a text, an enumeration, a date, a time span, an optional of
// these, or any class with a `ToString()` member. It owns a copy of the value.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {
        Assign(value);
    }

    // See FormatValue for the formats.
    std::string ToString(std::string_view format = {}) const;

private:
    enum class Kind { Text, Signed, Unsigned, Float, Double, Ticks };
    using Writer = std::string (*)(uint64_t ticks, std::string_view format);

    template <class T>
    void Assign(const T& value);

    Kind _kind = Kind::Text;
    int _byteCount = 0;
    uint64_t _bits = 0;
    double _real = 0;
    std::string _text;
    Writer _writer = nullptr;
};

// Fills "{0}", "{1:00}" and "{2,-8:N0}" (index, width, format); "{{" and "}}" give a brace. Whatever is not a valid
// placeholder stays as written, so a bad translation cannot fail.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// Numbers take a letter with an optional precision (D, X, x, F, N, P, E, G, R) or a picture made of 0 # . , % and
// literal text ("00", "0.##", "#,##0"). These start from 7 significant digits of a float and 15 of a double, and round
// halves away from zero. Dates and time spans take the patterns of their own ToString.
template <class T>
std::string FormatValue(const T& value, std::string_view format) {
    return FormatArg(value).ToString(format);
}

// Floats in the shortest form that reads back ("300", "2.5", "1E+15"), bools as "True" and "False", enumerations by
// name.
template <class T>
std::string ToText(const T& value) {
    return FormatArg(value).ToString();
}

// At most 7 significant digits: 16777216 gives "1.677722E+07".
std::string ToText7(float value);

// The whole text must be the value, apart from white space around it; a value out of range fails.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// "NaN" and "Infinity" fail too.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

template <class T>
void FormatArg::Assign(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        _text = value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        _text.assign(1, value);
    } else if constexpr (std::integral<T>) {
        _kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
        _byteCount = sizeof(T);
        _bits = static_cast<uint64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        _kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
        _real = static_cast<double>(value);
    } else if constexpr (DescribedEnum<T>) {
        _text = EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        Assign(static_cast<int64_t>(value));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        _text = std::string_view(value);
    } else if constexpr (requires { value.has_value(), *value; }) {
        if (value) Assign(*value);
    } else if constexpr (requires { T::FromTicks(value.Ticks()).ToString(std::string_view()); }) {
        _kind = Kind::Ticks;
        _bits = static_cast<uint64_t>(value.Ticks());
        _writer = [](uint64_t ticks, std::string_view format) {
            return T::FromTicks(static_cast<int64_t>(ticks)).ToString(format);
        };
    } else {
        _text = value.ToString();
    }
}

}  // namespace Engine
