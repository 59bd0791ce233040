/*
 * Fills brace patterns with arguments and parses numbers and bools from text. FormatList scans the
 * pattern and hands what stands between two braces to Fill, which picks the argument, has
 * FormatArg write it and pads the result. Fill reads the index and width with the public ParseInt,
 * so a sign or white space around them is accepted.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

// A pattern may come from outside, so it cannot ask for any amount of padding.
constexpr int kMaxWidth = 1000;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    std::string_view digits = trimmed;
    // std::from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and
    // fails, rather than reading as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number value{};
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // "12ab" fails because reading stops before the end. The finite check is for reals, as
    // std::from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(value))) return {};
    return value;
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    // Without a comma the width is 0, meaning no padding; "{0,}" has an empty width, which does
    // not parse, so the placeholder is refused.
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args)) return {};
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return {};

    std::string text = args[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    if (*width == 0) return text;
    return *width > 0 ? Strings::PadLeft(text, *width) : Strings::PadRight(text, -*width);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (_kind) {
        case Kind::Signed: return NumberFormat::Write(static_cast<int64_t>(_bits), _byteCount, format);
        case Kind::Unsigned: return NumberFormat::Write(_bits, format);
        case Kind::Float: return NumberFormat::Write(static_cast<float>(_real), format);
        case Kind::Double: return NumberFormat::Write(_real, format);
        case Kind::Ticks: return _writer(_bits, format);
        case Kind::Text: break;
    }
    // Text ignores the format. An empty optional also ends here, with an empty text.
    return _text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Steps over one brace of the pair, and the append below writes the other: "{{0}}"
            // gives "{0}".
            ++i;
        } else if (rest.starts_with('{')) {
            // Another opening brace before the closing one ends the attempt, so "{a{0}" writes
            // "{a" and then fills "{0}".
            const size_t close = rest.find_first_of("{}", 1);
            const bool closed = close != rest.npos && rest[close] == '}';
            if (const auto text = closed ? Fill(rest.substr(1, close - 1), args) : std::nullopt) {
                result += *text;
                // Lands on the closing brace, and the loop's own step moves past it. The inserted
                // text is never scanned for placeholders.
                i += close;
                continue;
            }
        }
        result += rest.front();
    }
    return result;
}

std::string ToText7(float value) {
    return NumberFormat::Write(value, "G7");
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

}  // namespace Engine
