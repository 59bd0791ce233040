// Text helpers. Every string is UTF-8; a "character" is a code point, and invalid bytes read as U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

namespace Engine::Strings {

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string FromCodePoint(char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
// A surrogate without its partner becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);

size_t Length(std::string_view text);
size_t Utf16Length(std::string_view text);
// Counted in characters, and cut to what the text has.
std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);

bool IsValidUtf8(std::string_view bytes);
// Replaces every invalid sequence with U+FFFD.
std::string Sanitize(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
// A letter, a digit, a combining mark or a connector such as "_".
bool IsWordCharacter(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);

// One character for one, by the same rules in every language.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool Contains(std::string_view text, std::string_view part);

// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// These remove any of the given characters in place of white space.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

std::string PadLeft(std::string_view text, size_t length, char padding = ' ');
std::string PadRight(std::string_view text, size_t length, char padding = ' ');

enum class Empties { Keep, Remove };

// An empty text gives one empty piece, unless empties are removed.
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
// At LF or CRLF.
std::vector<std::string> SplitLines(std::string_view text, Empties empties = Empties::Keep);

// Every occurrence, from the left. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The items may be anything that ToText takes.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined.append(gap).append(ToText(item));
        gap = separator;
    }
    return joined;
}

}  // namespace Engine::Strings
