/*
 * Checks that text is handled by characters although it is stored as UTF-8 bytes, that malformed
 * input is repaired or recognised, and that splitting and replacing keep empty pieces.
 */
#include "engine/core/strings.h"

#include <gmock/gmock.h>

namespace Engine::Strings {
namespace {

using testing::ElementsAre;

TEST(Strings, CountCharactersNotBytes) {
    // Characters of one, three, four and two bytes: ten bytes, but a length of 4.
    const std::string text = "a€😀é";
    EXPECT_EQ(Length(text), 4u);
    EXPECT_EQ(ToUtf16(text), u"a€😀é");
    EXPECT_EQ(FromUtf16(u"a€😀é"), text);
    EXPECT_EQ(Substring(text, 1, 2), "€😀");
    EXPECT_EQ(Substring(text, 9), "");
    EXPECT_EQ(ToUpper("éiß я"), "ÉIß Я");
    EXPECT_EQ(Trim("\u3000\t a b\u00A0\r\n"), "a b");
    EXPECT_EQ(Trim("€1€2,€", ",€"), "1€2");
}

TEST(Strings, InvalidInputBecomesTheReplacementCharacter) {
    // Split in two because a b straight after \xFF would be read as another hexadecimal digit.
    EXPECT_EQ(Sanitize("a\xFF"
                       "b\xE2"),
              "a\uFFFDb\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'x'}), "\uFFFDx");
    // An overlong form of zero, and then an encoded surrogate; UTF-8 forbids both.
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
    EXPECT_TRUE(IsValidUtf8(std::string("a\0é", 4)));
}

TEST(Strings, SplitAndReplaceKeepEmptyPieces) {
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(SplitLines("a\r\n\nb\n", Empties::Remove), ElementsAre("a", "b"));
    // Replaced text is not searched again, or this would not end.
    EXPECT_EQ(Replace("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(Replace("abc", "", "-"), "abc");
}

}  // namespace
}  // namespace Engine::Strings
