// Text shaped and broken into lines. Every length is in ems, so one shaping serves every size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace Engine {

class Glyph;

struct ShapedText {
    // Capitals are this tall, and stand in the middle of their line.
    static constexpr float kCapHeight = 0.73f;
    static constexpr float kSpriteHeight = 1.1f;

    struct Line {
        float width = 0;
        float baseline = 0;  // Below the top of the text.
        // Its paragraph reads right to left, and so ends at its left.
        bool rightToLeft = false;
    };

    // A glyph, a space or an inline sprite.
    struct Mark {
        Glyph* glyph = nullptr;
        int character = 0;
        int line = 0;
        // The pen, from the left end of the line's baseline.
        Vec2 pen{};
        float advance = 0;
        // In a run that reads right to left, where a character begins at its right edge.
        bool rightToLeft = false;
    };

    // What becomes of a word that is longer than a line.
    enum class LongWords { Break, Overflow };

    // Of the style, only the weight and the line height matter. An infinite width does not wrap.
    static ShapedText Shape(const RichText& text, const TextStyle& style, float wrapWidth,
                            LongWords longWords = LongWords::Break);
    // How many times that has been called.
    static int ShapeCount();
    // For each code point of valid UTF-8, and for the end: whether a caret may stand there, as it may not inside a
    // letter that is written with marks, as a Thai consonant with its vowel.
    static std::vector<bool> CaretStops(std::string_view text);
    // Starts reading the machine's fonts on a thread of the text library's own and returns at once, so that a program
    // can open its window meanwhile. Without it the first text waits for all of that.
    static void StartReadingFonts();
    // Shapes a figure in each weight, so that their fonts are loaded at a moment of the caller's choosing rather than
    // with the first text that uses them. Each new font takes a few milliseconds.
    static void LoadFonts();

    std::vector<Line> lines;
    std::vector<Mark> marks;
    Vec2 size{};
};

}  // namespace Engine
