/*
 * Covers the way from values to text and back: plain text, number formats, placeholder patterns,
 * parsing, rounding and type names. The writing tests are tables of produced and expected texts
 * checked by one helper, and the reading tests check what is refused as much as what is accepted.
 */
#include "engine/core/format.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/numbers.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

// The narrow underlying type matters: 7 and 9 fit without having a name, while 300 does not fit.
enum class Fruit : int8_t { Apple, Pear = 5 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

template <class T>
struct Crate {};

// A wrong text does not end the loop, so one run shows the failures of a whole table.
void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Format, WritesValuesInTheirShortestForm) {
    // A float is written with the fewest digits that lead back to it, so 0.1f is not widened to a
    // double first. ToText7 keeps seven significant digits: 16777216 becomes 1.677722E+07, while
    // 1234567 has just seven and stays plain.
    ExpectTexts({{ToText(300.0f), "300"},
                 {ToText(0.1f), "0.1"},
                 {ToText(0.1 + 0.2), "0.30000000000000004"},
                 {ToText(-0.0f), "0"},
                 {ToText(1e15), "1E+15"},
                 {ToText(0.0001f), "0.0001"},
                 {ToText(-1.5e-5f), "-1.5E-05"},
                 {ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
                 {ToText(std::numeric_limits<float>::quiet_NaN()), "NaN"},
                 {ToText(true), "True"},
                 {ToText(Fruit::Pear), "Pear"},
                 {ToText(Fruit{7}), "7"},
                 {ToText(std::optional<int>()), ""},
                 {ToText7(16777216.0f), "1.677722E+07"},
                 {ToText7(1234567.0f), "1234567"},
                 {ToText7(1.0f / 3), "0.3333333"}});
}

TEST(Format, FollowsNumberFormats) {
    // Rounding works on the decimal digits, halves away from zero: 9.995f lies slightly below
    // 9.995 in binary and still gives 10.00. A result that rounds to zero loses its minus sign,
    // and a negative int in hexadecimal shows its 32-bit two's complement.
    ExpectTexts({{FormatValue(5, "00"), "05"},
                 {FormatValue(-5, "00"), "-05"},
                 {FormatValue(123, "00"), "123"},
                 {FormatValue(9.995f, "0.00"), "10.00"},
                 {FormatValue(2.5, "0"), "3"},
                 {FormatValue(-0.001, "0.00"), "0.00"},
                 {FormatValue(0.005, "0.00"), "0.01"},
                 {FormatValue(0.0009, "0.00"), "0.00"},
                 {FormatValue(1.0f, "0.#"), "1"},
                 {FormatValue(0.05f, "0.##########"), "0.05"},
                 {FormatValue(0.5, "#.##"), ".5"},
                 {FormatValue(0, "#"), ""},
                 {FormatValue(1e12f, "#"), "1000000000000"},
                 {FormatValue(1234567, "#,##0"), "1,234,567"},
                 {FormatValue(0.256, "0.0%"), "25.6%"},
                 {FormatValue(3, "x0 left"), "x3 left"},
                 {FormatValue(-123456.7, "N0"), "-123,457"},
                 {FormatValue(2, "F2"), "2.00"},
                 {FormatValue(-7, "D3"), "-007"},
                 {FormatValue(10, "X2"), "0A"},
                 {FormatValue(-1, "x"), "ffffffff"},
                 {FormatValue(12345.0, "E2"), "1.23E+004"}});
}

TEST(Format, FillsPatternsAndLeavesBadPlaceholdersAsWritten) {
    // Doubled braces stand for one, and width counts characters, so the two-byte é gets two spaces
    // to fill three places. Text put in for a placeholder is not searched for placeholders again.
    // An unusable index or an enormous width leaves the placeholder as it stands.
    ExpectTexts({{Format("{1:00}:{0:00} {{{0}}}", 7, 12), "12:07 {7}"},
                 {Format("[{0,3}|{0,-3}]", "é"), "[  é|é  ]"},
                 {Format("at {0:HH:mm}", DateTime(2026, 3, 7, 9, 5)), "at 09:05"},
                 {Format("{0}", "{0}"), "{0}"},
                 {Format("{1} {-1} {x} {} { {0} } {0", 4), "{1} {-1} {x} {} { 4 } {0"},
                 {Format("{0,2000000000}", 4), "{0,2000000000}"}});
}

TEST(Parse, TakesOnlyAWholeValueInRange) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    // Seven digits turn 16777216 into 16777220, which a float can hold exactly.
    EXPECT_EQ(ParseFloat("1.677722E+07"), 16777220.0f);
    EXPECT_EQ(ParseBool("fALSE "), false);
    for (const char* text : {"", "12abc", "+-1", "1 2", "0x10", "1,5", "nan", "inf", "1e99"}) {
        // The conditions ask whether a value is present, so a parsed 0 or false would fail the
        // test too.
        EXPECT_FALSE(ParseInt(text) || ParseFloat(text) || ParseBool(text)) << text;
    }
    EXPECT_FALSE(ParseInt("2147483648"));

    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("pear", true), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("9"), Fruit{9});
    // Case counts unless the second argument is true, and a number must fit the enum's underlying
    // type.
    EXPECT_FALSE(ParseEnum<Fruit>("pear") || ParseEnum<Fruit>("300"));
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // This float is 2 to the 31st, one more than an int can hold.
    EXPECT_EQ(FloorToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(CeilToInt(-std::numeric_limits<float>::infinity()), INT32_MIN);
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // Plain division would give 0 and remainder -1; rounding down gives -1 and 4, and -1 * 5 + 4
    // is -1 again.
    EXPECT_EQ(FloorDiv(-1, 5), -1);
    EXPECT_EQ(FloorMod(-1, 5), 4);
}

TEST(TypeName, LeavesNamespacesAndArgumentsOutOfTheShortForm) {
    // Crate sits in an unnamed namespace, of which the full name shows nothing.
    EXPECT_EQ(FullTypeName<Crate<DateTime>>(), "Engine.Crate<Engine.DateTime>");
    EXPECT_EQ(ShortTypeName<Crate<DateTime>>(), "Crate");
}

}  // namespace
}  // namespace Engine
