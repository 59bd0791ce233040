// Text with its tags taken out and turned into a look for each character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

// A flat colour has the same at both ends.
struct TextGradient {
    Color top;
    Color bottom;

    bool operator==(const TextGradient&) const = default;
};

struct CharacterLook {
    std::optional<TextGradient> color;
    float scale = 1;  // Of the style's size.
    bool bold = false;
    Sprite sprite;  // Shown in place of the character.
};

struct RichText {
    std::string plain;                 // Valid UTF-8.
    std::vector<CharacterLook> looks;  // One for each code point.

    // `baseSize` is what the number in a size tag is measured against.
    static RichText Parse(std::string_view markup, float baseSize);
    static RichText Literal(std::string_view text);
};

}  // namespace Engine
