/*
 * Holds a text and its style, and finds the size and line breaks that suit a box. Work passes
 * through stages that are each kept in the cache: parsing, shaping without wrapping, then fitting
 * to a room. Setters empty the whole cache when their change touches any stage. Extent,
 * CaretPosition, FittedSize and Draw all go through Place, so they agree on where the text stands.
 */
#include "engine/text/text_block.h"

#include <optional>
#include <tuple>
#include <utility>

#include "engine/text/placed_text.h"

namespace Engine {
namespace {

// In ems. A box made from the preferred size must hold the text in spite of rounding.
constexpr float kSlack = 0.01f;
// Each step halves the range of sizes, so a gap of 24 shrinks to 24 / 64 = 0.375.
constexpr int kFitSteps = 6;
constexpr float kSmallestShare = 0.05f;

// Lists what parsing, shaping and fitting depend on. Colours, shadow and alignment are left out,
// as they act only when the text is placed or drawn. A style field that comes to affect an earlier
// stage must be added, or the cache will go stale.
bool ShapesAlike(const TextStyle& a, const TextStyle& b) {
    const auto shape = [](const TextStyle& s) {
        return std::tie(s.size, s.weight, s.outlineWidth, s.lineHeight, s.wrap, s.autoFit, s.minSize);
    };
    return shape(a) == shape(b);
}

// In ems: a room of 200 at size 20, with an outline of 0.1, leaves 10 - 0.2 + 0.01 = 9.81.
float WrapWidth(float room, float size, const TextStyle& style) {
    return room / size - 2 * OutlineOf(style) + kSlack;
}

// The largest size at which these lines fit. The leading above the first and below the last may hang out.
float LargestSize(const ShapedText& shaped, const TextStyle& style, Vec2 room) {
    // Two lines at a line height of 1.2 count as 2.4 - 0.2 = 2.2 ems, so a room 44 high allows
    // size 20. A line height below 1 takes nothing off.
    const Vec2 ems = shaped.size + Vec2(2 * OutlineOf(style) - kSlack, std::min(1 - style.lineHeight, 0.0f));
    // The floor keeps empty text from dividing by zero.
    const Vec2 sizes = room / glm::max(ems, kSlack);
    return std::min(sizes.x, sizes.y);
}

}  // namespace

struct TextBlock::Fit {
    Vec2 room{};
    float size = 0;
    // None when no line needs breaking.
    std::optional<ShapedText> wrapped;
};

// Later entries are built from earlier ones, so they are cleared together. `measuredEms` belongs
// to `measuredWidth` alone, and only the latest width is remembered.
struct TextBlock::Cache {
    std::optional<RichText> parsed;
    std::optional<ShapedText> unwrapped;
    std::optional<Fit> fit;
    std::optional<float> measuredWidth;
    Vec2 measuredEms{};
};

TextBlock::TextBlock() : _cache(std::make_unique<Cache>()) {}

// Stands here because deleting the cache needs its full type.
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    *_cache = {};
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (!ShapesAlike(style, _style)) *_cache = {};
    _style = style;
}

void TextBlock::SetRichText(bool richText) {
    if (std::exchange(_richText, richText) != richText) *_cache = {};
}

const RichText& TextBlock::Parsed() const {
    if (!_cache->parsed) _cache->parsed = _richText ? RichText::Parse(_text, _style.size) : RichText::Literal(_text);
    return *_cache->parsed;
}

const std::string& TextBlock::PlainText() const {
    return Parsed().plain;
}

int TextBlock::CharacterCount() const {
    return int(Parsed().looks.size());
}

const ShapedText& TextBlock::Unwrapped() const {
    if (!_cache->unwrapped) _cache->unwrapped = ShapedText::Shape(Parsed(), _style, kUnbounded);
    return *_cache->unwrapped;
}

