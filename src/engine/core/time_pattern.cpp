/*
 * Cuts a pattern into literals and runs of field letters, and formats the numbers that replace the
 * runs.
 */
#include "engine/core/time_pattern.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/time_span.h"

namespace Engine::TimePattern {

std::vector<Token> Split(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // An escaped character is a literal even inside quotes; a backslash at the very end
            // stands for itself.
            tokens.push_back({pattern[++i]});
        } else if (quoted || fieldLetters.find(c) == fieldLetters.npos) {
            tokens.push_back({c});
        } else {
            const size_t end = std::min(pattern.find_first_not_of(c, i), pattern.size());
            tokens.push_back({c, static_cast<int>(end - i)});
            // The loop's own step then lands on `end`. "hh:mm" gives h twice, a literal colon and
            // m twice.
            i = end - 1;
        }
    }
    return tokens;
}

std::string Digits(int64_t value, int count) {
    // The sign is dropped: -5 with a count of 2 gives "05".
    return fmt::format("{:0{}}", std::abs(value), count);
}

std::string Fraction(int64_t ticks, int count) {
    // Padded before the cut, so 50000 ticks become "0050000" and three digits read "005".
    return Digits(ticks % TimeSpan::kTicksPerSecond, 7).substr(0, count);
}

}  // namespace Engine::TimePattern
