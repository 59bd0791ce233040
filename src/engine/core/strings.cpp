/*
 * Decodes UTF-8 one character at a time with TakeFirst and encodes it again with FromCodePoint;
 * both put U+FFFD in place of what is not valid. Case mapping and Sanitize run on that pair
 * through Map, while trimming and Substring use TakeFirst only to find byte positions and then
 * copy the original bytes. Contains, Split and Replace compare bytes without decoding. The private
 * helpers that return a view point into the caller's text, so the public functions copy before a
 * temporary goes away.
 */
#include "engine/core/strings.h"

#include <algorithm>

#include <glib.h>

namespace Engine::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;

// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text) {
    // Through unsigned char, since a plain char may be signed and would turn bytes from 0x80 up
    // into huge values.
    char32_t character = static_cast<unsigned char>(text.front());
    size_t size = 1;
    if (character >= 0x80) {
        // GLib reports a broken or cut-off sequence with values that fail the check below. The
        // size then stays 1, so each bad byte gives its own U+FFFD: a text ending in E2 82 yields
        // two.
        character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        if (g_unichar_validate(character)) {
            // With no buffer this only measures, which tells how many bytes the decoded character
            // took.
            size = g_unichar_to_utf8(character, nullptr);
        } else {
            character = kReplacement;
        }
    }
    text.remove_prefix(size);
    return character;
}

template <class Convert>
std::string Map(std::string_view text, Convert convert) {
    std::string result;
    // Only a first guess: an invalid byte grows to the three bytes of U+FFFD.
    result.reserve(text.size());
    while (!text.empty()) {
        result += FromCodePoint(convert(TakeFirst(text)));
    }
    return result;
}

template <class Test>
std::string_view WithoutStart(std::string_view text, Test unwanted) {
    // `rest` runs one character ahead, and `text` follows only when that character was unwanted,
    // so the first wanted one stays in the result.
    for (auto rest = text; !rest.empty() && unwanted(TakeFirst(rest));) {
        text = rest;
    }
    return text;
}

template <class Test>
std::string_view WithoutEnd(std::string_view text, Test unwanted) {
    // Scans from the front and remembers where the last wanted character ended. For "ab c  "
    // without spaces `kept` goes 1, 2, 4; if nothing is wanted it stays 0 and the result is empty.
    size_t kept = 0;
    for (auto rest = text; !rest.empty();) {
        if (!unwanted(TakeFirst(rest))) kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

auto AnyOf(std::string_view characters) {
    // The set is decoded into the closure, which therefore does not depend on `characters` staying
    // alive. An invalid byte in it matches every invalid byte of the text, as both read as U+FFFD.
    return [set = ToCodePoints(characters)](char32_t character) { return set.find(character) != set.npos; };
}

std::string_view Skip(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count) {
        TakeFirst(text);
    }
    return text;
}

std::string Padding(std::string_view text, size_t length, char padding) {
    // The min keeps the unsigned subtraction from wrapping when the text is already longer.
    // `length` counts characters, and `padding` is a single byte, so it must be ASCII for the
    // result to stay UTF-8.
    return std::string(length - std::min(length, Length(text)), padding);
}

bool IsSurrogate(char16_t unit, char16_t half) {
    // The top six bits tell the halves apart: 0xD83D masks to 0xD800, a high one.
    return (unit & 0xFC00) == half;
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeFirst(text);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        text += FromCodePoint(codePoint);
    }
    return text;
}

