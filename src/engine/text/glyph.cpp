/*
 * Keeps one lasting record for each pair of font and glyph index, and draws its distance field for
 * the shared texture sheet. The constructor measures the ink and settles the field's corner and
 * size in texels. Bounds, SheetUv and Rasterise work from that same rectangle, so quad, texture
 * and picture agree.
 */
#include "engine/text/glyph.h"

#include <map>
#include <utility>

#include <pango/pangocairo.h>

#include "engine/core/immortal.h"
#include "engine/text/distance_field.h"

namespace Engine {
namespace {

constexpr float kFallbackExtraWeight = 0.012f;
// The quad stops short of the field's rim, so that filtering never reaches a neighbour on the sheet.
constexpr float kRim = 1;

struct KnownGlyphs {
    std::map<std::pair<PangoFont*, uint32_t>, Glyph> glyphs;
};

}  // namespace

Glyph* Glyph::Find(PangoFont* font, uint32_t index) {
    if (font == nullptr || index == PANGO_GLYPH_EMPTY || (index & PANGO_GLYPH_UNKNOWN_FLAG) != 0) return nullptr;
    // A glyph without ink is kept too, with a size of zero, so it is measured once and gives null
    // from then on. Map nodes do not move, so the pointers stay good.
    Glyph& glyph = Permanent<KnownGlyphs>().glyphs.try_emplace({font, index}, font, index).first->second;
    return glyph._size.x > 0 ? &glyph : nullptr;
}

// The reference keeps the font alive, so its address, which is part of the map's key, cannot pass
// to another font.
Glyph::Glyph(PangoFont* font, uint32_t index) : _font(static_cast<PangoFont*>(g_object_ref(font))), _index(index) {
    PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
    _texelsPerPixel = kEmTexels / pango_units_to_double(pango_font_description_get_size(description));
    if (pango_font_description_get_weight(description) < PANGO_WEIGHT_ULTRABOLD) _extraWeight = kFallbackExtraWeight;
    pango_font_description_free(description);

    PangoRectangle ink;
    pango_font_get_glyph_extents(font, index, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return;
    const float toTexels = float(_texelsPerPixel) / PANGO_SCALE;
    // Ink is rounded outwards to whole texels before the margin is added: from 3.4 to 40.2 texels,
    // the corner is 3 - 17 = -14 and the size 41 + 17 + 14 = 72.
    _corner = glm::ivec2(glm::floor(Vec2(ink.x, ink.y) * toTexels)) - kSpreadTexels;
    _size = glm::ivec2(glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height) * toTexels)) + kSpreadTexels - _corner;
}

Rect Glyph::Bounds() const {
    const Vec2 min = Vec2(_corner.x, -_corner.y - _size.y) + kRim;
    const Vec2 max = Vec2(_corner.x + _size.x, -_corner.y) - kRim;
    return Rect::FromMinMax(min / float(kEmTexels), max / float(kEmTexels));
}

std::optional<Rect> Glyph::SheetUv() {
    TextureSheet& sheet = TextureSheet::Shared();
    if (!sheet.Holds(_slot) && !sheet.Place(_slot, _size, [this](GraphicsDevice& /*device*/) { return Rasterise(); }))
        return std::nullopt;
    return _slot.Uv(Rect::FromMinMax(Vec2(kRim), Vec2(_size) - kRim));
}

Bitmap Glyph::Rasterise() const {
    return DistanceField(_size, kSpreadTexels, [this](cairo_t* cairo) {
        // Cairo applies the later call first, so points are scaled to texels and then shifted by a
        // corner in texels.
        cairo_translate(cairo, -_corner.x, -_corner.y);
        cairo_scale(cairo, _texelsPerPixel, _texelsPerPixel);
        cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(_font)));
        const cairo_glyph_t glyph{_index, 0, 0};
        cairo_glyph_path(cairo, &glyph, 1);
    });
}

}  // namespace Engine
