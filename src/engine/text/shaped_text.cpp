/*
 * Has Pango lay out rich text, and copies the result into lines and marks measured in ems. Shape
 * turns the looks into attributes, sets the wrap width, evens out the lines if a single word would
 * end them, and passes each line to AddLine. Pango counts in bytes and the looks go by code point,
 * so one table of offsets serves to set the attributes and to trace glyphs back to their
 * characters. The context and the count of calls live in one permanent Shaper.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <pango/pangocairo.h>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/text/glyph.h"

namespace Engine {
namespace {

constexpr const char* kMainFamily = "M PLUS 1";
constexpr const char* kFallbackFamilies = "Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans CJK SC";
// The font is set at 80 pixels to the em, or 80 * 1024 = 81920 Pango units, so dividing a length
// by this gives ems. An unscaled glyph then has one texel of its field to each pixel.
constexpr float kUnitsPerEm = Glyph::kEmTexels * PANGO_SCALE;
// A limit in ems that still fits an int in Pango units: 10000 * 81920 is about 819 million.
constexpr float kWidestWrap = 10000;
constexpr float kSpriteGap = 0.1f;

struct Shaper {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    int shapeCount = 0;

    Shaper() {
        // Unhinted, so that the shapes and their spacing scale freely.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);
        pango_context_set_language(context, pango_language_from_string("en"));

        PangoFontDescription* font = pango_font_description_new();
        // Pango tries the families in this order, so the fallbacks serve only characters that the
        // main font lacks.
        pango_font_description_set_family(font, fmt::format("{},{}", kMainFamily, kFallbackFamilies).c_str());
        pango_font_description_set_absolute_size(font, kUnitsPerEm);
        pango_context_set_font_description(context, font);
        pango_font_description_free(font);

        // A missing family is no error to Pango, which quietly picks another, so it has to be
        // looked for by name.
        if (pango_font_map_get_family(pango_context_get_font_map(context), kMainFamily) == nullptr) {
            Log::Warning("The font \"{}\" is missing, so another stands in; install fonts-mplus", kMainFamily);
        }
    }
};

// The byte at which each code point starts, and then the length.
std::vector<int> CharacterOffsets(const std::string& text) {
    // For "aéb" the offsets are 0, 1, 3 and 4. The closing length lets character i always span
    // from offsets[i] to offsets[i + 1], even when it is the last.
    std::vector<int> offsets;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        offsets.push_back(int(at - text.c_str()));
    }
    offsets.push_back(int(text.size()));
    return offsets;
}

PangoAttribute* RoomFor(Sprite sprite, float scale) {
    // A square sprite takes 1.1 + 0.1 = 1.2 ems at scale 1. The room has no height, since AddLine
    // works out the height of lines from the scales alone.
    const float width = ShapedText::kSpriteHeight * sprite.Size().x / sprite.Size().y + kSpriteGap;
    const PangoRectangle room{0, 0, int(width * scale * kUnitsPerEm), 0};
    return pango_attr_shape_new(&room, &room);
}

void SetAttributes(PangoLayout* layout, const RichText& text, FontWeight weight, const std::vector<int>& offsets) {
    PangoAttrList* list = pango_attr_list_new();
    // Otherwise Pango may put a hyphen where it breaks a word, a glyph that stands for no
    // character in the text.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    // This weight covers the whole text, and bold spans replace it below. In Black text a bold
    // span has the same weight as its surroundings.
    pango_attr_list_insert(
        list, pango_attr_weight_new(weight == FontWeight::Black ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_ULTRABOLD));
    for (size_t i = 0; i < text.looks.size(); ++i) {
        // Equal neighbours merge into one span.
        const auto set = [&](PangoAttribute* attribute) {
            attribute->start_index = offsets[i];
            attribute->end_index = offsets[i + 1];
            // The list takes over the attribute, which must not be freed here.
            pango_attr_list_change(list, attribute);
        };
        const CharacterLook& look = text.looks[i];
        if (look.bold) set(pango_attr_weight_new(PANGO_WEIGHT_HEAVY));
        if (look.scale != 1) set(pango_attr_size_new_absolute(int(look.scale * kUnitsPerEm)));
        if (look.sprite) set(RoomFor(look.sprite, look.scale));
    }
    pango_layout_set_attributes(layout, list);
    // The layout holds a reference of its own, so this gives up only ours.
    pango_attr_list_unref(list);
}

// Appends one line below those already in `shaped`. The marks take their line number from the
// count of lines, so they have to be added before the line itself is, and `shaped.size.y` serves
// as this line's top until the last statement moves it down.
void AddLine(ShapedText& shaped, const PangoLayoutLine& line, const RichText& text, const std::vector<int>& offsets,
             float lineHeight) {
    float x = 0;
    float largest = 0;
    // Runs and glyphs come from left to right, whichever way the script reads.
    for (const GSList* link = line.runs; link != nullptr; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            const int byte = run.item->offset + run.glyphs->log_clusters[i];
            // A cluster starts where a character does, so the search lands on that character
            // exactly. Glyphs of one cluster, such as a letter and its mark, share the cluster's
            // first character.
            const int character = int(std::ranges::lower_bound(offsets, byte) - offsets.begin());
            const CharacterLook& look = text.looks.at(character);
            const float advance = float(info.geometry.width) / kUnitsPerEm;
            shaped.marks.push_back(
                {.glyph = look.sprite ? nullptr : Glyph::Find(run.item->analysis.font, info.glyph),
                 .character = character,
                 .line = int(shaped.lines.size()),
                 .pen = Vec2(x, 0) + Vec2(info.geometry.x_offset, -info.geometry.y_offset) / kUnitsPerEm,
                 .advance = advance,
                 .rightToLeft = run.item->analysis.level % 2 == 1});
            x += advance;
            largest = std::max(largest, look.scale);
        }
    }
    // A blank line has no glyphs to measure, and keeps the height of unscaled text.
    const float scale = largest > 0 ? largest : 1;
    // With a line height of 1.2 the baseline lies (1.2 + 0.73) / 2 = 0.965 below the line's top.
    // Capitals then reach from 0.235 to 0.965, with 0.235 left above and below.
    shaped.lines.push_back({x, shaped.size.y + (lineHeight + ShapedText::kCapHeight) / 2 * scale,
                            line.resolved_dir == PANGO_DIRECTION_RTL});
    shaped.size = {std::max(shaped.size.x, x), shaped.size.y + lineHeight * scale};
}

bool HasSpace(const std::string& text, int start, int end) {
    for (const char* at = text.c_str() + start; at < text.c_str() + end; at = g_utf8_next_char(at)) {
        if (g_unichar_isspace(g_utf8_get_char(at))) return true;
    }
    return false;
}

// The line without the spaces at its ends, in bytes.
std::pair<int, int> Trimmed(const std::string& text, const PangoLayoutLine& line) {
    // Both ends move by single bytes, which is sound in UTF-8 because no byte of a longer
    // character counts as an ASCII space. A line of nothing but spaces comes out empty, with start
    // equal to end.
    int start = line.start_index;
    int end = line.start_index + line.length;
    while (start < end && g_ascii_isspace(text[start]))
        ++start;
    while (end > start && g_ascii_isspace(text[end - 1]))
        --end;
    return {start, end};
}

// A last line that holds one word, after a line that could have given it company. A line that starts a paragraph of
// its own is meant to stand alone, and scripts that do not part their words with spaces never count.
bool EndsInALoneWord(PangoLayout* layout, const std::string& text) {
    const int count = pango_layout_get_line_count(layout);
    if (count < 2) return false;
    const PangoLayoutLine& last = *pango_layout_get_line_readonly(layout, count - 1);
    // The byte before the line is its paragraph's newline only if no wrapping made the line.
    if (last.start_index > 0 && text[last.start_index - 1] == '\n') return false;
    const auto [start, end] = Trimmed(text, last);
    const auto [before, beforeEnd] = Trimmed(text, *pango_layout_get_line_readonly(layout, count - 2));
    // The line above needs a space inside it, or it has no word to spare: "one two" over "three"
    // counts, but "one" over "two" does not.
    return start < end && !HasSpace(text, start, end) && HasSpace(text, before, beforeEnd);
}

// In Pango units, like the layout's width, so Balance can compare the two directly.
int WidestLine(PangoLayout* layout) {
    int widest = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link != nullptr; link = link->next) {
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(link->data), nullptr, &logical);
        widest = std::max(widest, logical.width);
    }
    return widest;
}

// Narrows the lines as far as they go without needing one more, so that the last takes a word or two from those
// above it: the lines come out of even length, and no word is left alone at the end.
void Balance(PangoLayout* layout, int width) {
    constexpr int kSteps = 8;
    const int count = pango_layout_get_line_count(layout);
    // `fits` starts at the width that gave the current count of lines, and moves only to widths
    // that passed the test. Half of it is taken as too narrow without being tried.
    int fits = width;
    int tooNarrow = width / 2;
    for (int step = 0; step < kSteps; ++step) {
        const int middle = (fits + tooNarrow) / 2;
        pango_layout_set_width(layout, middle);
        // A word wider than the line either breaks, which adds a line, or stands out of it.
        (pango_layout_get_line_count(layout) == count && WidestLine(layout) <= middle ? fits : tooNarrow) = middle;
    }
    // The last width tried may have failed, so the layout goes back to the best one.
    pango_layout_set_width(layout, fits);
}

}  // namespace

ShapedText ShapedText::Shape(const RichText& text, const TextStyle& style, float wrapWidth, LongWords longWords) {
    auto& shaper = Permanent<Shaper>();
    ++shaper.shapeCount;
    const std::vector<int> offsets = CharacterOffsets(text.plain);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_layout_new(shaper.context),
                                                                         g_object_unref);
    pango_layout_set_text(layout.get(), text.plain.data(), int(text.plain.size()));
    SetAttributes(layout.get(), text, style.weight, offsets);
    pango_layout_set_wrap(layout.get(), longWords == LongWords::Break ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // At or above the limit the width stays unset, which to Pango means no wrapping. This also
    // keeps an infinite width away from the conversion to int.
    if (wrapWidth < kWidestWrap) {
        // Pango takes a width of -1 as no limit, so a negative one becomes zero, which breaks
        // wherever it can.
        const int width = int(std::max(wrapWidth, 0.0f) * kUnitsPerEm);
        pango_layout_set_width(layout.get(), width);
        // Needs the text, attributes, wrap mode and width to be set already, as it looks at the
        // lines they produce.
        if (EndsInALoneWord(layout.get(), text.plain)) Balance(layout.get(), width);
    }

    ShapedText shaped;
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link != nullptr; link = link->next) {
        AddLine(shaped, *static_cast<const PangoLayoutLine*>(link->data), text, offsets, style.lineHeight);
    }
    return shaped;
}

int ShapedText::ShapeCount() {
    return Permanent<Shaper>().shapeCount;
}

std::vector<bool> ShapedText::CaretStops(std::string_view text) {
    // Pango wants one entry more than there are code points, for the position after the last.
    std::vector<PangoLogAttr> attributes(size_t(g_utf8_strlen(text.data(), gssize(text.size()))) + 1);
    pango_get_log_attrs(text.data(), int(text.size()), -1, pango_language_get_default(), attributes.data(),
                        int(attributes.size()));
    std::vector<bool> stops;
    stops.reserve(attributes.size());
    for (const PangoLogAttr& attribute : attributes) {
        stops.push_back(attribute.is_cursor_position != 0);
    }
    return stops;
}

void ShapedText::LoadFonts() {
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::Black}) {
        // The shaped text is thrown away; what counts is that Pango has found and opened the font
        // by then. The width is not below the limit, so nothing wraps.
        Shape(RichText::Literal("0"), {.weight = weight}, kWidestWrap);
    }
}

void ShapedText::StartReadingFonts() {
    // The default font map is made once; making it sets the font library's start-up going in the background.
    pango_cairo_font_map_get_default();
}

}  // namespace Engine
