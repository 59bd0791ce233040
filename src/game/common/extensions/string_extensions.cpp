/*
 * Splits names into words, reads digits out of texts and shortens large numbers. Both forms of
 * ToAlphabet end in Shorten, which cuts the decimal digits as text, so no integer type limits the
 * size of the number. UnitFor then finds the suffix from the count of digits alone.
 */
#include "game/common/extensions/string_extensions.h"

#include "engine/core/device.h"
#include "engine/core/strings.h"

namespace Game::StringExtensions {
namespace {

namespace Strings = Engine::Strings;

// Needs at least four digits, since the unsigned subtraction would wrap around below that; Shorten
// returns shorter numbers before it gets here. Four to six digits give K, and sixteen are the
// first to give AA.
std::string UnitFor(size_t digitCount) {
    constexpr std::string_view kFirstUnits = "KMBT";
    const size_t unit = (digitCount - 1) / 3 - 1;
    if (unit < kFirstUnits.size()) return {kFirstUnits[unit]};
    const size_t pair = unit - kFirstUnits.size();
    return {char('A' + pair / 26), char('A' + pair % 26)};
}

std::string Shorten(std::string_view integer, size_t longestNegative) {
    const bool negative = integer.starts_with('-');
    const std::string_view digits = integer.substr(negative ? 1 : 0);
    // With a limit of 4, "-1234" comes back unchanged; with 3 it becomes "-1.23K".
    if (digits.size() <= (negative ? longestNegative : 3)) return std::string(integer);

    // One to three digits stand before the point, so that the rest are whole groups of three:
    // 12345 has a lead of 2 and gives "12.34K".
    const size_t lead = (digits.size() - 1) % 3 + 1;
    // Zeros at the end are dropped, and the point with them if nothing is left: 1200 gives "1.2K"
    // and 1000 gives "1K".
    const std::string decimals = Strings::TrimEnd(digits.substr(lead, 2), "0");
    return Format("{0}{1}{2}{3}{4}", negative ? "-" : "", digits.substr(0, lead), decimals.empty() ? "" : ".", decimals,
                  UnitFor(digits.size()));
}

}  // namespace

std::string SeparateWords(std::string_view text) {
    // Works on code points, so that a character of several bytes is not split.
    const std::u32string characters = Strings::ToCodePoints(text);
    std::u32string words;
    for (size_t i = 0; i < characters.size(); ++i) {
        const bool startsNumber = i >= 2 && Strings::IsDigit(characters[i]) && !Strings::IsDigit(characters[i - 1]);
        if (startsNumber || (i >= 1 && Strings::IsUpper(characters[i]))) words += U'_';
        words += characters[i];
    }
    return Strings::FromCodePoints(words);
}

std::string ToSnakeCase(std::string_view text) {
    // Lowering comes last, because the capitals mark where words begin.
    return Strings::ToLower(SeparateWords(text));
}

int64_t GetFirstNumberElement(int64_t number) {
    // A negative number skips the loop, and % keeps its sign: -52 gives -2.
    while (number > 9) {
        number /= 10;
    }
    return number % 10;
}

int32_t ConvertToNumber(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // Without a digit the search gives npos; the cap then removes the whole text instead of
    // reading past its end.
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    return Engine::ParseInt(text.substr(0, text.find_first_not_of(kDigits))).value_or(-1);
}

std::string ToAlphabet(int64_t number) {
    return Shorten(std::to_string(number), 3);
}

std::string ToAlphabet(std::string_view number) {
    // The fraction is cut first, so that its digits do not count towards the unit. Without a
    // point, the whole text is kept.
    return Shorten(number.substr(0, number.find('.')), 4);
}

void CallActionClean(std::function<void()>& action) {
    // Through a copy, since the action may replace itself.
    if (const auto running = action) running();
    // This also drops a replacement that the action stored while it ran.
    action = nullptr;
}

void CopyToClipboard(std::string_view text) {
    Engine::Device::SetClipboard(text);
}

}  // namespace Game::StringExtensions
