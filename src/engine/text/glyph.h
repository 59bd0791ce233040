// One glyph of one font, kept as a distance field: a single picture serves every size, outline and shadow.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/texture_sheet.h"

using PangoFont = struct _PangoFont;

namespace Engine {

class Glyph {
public:
    // The field has this many texels to the em. It is 1/2 on the glyph's edge, and reaches 0 and 1 `kSpread` away.
    static constexpr int kEmTexels = 80;
    static constexpr int kSpreadTexels = 17;
    static constexpr float kSpread = float(kSpreadTexels) / kEmTexels;

    // Null for a glyph with no ink. Glyphs last for ever.
    static Glyph* Find(PangoFont* font, uint32_t index);

    Glyph(PangoFont* font, uint32_t index);

    // What the field covers, in ems from the pen.
    Rect Bounds() const;
    // In ems. The fallback fonts come no heavier than bold, and are fattened to stand beside the main one.
    float ExtraWeight() const { return _extraWeight; }
    // None when the texture sheet is full.
    std::optional<Rect> SheetUv();

private:
    Bitmap Rasterise() const;

    PangoFont* _font;
    uint32_t _index;
    double _texelsPerPixel = 1;
    float _extraWeight = 0;
    // The field's top left corner from the pen, with y down, and its size.
    glm::ivec2 _corner{};
    glm::ivec2 _size{};
    SheetSlot _slot;
};

}  // namespace Engine
