#include "engine/text/placed_text.h"

#include "engine/render/sprite_shapes.h"
#include "engine/text/glyph.h"

namespace Engine {
namespace {

// One pass over the glyphs. All shadows go down before any outline, and all outlines before any letter.
struct Layer {
    Color color;
    float growth = 0;
    Vec2 offset{};
    bool isFace = false;
};

// The share of the spare room that goes to the left, or above.
template <class Align>
float ShareBefore(Align align) {
    return float(align) / 2;
}

float Top(const PlacedText& placed) {
    const float spare = placed.box.height - placed.shaped.size.y * placed.size;
    return placed.box.Max().y - spare * ShareBefore(placed.style.verticalAlign);
}

float Left(const PlacedText& placed, float lineWidth) {
    const float margin = OutlineOf(placed.style) * placed.size;
    const float spare = placed.box.width - 2 * margin - lineWidth * placed.size;
    return placed.box.x + margin + spare * ShareBefore(placed.style.align);
}

Vec2 ToLocal(const PlacedText& placed, int lineIndex, Vec2 onLine) {
    const ShapedText::Line& line = placed.shaped.lines[lineIndex];
    return Vec2(Left(placed, line.width), Top(placed) - line.baseline * placed.size) + onLine * placed.size;
}

// Cuts the field `growth` ems outside the glyph, with an edge one screen pixel wide.
DrawList::GlyphInk Cut(float growth, float pixelsPerEm) {
    const float edge = 0.5f - growth / (2 * Glyph::kSpread);
    // Tiny text gets a harder edge than it should, or the rim of its quad would show.
    const float gain = std::max(2 * Glyph::kSpread * pixelsPerEm, 0.6f / edge);
    return {.gain = gain, .bias = 0.5f - edge * gain};
}

Color ColorAt(const TextGradient& gradient, float heightInEms, float alpha) {
    const float share = InverseLerp(-Glyph::kSpread, ShapedText::kCapHeight + Glyph::kSpread, heightInEms);
    const Color color = Lerp(gradient.bottom, gradient.top, share);
    return color.WithAlpha(color.a * alpha);
}

void DrawGlyph(const PlacedText& placed, DrawList& list, const ShapedText::Mark& mark, const Layer& layer,
               const Paint& paint) {
    const CharacterLook& look = placed.text.looks[mark.character];
    const float em = placed.size * look.scale;
    const Vec2 pen = ToLocal(placed, mark.line, mark.pen) + layer.offset * em;
    const Rect bounds = mark.glyph->Bounds();
    const Rect rect = Rect::FromMinMax(pen + bounds.Min() * em, pen + bounds.Max() * em);
    const std::optional<Rect> uv = list.IsVisible(rect) ? mark.glyph->SheetUv() : std::nullopt;
    if (!uv) return;

    DrawList::GlyphInk ink = Cut(layer.growth + mark.glyph->ExtraWeight(), em * list.PixelsPerUnit());
    ink.bottom = ink.top = layer.color;
    if (layer.isFace && look.color) {
        ink.bottom = ColorAt(*look.color, bounds.y, layer.color.a);
        ink.top = ColorAt(*look.color, bounds.Max().y, layer.color.a);
    }
    list.AddGlyph(rect, *uv, ink, paint);
}

void DrawInlineSprite(const PlacedText& placed, DrawList& list, const ShapedText::Mark& mark, Paint paint) {
    const CharacterLook& look = placed.text.looks[mark.character];
    const float height = ShapedText::kSpriteHeight * look.scale;
    const Vec2 min{mark.pen.x, (ShapedText::kCapHeight * look.scale - height) / 2};
    const Rect room =
        Rect::FromMinMax(ToLocal(placed, mark.line, min), ToLocal(placed, mark.line, min + Vec2(mark.advance, height)));
    paint.tint.a *= placed.style.color.a;
    list.AddSprite(look.sprite, FitInside(look.sprite, room), paint);
}

}  // namespace

Rect PlacedText::Extent() const {
    const float margin = OutlineOf(style) * size;
    const Vec2 room = shaped.size * size;
    return {Left(*this, shaped.size.x) - margin, Top(*this) - room.y, room.x + 2 * margin, room.y};
}

Vec2 PlacedText::CaretPosition(int character) const {
    constexpr float kMiddle = ShapedText::kCapHeight / 2;
    const ShapedText::Mark* next = nullptr;
    for (const ShapedText::Mark& mark : shaped.marks) {
        if (mark.character >= character && (next == nullptr || mark.character < next->character)) next = &mark;
    }
    // After the last character, the caret ends the last line where its paragraph ends.
    if (next == nullptr) {
        const ShapedText::Line& last = shaped.lines.back();
        return ToLocal(*this, int(shaped.lines.size()) - 1, {last.rightToLeft ? 0 : last.width, kMiddle});
    }
    // Before one, it stands where that character begins: at the left of the glyphs that show it when it reads left to
    // right, and at their right when it reads right to left.
    float left = next->pen.x;
    float right = next->pen.x + next->advance;
    for (const ShapedText::Mark& mark : shaped.marks) {
        if (mark.character != next->character || mark.line != next->line) continue;
        left = std::min(left, mark.pen.x);
        right = std::max(right, mark.pen.x + mark.advance);
    }
    return ToLocal(*this, next->line, {next->rightToLeft ? right : left, kMiddle});
}

void PlacedText::Draw(DrawList& list, const Paint& paint, int visibleCharacters) const {
    const auto draw = [&](const Layer& layer) {
        for (const ShapedText::Mark& mark : shaped.marks) {
            if (mark.character >= visibleCharacters) continue;
            if (mark.glyph != nullptr) DrawGlyph(*this, list, mark, layer, paint);
            if (layer.isFace && text.looks[mark.character].sprite) DrawInlineSprite(*this, list, mark, paint);
        }
    };
    // The lower layers fade sooner than the letters, which would otherwise darken as they turn see-through.
    const float fade = Clamp01(style.color.a * paint.tint.a);
    const auto faded = [&](Color color, float extra) { return color.WithAlpha(color.a * style.color.a * extra); };
    const float outline = OutlineOf(style);
    if (style.shadowOffset != Vec2(0)) draw({faded(style.shadowColor, fade * fade), outline, style.shadowOffset});
    if (outline > 0) draw({faded(style.outlineColor, fade), outline});
    draw({.color = style.color, .isFace = true});
}

}  // namespace Engine
