// Shaped text at a size, aligned in a box: where each mark goes, and how it is painted.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/shaped_text.h"

namespace Engine {

// A view that lasts for one call.
struct PlacedText {
    const RichText& text;
    const ShapedText& shaped;
    const TextStyle& style;
    float size;
    Rect box;

    Rect Extent() const;
    Vec2 CaretPosition(int character) const;
    void Draw(DrawList& list, const Paint& paint, int visibleCharacters) const;
};

// The outline's width in ems, within what a glyph can give.
inline float OutlineOf(const TextStyle& style) {
    return std::clamp(style.outlineWidth, 0.0f, TextStyle::kMaxOutline);
}

}  // namespace Engine
