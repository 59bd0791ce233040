/*
 * Writes numbers as text under a standard format, such as "F2", or a picture, such as "#,##0.00".
 * Each value other than hexadecimal, NaN and infinity first becomes a Decimal, and rounding,
 * scaling and padding are then done on its digits, not in binary. ReadStandard decides the path:
 * what it does not recognise is treated as a picture. Integers enter through WriteInteger and
 * reals through WriteReal, which also chooses how many digits to trust.
 */
#include "engine/core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

namespace Engine::NumberFormat {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// With no format, a real number stays in plain form while it has at most this many whole digits.
constexpr int kPlainWholeDigits = 15;
// The largest 64-bit value has 20 digits, so an integer with no precision given never turns to
// exponent form.
constexpr int kIntegerDigits = 20;

// A number as decimal digits: 0.digits x 10^point. Zero has no digits, and no number ends in a zero digit.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 1200 is "12" with point 4, and 0.05 is "5" with point -1.
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as zero, which lets Slice pad on either side.
    char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    void Normalize() {
        // For all zeros the search gives npos, and npos + 1 is 0, so everything is erased. The
        // reset then drops the sign too: -0.001 to two decimals is "0.00".
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    // Keeps that many leading digits; a half goes away from zero.
    void Round(int count) {
        if (count >= Count()) return;
        const bool up = At(count) >= '5';
        digits.resize(std::max(count, 0));
        if (up) {
            // Trailing nines would carry, so they are dropped and the digit before them is raised.
            // If none is left, a new leading digit is made: 9.96 to two digits goes from "996",
            // point 1, to "1", point 2, which is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Normalize();
    }

    void RoundToDecimals(int decimals) { Round(point + decimals); }
    void Shift(int places) { point += digits.empty() ? 0 : places; }

    std::string Slice(int from, int to) const {
        std::string text;
        for (int i = from; i < to; ++i) {
            text += At(i);
        }
        return text;
    }
    // Starts before the first digit when more places are wanted: 7 with three digits starts at -2
    // and gives "007".
    std::string Whole(int minDigits) const { return Slice(std::min(0, point - minDigits), point); }
    std::string Fraction(int decimals) const { return Slice(point, point + decimals); }
    const char* Sign() const { return negative ? "-" : ""; }
};

Decimal FromInteger(bool negative, uint64_t magnitude) {
    Decimal number{negative, std::to_string(magnitude)};
    // Must be set before Normalize strips the trailing zeros, or 1200 would become 12.
    number.point = number.Count();
    number.Normalize();
    return number;
}

// With that many significant digits, or with the fewest that read back.
template <class Real>
Decimal FromReal(Real value, std::optional<int> digitCount) {
    // The extra room is for the point, the exponent and the digits of the shortest form.
    std::string text(digitCount.value_or(0) + 32, '\0');
    char* const last = text.data() + text.size();
    constexpr auto kForm = std::chars_format::scientific;
    // The precision of to_chars counts digits after the point, hence one less.
    const auto written = digitCount ? std::to_chars(text.data(), last, std::abs(value), kForm, *digitCount - 1)
                                    : std::to_chars(text.data(), last, std::abs(value), kForm);
    text.resize(written.ptr - text.data());
    const size_t exponent = text.find('e');
    // The exponent is for one digit before the point, while Decimal has none there: 1.25e+02
    // becomes "125" with point 3.
    Decimal number{value < 0, text.substr(0, exponent), std::stoi(text.substr(exponent + 1)) + 1};
    std::erase(number.digits, '.');
    number.Normalize();
    return number;
}

// A letter and up to two digits of precision.
struct Standard {
    char letter = 0;
    bool lowerCase = false;
    std::optional<int> precision;
};

std::optional<Standard> ReadStandard(std::string_view format) {
    if (format.empty()) return Standard{'G'};
    // An empty result means a picture. "F2" passes, but "F123" is too long and "0.0" fails the
    // letter test below.
    if (format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos) return {};
    const bool lowerCase = format[0] >= 'a';
    Standard standard{static_cast<char>(lowerCase ? format[0] - 'a' + 'A' : format[0]), lowerCase};
    if (std::string_view("DEFGNPRX").find(standard.letter) == format.npos) return {};
    if (format.size() > 1) standard.precision = std::stoi(std::string(format.substr(1)));
    return standard;
}

std::string Grouped(std::string whole) {
    // Goes from the right so that earlier commas do not shift later places, and stops before 0 so
    // that "123456" gets no leading comma.
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) {
        whole.insert(i, 1, ',');
    }
    return whole;
}

std::string Fixed(Decimal number, int decimals, bool grouped = false) {
    // Rounds before the whole part is cut, so that a carry reaches it: 9.996 to two decimals is
    // "10.00".
    number.RoundToDecimals(decimals);
    const std::string whole = grouped ? Grouped(number.Whole(1)) : number.Whole(1);
    return number.Sign() + whole + (decimals > 0 ? "." + number.Fraction(decimals) : "");
}

std::string Scientific(Decimal number, int decimals, int exponentDigits, bool lowerCase) {
    // Rounding may move the point, so the exponent is read afterwards: 9.99 with one decimal
    // becomes 1.0 with exponent 1.
    number.Round(decimals + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.Shift(-exponent);
    return fmt::format("{}{}{:+0{}}", Fixed(number, decimals), lowerCase ? 'e' : 'E', exponent, exponentDigits + 1);
}

std::string General(const Decimal& number, int plainDigits, bool lowerCase) {
    // 0.0001 has point -3 and stays plain; 0.00001 has -4 and becomes "1E-05".
    if (number.point > plainDigits || number.point < -3) return Scientific(number, number.Count() - 1, 2, lowerCase);
    return Fixed(number, std::max(number.Count() - number.point, 0));
}

std::string WriteStandard(Decimal number, const Standard& format, int plainDigits) {
    switch (format.letter) {
        case 'F': return Fixed(number, format.precision.value_or(2));
        case 'N': return Fixed(number, format.precision.value_or(2), true);
        case 'P': number.Shift(2); return Fixed(number, format.precision.value_or(2), true) + " %";
        case 'E': return Scientific(number, format.precision.value_or(6), 3, format.lowerCase);
        case 'D':
            number.RoundToDecimals(0);
            // The sign is not counted as a digit: -5 under "D3" is "-005".
            return number.Sign() + number.Whole(std::max(format.precision.value_or(1), 1));
        default:
            // An empty optional compares below any number, so a missing precision and a zero one
            // both skip this. With "G2", 1234 is rounded to 1200 and, having four whole digits,
            // becomes "1.2E+03".
            if (format.precision > 0) {
                plainDigits = *format.precision;
                number.Round(plainDigits);
            }
            return General(number, plainDigits, format.lowerCase);
    }
}

// The digit places are the first run of "0#.,"; the text around them is copied.
std::string WritePicture(Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) return std::string(picture);
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    // The min keeps substr in range when the picture has no point.
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    const auto countPlaces = [](std::string_view part) {
        return static_cast<int>(std::ranges::count(part, '0') + std::ranges::count(part, '#'));
    };

    if (picture.find('%') != picture.npos) number.Shift(2);
    number.RoundToDecimals(countPlaces(fraction));
    // Every place from the first '0' on must be filled: "#,##0" asks for one digit, "0000" for
    // four. With only '#' a zero whole part is left out, so 0.5 under "#.0" is ".5".
    std::string text = number.Whole(countPlaces(whole.substr(std::min(whole.find('0'), whole.size()))));
    if (whole.find(',') != whole.npos) text = Grouped(text);
    // Decimals up to the last '0' are always shown, later '#' places only if a digit remains after
    // rounding. 1234.5 under "#,##0.00" is "1,234.50", and 1.5 under "0.0##" is "1.5".
    const int decimals =
        std::max(countPlaces(fraction.substr(0, fraction.rfind('0') + 1)), number.Count() - number.point);
    if (decimals > 0) text += "." + number.Fraction(decimals);
    // The sign goes before the copied text, so -5 under "$0" is "-$5".
    return fmt::format("{}{}{}{}", number.Sign(), picture.substr(0, first), text, picture.substr(end));
}

std::string WriteInteger(bool negative, uint64_t magnitude, uint64_t bits, std::string_view format) {
    const auto standard = ReadStandard(format);
    if (!standard) return WritePicture(FromInteger(negative, magnitude), format);
    if (standard->letter != 'X') return WriteStandard(FromInteger(negative, magnitude), *standard, kIntegerDigits);
    // Hexadecimal shows the stored bits, not a sign and magnitude; the precision is the least
    // width, filled with zeros.
    const int width = standard->precision.value_or(1);
    return standard->lowerCase ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
}

template <class Real>
std::string WriteReal(Real value, int digitCount, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const auto standard = ReadStandard(format);
    if (!standard) return WritePicture(FromReal(value, digitCount), format);
    const bool general = standard->letter == 'G' || standard->letter == 'R';
    if (general && !(standard->precision > 0)) {
        // Without a precision the shortest digits that read back are used, so 0.1f is "0.1".
        return General(FromReal(value, std::nullopt), kPlainWholeDigits, standard->lowerCase);
    }
    // Asking for more significant digits than usual must give real ones, not padding.
    if (general) digitCount = std::max(digitCount, *standard->precision);
    return WriteStandard(FromReal(value, digitCount), *standard, kPlainWholeDigits);
}

}  // namespace

std::string Write(int64_t value, int byteCount, std::string_view format) {
    const auto bits = static_cast<uint64_t>(value);
    // Negating in unsigned form also holds for the lowest int64_t, whose magnitude has no signed
    // form. The mask drops the sign extension, so -1 in one byte is "FF" in hexadecimal;
    // `byteCount` must be 1 to 8 for the shift to be valid.
    return WriteInteger(value < 0, value < 0 ? 0 - bits : bits, bits & (~uint64_t{0} >> (64 - 8 * byteCount)), format);
}

std::string Write(uint64_t value, std::string_view format) {
    return WriteInteger(false, value, value, format);
}

std::string Write(float value, std::string_view format) {
    return WriteReal(value, kFloatDigits, format);
}

std::string Write(double value, std::string_view format) {
    return WriteReal(value, kDoubleDigits, format);
}

}  // namespace Engine::NumberFormat
