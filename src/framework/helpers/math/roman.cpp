#include "framework/helpers/math/roman.h"

#include <stdexcept>
#include <utility>

namespace Quendel::Roman {
namespace {

constexpr std::pair<int, std::string_view> kNumerals[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
};

int ValueOf(char letter) {
    for (const auto& [value, text] : kNumerals) {
        if (text == std::string_view(&letter, 1)) return value;
    }
    throw std::out_of_range(std::string(1, letter) + " is not a Roman numeral");
}

}  // namespace

std::string To(int number) {
    std::string roman;
    for (const auto& [value, text] : kNumerals) {
        for (; number >= value; number -= value) {
            roman += text;
        }
    }
    return roman;
}

int From(std::string_view roman) {
    int total = 0;
    int previous = 0;
    for (const char letter : roman) {
        const int value = ValueOf(letter);
        total += previous < value ? value - 2 * previous : value;
        previous = value;
    }
    return total;
}

}  // namespace Quendel::Roman
