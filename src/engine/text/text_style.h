// The look of a piece of text.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

enum class FontWeight { ExtraBold, Black };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // The outline and shadow of the game's heavy lettering, and the widest outline there can be.
    static constexpr float kHeavyOutline = 0.1f;
    static constexpr Vec2 kHeavyShadow{0, -0.06f};
    static constexpr float kMaxOutline = 0.16f;

    float size = 48;  // The height of the em, in local units.
    FontWeight weight = FontWeight::Black;
    Color color = Color::White();

    // The outline's width and the shadow's offset are FRACTIONS OF THE SIZE, so that they follow auto-fit. The shadow
    // is the outlined shape again, and there is none while the offset is zero.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    Color shadowColor = Color::Black();
    Vec2 shadowOffset{};

    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineHeight = 1.2f;  // From one baseline to the next, as a fraction of the size.
    bool wrap = false;

    // Shrinks the text from `size` until it fits its box, but not below `minSize`.
    bool autoFit = false;
    float minSize = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
