/*
 * Compares number types and text helpers with tables of inputs and expected text. The typed tests
 * run one table over both BigNumberD and BigNumberF, so such a table holds results on which the
 * two agree; where they differ, a later test states both. Decimal refuses or throws on what it
 * cannot hold, while the big numbers log a message and go on with a substitute value.
 */
#include <limits>

#include <gmock/gmock.h>

#include "framework/common/debug.h"
#include "framework/numbers/big_number_d.h"
#include "framework/numbers/big_number_helper.h"
#include "support/log_capture.h"

namespace Quendel {
namespace {

Decimal Dec(std::string_view text) {
    return Decimal::Parse(text).value();
}

TEST(Decimal, KeepsPlacesAndRoundsHalfToEven) {
    // A sum keeps the longer fraction and a product adds the places, 1 + 2 giving -0.300, while a
    // quotient drops closing zeros. Values from floating point lose the digits beyond the type's
    // precision: 0.1 + 0.2 is held as 0.30000000000000004 and becomes 0.3.
    const std::pair<Decimal, std::string> cases[] = {
        {Dec("1.10") + Dec("0.2"), "1.30"},
        {Dec("-1.5") * Dec("0.20"), "-0.300"},
        {Dec("1500.00") / 1000, "1.5"},
        {Decimal(-2) / 3, "-0.6666666666666666666666666667"},
        {Decimal(100) / 3, "33.333333333333333333333333333"},
        {Dec("-7.5") % 2, "-1.5"},
        {Dec("2.345").Round(2), "2.34"},
        {Dec("-0.4").Round(0), "0"},
        {Decimal(999999995904.0f), "1000000000000"},
        {Decimal(0.1 + 0.2), "0.3"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
    // Unlike Round, which takes a tie to the even neighbour, this takes it away from zero.
    EXPECT_EQ(Dec("-2.5").ToWholeString(), "-3");
}

TEST(Decimal, RefusesWhatItCannotHold) {
    // The last text is 2^96; the largest value that fits is one less, as the overflowing sum below
    // shows.
    for (const char* text : {"", "-", ".", "1.2.3", "1e5", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    EXPECT_THROW(Dec("79228162514264337593543950335") + 1, std::overflow_error);
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
}

template <class Number>
class BigNumbers : public testing::Test {};
using NumberTypes = testing::Types<BigNumberD, BigNumberF>;
TYPED_TEST_SUITE(BigNumbers, NumberTypes);

TYPED_TEST(BigNumbers, WriteUnitsAndDigits) {
    // The unit is chosen before rounding to three digits, so 999.999 thousand becomes 1000K and
    // not 1M.
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {12345, "12.3K"},
        {999999, "1000K"},
        {1234567, "1.23M"},
        {-1234567, "-1.23M"},
        {1'000'000'000'000, "1T"},
        {1'000'000'000'000'000, "1AA"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TypeParam(value).GetKKKString(), text);
        EXPECT_EQ(TypeParam(value).ToString(), std::to_string(value));
    }
    for (const char* unit : {"K", "T", "AA", "ZZ", "AAA", "AAAA"})
        EXPECT_EQ(TypeParam(2, unit).GetKKKUnit(), unit);
    // After T at 12 the units repeat one letter: AA is 15, BB is 18, ZZ is 90, and so AAA is 15 +
    // 26 * 3 = 93.
    EXPECT_EQ(TypeParam::GetPowFromUnit("AAA"), 93);
    EXPECT_EQ(TypeParam::GetPowFromUnit("k"), 0);
    EXPECT_EQ(TypeParam(2, "k").ToLong(), 2000);
    EXPECT_EQ(TypeParam(2, "aa").ToLong(), 2'000'000'000'000'000);
}

TYPED_TEST(BigNumbers, Calculate) {
    using N = TypeParam;
    // The second argument is a power of ten: N(625, 40) is 6.25E+42, whose root is 2.5E+21. An odd
    // power cannot simply be halved: the root of 9E+41 is that of 90E+40, or 9.49E+20.
    const std::pair<N, std::string> cases[] = {
        {N(2, 20) + N(5, 19), "2.5E+20"},
        {N(5, 19) - N(2, 20), "-1.5E+20"},
        {N(2, 20) - N(2, 20), "0"},
        {N(9, 30) * N(9, 30), "8.1E+61"},
        {N(9, 14) * N(9, 14), "8.1E+29"},
        {0.5f * N(5, 40), "2.5E+40"},
        {N(6, 40) / N(4, 20), "1.5E+20"},
        {N(6, 40) / 4e-25f, "1.5E+65"},
        {N(11) % 4, "3"},
        {N(3).Pow(2), "9"},
        {N(-2).Pow(3), "-8"},
        {N(10).Pow(-1), "0.1"},
        {N(1).Pow(0.5f), "1"},
        {N(0.4f).Pow(0.5f), "0.63"},
        {N(-2).Pow(-1), "-0.5"},
        {N(-2).Pow(0.5f), "1.41"},
        {N(1).Pow(2.5f), "1"},
        {N(2).Pow(1000), "1.07E+301"},
        {N(0.002f).Pow(-20), "9.54E+53"},
        {N(625, 40).Sqrt(), "2.5E+21"},
        {N(9, 41).Sqrt(), "9.49E+20"},
        {N::Lg(N(3, 400), 10), "400.48"},
        {N::Max(N(-2, 30), N(-5)), "-5"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.GetNotationString(), text);
    }
}

TYPED_TEST(BigNumbers, LogFaultsAndGoOn) {
    using N = TypeParam;
    Debug::SetEnabled(true);
    Testing::LogCapture log;
    // Division by zero gives back the dividend.
    EXPECT_EQ((N(1) / 0).ToString(), "1");
    EXPECT_EQ(log.Count("Could not divide to Zero!"), 1);
    EXPECT_EQ(N("12abc").ToString(), "0");
    EXPECT_EQ(log.Count("Could not convert value 12abc"), 1);
    EXPECT_EQ(N(2, 30).ToInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(log.Count("Value is invalid, can not be Integer! 2000"), 1);
    // Infinity, the logarithm of zero, the root of a negative number and a power that grows too
    // large become 0 and log four messages together.
    for (const N& number : {N(std::numeric_limits<float>::infinity()), N::Lg(N(), 10), N(-4).Sqrt(), N(7).Pow(1e30f)})
        EXPECT_EQ(number.ToString(), "0");
    EXPECT_EQ(log.Count("not finite"), 4);
}

TEST(BigNumberD, IsExactWhereTheFloatFormIsNot) {
    EXPECT_EQ((BigNumberD(1, 20) + 1).ToString(), "100000000000000000001");
    EXPECT_EQ((BigNumberF(1, 20) + 1).ToString(), "100000000000000000000");
    EXPECT_EQ(BigNumberD(int64_t{999'999'999'999'999}).Length(), 15);
    EXPECT_EQ(BigNumberD(1299999).GetKKKString(), "1.30M");
    EXPECT_EQ(BigNumberF(1299999).GetKKKString(), "1.3M");
    EXPECT_EQ(BigNumberD(1234567).GetNotationString(), "123.46E+4");
    EXPECT_EQ(BigNumberF(1234).GetNotationString(), "123.4E+1");
    // 3 * 10^9 is above the int32_t maximum of 2147483647: the decimal form stops at that maximum,
    // the float form gives 0.
    EXPECT_EQ(BigNumberD(3, 9).ToInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(BigNumberF(3, 9).ToInt(), 0);
    EXPECT_TRUE(BigNumberD(2, 14).GreaterThan(BigNumberF(2, 13)));
    EXPECT_EQ((BigNumberD(2, 14) + BigNumberF(2, 13)).ToString(), "220000000000000");
}

TEST(BigNumberF, ReadsExponentAndUnitText) {
    EXPECT_EQ(BigNumberF("1.5E+20").GetNotationString(), "1.5E+20");
    // Forty twos are about 2.2 * 10^39, above the largest float, so the text cannot be read as a
    // single float.
    EXPECT_EQ(BigNumberF(std::string(40, '2')).Length(), 40);
    const std::pair<std::string, std::string> cases[] = {
        {"", "0"},        {"250", "250"},           {"1.5", "1.5"},
        {"1.5K", "1500"}, {"-1.2345 k", "-1234.5"}, {"3bb", "3000000000000000000"},
    };
    for (const auto& [text, digits] : cases)
        EXPECT_EQ(BigNumberF::ToBigNumber(text).GetString(false), digits);
}

TEST(BigNumberHelper, WritesNotationAndUnits) {
    using namespace BigNumberHelper;
    // Long whole numbers keep four digits before the point and cut the rest: 123456789 is
    // 1234.56789E+05 and gives 1234.56, where rounding would give 1234.57. With a unit, the second
    // argument is the most digits shown, also cut: 9999999 gives 9.99M.
    const std::pair<std::string, std::string> cases[] = {
        {ToNotation("", 2), "0"},
        {ToNotation("1234.567", 2), "1234.57"},
        {ToNotation("123456789", 2), "1234.56E+05"},
        {ToNotation("123405", 2), "1234.05E+02"},
        {ToNotation("1234009", 2), "1234E+03"},
        {ToNotation("1.239E+20", 2), "1.24E+20"},
        {ToKKKNumber("1000000", 3), "1.00M"},
        {ToKKKNumber("1234", 1), "1K"},
        {ToKKKNumber("1234", 9), "1.234K"},
        {ToKKKNumber(0.5f, 3), "0"},
        {ToKKKNumber(999.96f, 3), "1000"},
        {ToKKKNumber(-1234567.0f, 4), "-1.234M"},
        {ToKKKNumber(9999999.0f, 3), "9.99M"},
        {ToKKKNumber(1e15f, 3), "1AA"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace Quendel
