/*
 * Splits text into words by putting a separator before each character that a given test accepts,
 * then adjusts the case. It works on code points, not bytes, so a character of several bytes stays
 * whole.
 */
#include "sdk/core/string_extension.h"

#include "engine/core/strings.h"

namespace Nobrin::StringExtension {
namespace {

namespace Strings = Engine::Strings;

std::u32string SeparateWords(std::string_view input, char32_t separator, bool (*beginsWord)(char32_t)) {
    std::u32string separated;
    for (const char32_t character : Strings::ToCodePoints(input)) {
        // The first character never gets a separator: "AdMax" becomes "Ad_Max", not "_Ad_Max".
        // Each capital in a run counts.
        if (!separated.empty() && beginsWord(character)) separated += separator;
        separated += character;
    }
    return separated;
}

}  // namespace

std::string PascalCaseToSnakeCase(std::string_view input) {
    const auto isAsciiCapital = [](char32_t character) { return character >= U'A' && character <= U'Z'; };
    return Strings::ToLower(Strings::FromCodePoints(SeparateWords(input, U'_', isAsciiCapital)));
}

std::string PascalCaseToSnakeCaseOptimized(std::string_view input) {
    return Strings::ToLower(Strings::FromCodePoints(SeparateWords(input, U'_', Strings::IsUpper)));
}

std::string CamelCaseToWords(std::string_view input) {
    std::u32string words = SeparateWords(input, U' ', Strings::IsUpper);
    // Calling front on an empty string is undefined, hence the check.
    if (!words.empty()) words.front() = Strings::ToUpper(words.front());
    return Strings::FromCodePoints(words);
}

}  // namespace Nobrin::StringExtension
