// Splits the patterns of dates and time spans into their fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::TimePattern {

// A run of one field letter, or one character that stands for itself.
struct Token {
    char character = 0;
    // 0 for a literal.
    int count = 0;
};

std::vector<Token> Split(std::string_view pattern, std::string_view fieldLetters);

// Padded with zeros to at least that many digits.
std::string Digits(int64_t value, int count);

// The first digits of the fraction of a second in `ticks`.
std::string Fraction(int64_t ticks, int count);

}  // namespace Engine::TimePattern