Vec2 TextBlock::PreferredSize(float maxWidth) const {
    if (PlainText().empty()) return Vec2(0);
    Vec2 ems = Unwrapped().size;
    if (const float width = WrapWidth(maxWidth, _style.size, _style); _style.wrap && maxWidth > 0 && ems.x > width) {
        // Stores the new width and compares the old in one go; an empty optional differs from any
        // width, so the first call shapes.
        if (std::exchange(_cache->measuredWidth, width) != width) {
            _cache->measuredEms = ShapedText::Shape(Parsed(), _style, width).size;
        }
        ems = _cache->measuredEms;
    }
    return (ems + Vec2(2 * OutlineOf(_style), 0)) * _style.size;
}

TextBlock::Fit TextBlock::FitInto(Vec2 room) const {
    const auto wrapAt = [&](float size, ShapedText::LongWords longWords) {
        return ShapedText::Shape(Parsed(), _style, WrapWidth(room.x, size, _style), longWords);
    };
    // Long words overflow in this trial, so a size that would have to break one counts as too
    // large.
    const auto fitsWrapped = [&](float size) {
        return LargestSize(wrapAt(size, ShapedText::LongWords::Overflow), _style, room) >= size;
    };

    Fit fit{room, _style.size};
    if (_style.autoFit) {
        const float smallest = std::max(_style.minSize, _style.size * kSmallestShare);
        // The style's size is applied last, so a larger minimum cannot enlarge the text. The
        // minimum wins over the room, and the text may then stand out of its box.
        fit.size = std::min(std::max(LargestSize(Unwrapped(), _style, room), smallest), _style.size);
    }
    if (!_style.wrap) return fit;

    // Breaking lines may allow larger letters than one line does.
    if (float tooLarge = _style.size; fit.size < tooLarge) {
        // The halving below only comes close to the full size, so that is tried first. If it fits,
        // the loop does not run.
        if (fitsWrapped(tooLarge)) fit.size = tooLarge;
        for (int step = 0; step < kFitSteps && fit.size < tooLarge; ++step) {
            const float size = (fit.size + tooLarge) / 2;
            (fitsWrapped(size) ? fit.size : tooLarge) = size;
        }
    }
    // A size taken from LargestSize makes both sides equal but for rounding, and half the slack
    // keeps that from breaking a line that fits.
    if (Unwrapped().size.x > WrapWidth(room.x, fit.size, _style) + kSlack / 2) {
        fit.wrapped = wrapAt(fit.size, ShapedText::LongWords::Break);
    }
    return fit;
}

PlacedText TextBlock::Place(Rect box) const {
    // A side of zero or less sets no limit on the fit, while the view still gets the true box to
    // align in.
    const Vec2 room{box.width > 0 ? box.width : kUnbounded, box.height > 0 ? box.height : kUnbounded};
    std::optional<Fit>& fit = _cache->fit;
    if (!fit || fit->room != room) fit = FitInto(room);
    // The view refers to the cache and the style, so it must not outlive a setter, or a Place with
    // another room.
    return {Parsed(), fit->wrapped ? *fit->wrapped : Unwrapped(), _style, fit->size, box};
}

float TextBlock::FittedSize(Vec2 boxSize) const {
    return Place(Rect::FromMinMax(Vec2(0), boxSize)).size;
}

Rect TextBlock::Extent(Rect box) const {
    return Place(box).Extent();
}

Vec2 TextBlock::CaretPosition(Rect box, int character) const {
    return Place(box).CaretPosition(character);
}

void TextBlock::Draw(DrawList& list, Rect box, const Paint& paint) const {
    if (_text.empty() || _style.size <= 0 || _style.color.a <= 0 || paint.tint.a <= 0) return;
    const PlacedText placed = Place(box);
    const Rect extent = placed.Extent();
    // Extent leaves out the shadow, so the test allows one em more on every side.
    if (list.IsVisible(Rect::FromMinMax(extent.Min() - placed.size, extent.Max() + placed.size))) {
        placed.Draw(list, paint, _visibleCharacters);
    }
}

}  // namespace Engine
