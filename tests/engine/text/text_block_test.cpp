/*
 * Checks a text block from markup to drawn quads: what stays in the plain text, how colours,
 * wrapping, fitting and the caret come out, and when text is shaped anew. The fixture holds one
 * block and one draw list; a test sets style and text, then measures the block or draws it and
 * reads the vertices, four to a quad. Expected sizes mostly come from the block's own
 * measurements, so the checks do not hang on a font's exact widths.
 */
#include "engine/text/text_block.h"

#include <gtest/gtest.h>

#include "engine/text/shaped_text.h"

namespace Engine {
namespace {

class TextBlockTest : public testing::Test {
protected:
    // The clip area reaches from -5000 to 5000 on both axes, so that quads drawn for the small
    // boxes here are not cut away before they are counted. The span only views the list's
    // vertices: copy what is needed before drawing again.
    std::span<const Vertex> Draw(Rect box = {}) {
        list.Begin({-5000, -5000, 10000, 10000}, 1);
        block.Draw(list, box);
        return list.Vertices();
    }

    TextBlock block;
    DrawList list;
};

TEST_F(TextBlockTest, TagsAreTakenOutAndAnythingElseStays) {
    // A closing tag with no opening one still goes, while an unknown tag or a value that cannot be
    // read stays as typed. A broken byte becomes U+FFFD, and a sprite leaves U+FFFC in its place.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>a<b>b</b></color><br><size=50%>c</size>", "ab\nc"},
        {"<gradient=\"GoldenVertical\">Prize</gradient></b>", "Prize"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<color=nope><size=x><i><", "<color=nope><size=x><i><"},
        {"a\xFF", "a\uFFFD"},
        {"<sprite=icons/coin>5", "\uFFFC5"},
    };
    for (const auto& [markup, plain] : cases) {
        block.SetText(markup);
        EXPECT_EQ(block.PlainText(), plain);
    }
    // The block still holds the last case: one quad for the sprite, one for the 5.
    EXPECT_EQ(Draw().size(), 2u * 4);

    block.SetText("<b>Ann");
    // Turned off after the text was set, so the block must go back to the markup it was given.
    block.SetRichText(false);
    EXPECT_EQ(block.PlainText(), "<b>Ann");
}

TEST_F(TextBlockTest, ColourTagsNestAndLeaveTheOutlineAlone) {
    block.SetStyle({.outlineWidth = 0.1f});
    block.SetText("<color=red>a<color=green>b</color>c</color>d");
    const auto vertices = Draw();
    const Pixel black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    // The outlines of all four letters come before the first fill, so that none covers a
    // neighbour's fill. After green closes, c is red again.
    const std::array expected{black, black, black, black, red, green, red, white};
    ASSERT_EQ(vertices.size(), expected.size() * 4);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(vertices[i * 4].color, expected[i]) << i;
    }
}

TEST_F(TextBlockTest, EveryScriptHasGlyphsAndWrapsWithinItsWidth) {
    block.SetStyle({.wrap = true});
    for (const char* text : {"Größe Şarkı", "Tiếng Việt", "Новый уровень", "レベル達成です", "게임을 시작하세요",
                             "开始游戏龙", "เริ่มเกมใหม่", "مرحبا بالعالم"}) {
        block.SetText(text);
        const Vec2 line = block.PreferredSize();
        // A fifth less room than one line needs forces a single break, even in scripts that put no
        // spaces between words.
        const Vec2 wrapped = block.PreferredSize(line.x * 0.8f);
        EXPECT_LE(wrapped.x, line.x * 0.81f) << text;
        EXPECT_FLOAT_EQ(wrapped.y, 2 * line.y) << text;
        // No text here has more than one space, and a space draws no quad, hence the one less.
        EXPECT_GE(int(Draw().size() / 4), block.CharacterCount() - 1) << text;
    }
}

TEST_F(TextBlockTest, NoWordIsLeftAloneOnTheLastLine) {
    // The plain text from the first character of the last line.
    const auto lastLine = [](const std::string& text, const ShapedText& shaped) {
        // Starts from the text's length, so a last line without marks gives an empty string. The
        // character index serves as a byte offset only because these texts are ASCII.
        int first = int(text.size());
        for (const auto& mark : shaped.marks) {
            if (mark.line == int(shaped.lines.size()) - 1) first = std::min(first, mark.character);
        }
        return text.substr(first);
    };
    const auto shape = [](const std::string& text, float width) {
        return ShapedText::Shape(RichText::Literal(text), {}, width);
    };
    // Just too narrow for the last word.
    const std::string text = "You lost a life. Give it another go!";
    // Filling lines greedily would leave "go!" alone at this width, so another word must come down
    // with it, without a third line.
    const float width = shape("You lost a life. Give it another", TextBlock::kUnbounded).size.x + 0.2f;
    const ShapedText shaped = shape(text, width);
    ASSERT_EQ(shaped.lines.size(), 2u);
    EXPECT_NE(lastLine(text, shaped).find(' '), std::string::npos) << lastLine(text, shaped);
    EXPECT_LE(shaped.size.x, width);

    // A line of its own stays alone, and so does a word that no narrower line would hold whole.
    const std::string title = "Well done, you cleared the\nshelves";
    EXPECT_EQ(lastLine(title, shape(title, 100)), "shelves");
    const std::string tight = "Go on incomprehensibility";
    const float longest = shape("incomprehensibility", TextBlock::kUnbounded).size.x + 0.2f;
    EXPECT_EQ(lastLine(tight, shape(tight, longest)), "incomprehensibility");
}

TEST_F(TextBlockTest, AutoFitShrinksOnlyAsFarAsItMust) {
    TextStyle style{.size = 60, .outlineWidth = 0.1f, .autoFit = true, .minSize = 10};
    block.SetStyle(style);
    block.SetText("Win the grand prize");
    const Vec2 preferred = block.PreferredSize();
    const Rect narrow{0, 0, preferred.x / 2, 100};
    EXPECT_EQ(block.FittedSize(preferred), 60);
    // Unwrapped, width grows in step with size: half the room halves 60 to 30. The 1 by 1 box
    // stops at minSize instead.
    EXPECT_NEAR(block.FittedSize(narrow.Size()), 30, 0.1f);
    EXPECT_EQ(block.FittedSize({1, 1}), 10);

    style.wrap = true;
    block.SetStyle(style);
    EXPECT_NEAR(block.Extent({0, 0, preferred.x, 500}).height, preferred.y, 0.01f);
    // Broken in two, the text needs less width, so it stays larger than the 30 it had on one line.
    EXPECT_GT(block.FittedSize(narrow.Size()), 40);
    EXPECT_LE(block.Extent(narrow).width, narrow.width + 1);
    EXPECT_NEAR(block.Extent(narrow).height, 2 * style.lineHeight * block.FittedSize(narrow.Size()), 0.01f);
}

TEST_F(TextBlockTest, TypewriterColourAndMovementDoNotShapeAgain) {
    TextStyle style{.wrap = true, .autoFit = true};
    block.SetStyle(style);
    block.SetText("Né <b>ici</b> et là");
    const Vec2 first = Draw({0, 0, 150, 90}).front().position;
    block.PreferredSize(150);
    const int shapes = ShapedText::ShapeCount();

    style.color = Color::Red();
    block.SetStyle(style);
    block.SetText("Né <b>ici</b> et là");
    block.SetVisibleCharacters(4);
    block.PreferredSize(150);
    // The box moves but keeps its size, so the fit need not be worked out again. The four visible
    // characters are N, é, the space and i: three quads.
    const auto vertices = Draw({0, 100, 150, 90});
    ASSERT_EQ(vertices.size(), 3u * 4);
    EXPECT_LT(glm::distance(vertices.front().position, first + Vec2(0, 100)), 0.01f);
    EXPECT_EQ(ShapedText::ShapeCount(), shapes);
}

TEST_F(TextBlockTest, TheCaretRunsFromOneEndToTheOther) {
    const Rect box{10, 0, 500, 100};
    block.SetStyle({.align = TextAlign::Left});
    EXPECT_LT(glm::distance(block.CaretPosition(box, 0), Vec2(10, 50)), 0.01f);
    block.SetText("a b ");
    // The trailing space takes up width, for the caret and for the preferred size alike.
    EXPECT_LT(block.CaretPosition(box, 3).x, block.CaretPosition(box, 4).x);
    EXPECT_FLOAT_EQ(block.CaretPosition(box, 4).x, 10 + block.PreferredSize().x);

    // Right to left, the caret starts at the right end and walks to the left one, where the next letter will go.
    block.SetText("مرحبا");
    const float right = 10 + block.PreferredSize().x;
    EXPECT_NEAR(block.CaretPosition(box, 0).x, right, 0.01f);
    for (int character = 1; character <= 5; ++character) {
        EXPECT_LT(block.CaretPosition(box, character).x, block.CaretPosition(box, character - 1).x) << character;
    }
    EXPECT_NEAR(block.CaretPosition(box, 5).x, 10, 0.01f);
    // A line that starts left to right ends at its right, whatever it reads last.
    block.SetText("Ali مرحبا");
    EXPECT_NEAR(block.CaretPosition(box, 9).x, 10 + block.PreferredSize().x, 0.01f);
}

}  // namespace
}  // namespace Engine
