// DateTime to and from text.

#include <array>
#include <span>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/core/time_pattern.h"

namespace Engine {
namespace {

using TimePattern::Digits;
using TimePattern::Token;

// WriteField and ReadField both switch on these letters. A letter added here needs a case in each,
// or it is handled as plain text.
constexpr std::string_view kFieldLetters = "yMdHhmsft";
constexpr std::string_view kDefaultPattern = "dd-MM-yyyy HH:mm:ss";
constexpr int kFractionDigits = 7;
// Two-digit years stand for 1950 to 2049.
constexpr int kFirstShortYear = 1950;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kHalfDayNames = {"AM", "PM"};

// Three letters in a pattern ask for three letters of the name.
std::string Name(std::string_view name, int count) {
    return std::string(count == 3 ? name.substr(0, 3) : name);
}

std::string WriteField(DateTime time, Token token) {
    const int count = token.count;
    // A count of 0 marks a literal character, so a quoted 'd' goes to the default case and is not
    // taken for a day.
    switch (count > 0 ? token.character : 0) {
        case 'y': return Digits(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M': return count <= 2 ? Digits(time.Month(), count) : Name(kMonthNames[time.Month() - 1], count);
        case 'd':
            return count <= 2 ? Digits(time.Day(), count) : Name(kDayNames[static_cast<int>(time.DayOfWeek())], count);
        case 'H': return Digits(time.Hour(), count);
        // Puts the hour on a 12-hour dial: 0 gives 11 % 12 + 1 = 12, 12 gives 12 and 13 gives 1.
        case 'h': return Digits((time.Hour() + 11) % 12 + 1, count);
        case 'm': return Digits(time.Minute(), count);
        case 's': return Digits(time.Second(), count);
        case 'f': return TimePattern::Fraction(time.Ticks(), count);
        case 't': return std::string(kHalfDayNames[time.Hour() / 12]);
        default: return std::string(1, token.character);
    }
}

// Reads a text from the left, pattern by pattern, collecting the parts of a date.
class DateReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit DateReader(std::string_view text) : _rest(text) {}

    // Reads all of the pattern, or nothing.
    bool Read(std::string_view pattern) {
        // Works on a copy that replaces this reader only once the whole pattern has matched. A
        // failed try leaves the position and the parts as they were, so Parse can go on to another
        // pattern.
        DateReader attempt = *this;
        for (const Token token : TimePattern::Split(pattern, kFieldLetters)) {
            if (!attempt.ReadField(token)) return false;
        }
        *this = attempt;
        return true;
    }

    // Takes every digit that follows, though only the first seven count.
    bool ReadFraction() {
        const size_t count = std::min(_rest.find_first_not_of("0123456789"), _rest.size());
        // Padded to seven digits, the number is a count of ticks: "5" becomes 5000000, half a
        // second. Further digits are cut off, not rounded.
        _fraction = ParseInt(Strings::PadRight(_rest.substr(0, count), kFractionDigits, '0').substr(0, kFractionDigits))
                        .value_or(0);
        _rest.remove_prefix(count);
        return count > 0;
    }

    // Reads "Z", "+02:00" or "-0530" when one is there.
    bool ReadZone() {
        // Text that ends here has no zone; it passes and the offset stays zero.
        if (Read("Z") || _rest.empty()) return true;
        const int sign = Read("-") ? -1 : Read("+") ? 1 : 0;
        int hours = 0;
        int minutes = 0;
        if (sign == 0 || !ReadNumber(2, hours)) return false;
        // The colon is optional, so the result is ignored.
        Read(":");
        if (!ReadNumber(2, minutes)) return false;
        // The sign goes on both parts: "-0530" is -5 hours and -30 minutes. Result subtracts the
        // offset, so 12:00 there becomes 17:30.
        _offset = TimeSpan(sign * hours, sign * minutes, 0);
        return true;
    }

    // None when text is left over or the parts make no date.
    std::optional<DateTime> Result() const {
        if (!_rest.empty()) return {};
        try {
            // AM or PM matters only if one was read and the hour is at most 12: 12 AM gives 0, 12
            // PM gives 12 and 3 PM gives 15, while an hour of 15 stays as it is.
            const int hour = _halfDay < 0 || _hour > 12 ? _hour : _hour % 12 + 12 * _halfDay;
            // The fields are not checked as they are read; the constructor throws for one such as
            // 30 February, and that becomes none.
            return DateTime(_year, _month, _day, hour, _minute, _second).AddTicks(_fraction) - _offset;
        } catch (const std::out_of_range&) {
            return {};
        }
    }

private:
    bool ReadField(Token token) {
        const int count = token.count;
        int weekday = 0;
        switch (count > 0 ? token.character : 0) {
            case 'y': return ReadYear(count);
            case 'M': return count <= 2 ? ReadNumber(count, _month) : ReadName(kMonthNames, count, 1, _month);
            // A weekday name has to be a known one, but its value is dropped: the date comes from
            // the other parts.
            case 'd': return count <= 2 ? ReadNumber(count, _day) : ReadName(kDayNames, count, 0, weekday);
            case 'H':
            // Both hour letters fill the same field, and Result applies the half day afterwards.
            case 'h': return ReadNumber(count, _hour);
            case 'm': return ReadNumber(count, _minute);
            case 's': return ReadNumber(count, _second);
            case 'f': return ReadFraction();
            case 't': return ReadName(kHalfDayNames, count, 0, _halfDay);
            default: return Take(std::string_view(&token.character, 1));
        }
    }

    bool Take(std::string_view expected) {
        // Letter case is ignored, so "t" and "z" pass for "T" and "Z". A text shorter than what is
        // expected does not match.
        if (!Strings::EqualsIgnoreCase(_rest.substr(0, expected.size()), expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    // A field of one letter takes one digit or two.
    bool ReadNumber(int count, int& value) {
        // The window is at least two characters wide: "d" takes "7" or "17", "dd" refuses "7", and
        // "yyyy" needs four digits. On failure neither the value nor the position changes.
        const std::string_view field = _rest.substr(0, std::max(count, 2));
        const std::string_view digits = field.substr(0, field.find_first_not_of("0123456789"));
        const auto number = ParseInt(digits);
        if (!number || std::ssize(digits) < count) return false;
        value = *number;
        _rest.remove_prefix(digits.size());
        return true;
    }

    bool ReadYear(int count) {
        if (!ReadNumber(count, _year)) return false;
        // Places two digits in the hundred years from 1950: 49 gives 1950 + 99 % 100 = 2049, and
        // 50 gives 1950 + 100 % 100 = 1950. The added 100 keeps the remainder from going negative.
        if (count <= 2) _year = kFirstShortYear + (_year + 100 - kFirstShortYear % 100) % 100;
        return true;
    }

    bool ReadName(std::span<const std::string_view> names, int count, int firstValue, int& value) {
        for (int i = 0; i < std::ssize(names); ++i) {
            // Take moves on only when it matches, so each name is tried at the same place.
            if (!Take(Name(names[i], count))) continue;
            value = firstValue + i;
            return true;
        }
        return false;
    }

    std::string_view _rest;
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    int _fraction = 0;
    // Stays -1 until AM (0) or PM (1) is read.
    int _halfDay = -1;
    TimeSpan _offset;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token token : TimePattern::Split(pattern.empty() ? kDefaultPattern : pattern, kFieldLetters)) {
        text += WriteField(*this, token);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    return reader.Read(pattern) ? reader.Result() : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    DateReader reader(trimmed);
    if (!reader.Read("yyyy-MM-dd") && !reader.Read("dd-MM-yyyy")) return {};
    if (reader.Read("THH:mm") || reader.Read(" H:mm")) {
        // Seconds are optional, and a fraction is tried only after them. Whatever is then neither
        // zone nor end of text makes ReadZone fail.
        if (reader.Read(":ss")) reader.Read(".f");
        if (!reader.ReadZone()) return {};
    }
    return reader.Result();
}

}  // namespace Engine