std::string FromCodePoint(char32_t codePoint) {
    // GLib may write up to six bytes and adds no terminator, so the returned length sets the
    // string's size.
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(g_unichar_validate(codePoint) ? codePoint : kReplacement, bytes));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D. Its low ten bits,
            // 0x200, give 0xDE00; 0x10000 has none of those bits, so the next line need not
            // subtract it.
            units += static_cast<char16_t>(kHighSurrogate + ((codePoint - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(kLowSurrogate + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A surrogate without its partner skips this branch and is replaced by FromCodePoint. A
        // pair takes two units, hence the extra step of `i` inside.
        if (i + 1 < units.size() && IsSurrogate(units[i], kHighSurrogate) && IsSurrogate(units[i + 1], kLowSurrogate)) {
            codePoint = kFirstSupplementary + ((codePoint - kHighSurrogate) << 10) + (units[++i] - kLowSurrogate);
        }
        text += FromCodePoint(codePoint);
    }
    return text;
}

size_t Length(std::string_view text) {
    return ToCodePoints(text).size();
}

size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string Substring(std::string_view text, size_t start, size_t count) {
    text = Skip(text, start);
    // The second Skip finds what follows the wanted part, and the difference is its length in
    // bytes: for "héllo", 1, 2 that is 5 - 2 = 3, "él".
    return std::string(text.substr(0, text.size() - Skip(text, count).size()));
}

bool IsValidUtf8(std::string_view bytes) {
    // Valid text comes through Sanitize unchanged, and its output is always valid, so invalid
    // input cannot equal it.
    return Sanitize(bytes) == bytes;
}

std::string Sanitize(std::string_view bytes) {
    return Map(bytes, [](char32_t character) { return character; });
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool IsWhiteSpace(char32_t character) {
    // GLib leaves out the vertical tab and the next-line control, which Unicode counts.
    return character == U'\v' || character == 0x85 || g_unichar_isspace(character);
}

bool IsLetter(char32_t character) {
    return g_unichar_isalpha(character);
}

bool IsDigit(char32_t character) {
    return g_unichar_isdigit(character);
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsWordCharacter(char32_t character) {
    return IsLetterOrDigit(character) || g_unichar_ismark(character) ||
           g_unichar_type(character) == G_UNICODE_CONNECT_PUNCTUATION;
}

bool IsUpper(char32_t character) {
    return g_unichar_isupper(character);
}

bool IsLower(char32_t character) {
    return g_unichar_islower(character);
}

char32_t ToUpper(char32_t character) {
    return g_unichar_toupper(character);
}

char32_t ToLower(char32_t character) {
    return g_unichar_tolower(character);
}

std::string ToUpper(std::string_view text) {
    return Map(text, g_unichar_toupper);
}

std::string ToLower(std::string_view text) {
    return Map(text, g_unichar_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Characters map one to one, so "straße" does not equal "STRASSE".
    return ToUpper(a) == ToUpper(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool IsBlank(std::string_view text) {
    return WithoutStart(text, IsWhiteSpace).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutStart(text, IsWhiteSpace));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutStart(text, IsWhiteSpace));
}

std::string TrimEnd(std::string_view text) {
    return std::string(WithoutEnd(text, IsWhiteSpace));
}

std::string Trim(std::string_view text, std::string_view characters) {
    // The string from TrimStart lives until TrimEnd has copied its part of it.
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(WithoutStart(text, AnyOf(characters)));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(WithoutEnd(text, AnyOf(characters)));
}

std::string PadLeft(std::string_view text, size_t length, char padding) {
    return Padding(text, length, padding).append(text);
}

std::string PadRight(std::string_view text, size_t length, char padding) {
    return std::string(text) + Padding(text, length, padding);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at once and never move on, so the whole text counts as
        // the last piece.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (empties == Empties::Keep || !piece.empty()) pieces.emplace_back(piece);
        // Tested after the piece is stored, so "a," keeps its empty last piece, and before the
        // next line, which must not add to npos.
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    return Split(text, std::string_view(&separator, 1), empties);
}

std::vector<std::string> SplitLines(std::string_view text, Empties empties) {
    // CRLF is folded into LF first; a CR on its own stays in its line.
    return Split(Replace(text, "\r\n", "\n"), '\n', empties);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empties, which mark adjacent matches: "aXXb" splits into "a", "" and
    // "b", and joining with "-" gives "a--b". Inserted text is not searched again.
    return Join(Split(text, from), to);
}

}  // namespace Engine::Strings
