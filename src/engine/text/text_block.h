// A piece of text, shaped when it is first measured or drawn and again only when its words or its shape change.
//
// Rich text knows <color=#RRGGBB>, <color=red>, <gradient="GoldenVertical">, <b>, <size=40>, <size=80%>, <br> and
// <sprite=icons/coin>. Anything else in angle brackets is shown as it stands.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/text/text_style.h"

namespace Engine {

struct PlacedText;
struct RichText;
struct ShapedText;

class TextBlock {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextBlock();
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    // On at first. Turn it off for what a player typed.
    bool IsRichText() const { return _richText; }
    void SetRichText(bool richText);

    // The text without its tags, and the number of code points in that; an inline sprite counts as one.
    const std::string& PlainText() const;
    int CharacterCount() const;

    // Shows only the first characters, each where it stands in the whole text.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    // The room the text takes at its full size, outline included; wrapped at `maxWidth` if the style wraps.
    Vec2 PreferredSize(float maxWidth = kUnbounded) const;
    // The size of the letters in a box, after auto-fit.
    float FittedSize(Vec2 boxSize) const;
    // The room the text takes in a box, after wrapping and auto-fit.
    Rect Extent(Rect box) const;
    // The middle of a caret that stands before a character, on the side where that character begins whichever way it
    // reads; or after the last one, where the last line's paragraph ends.
    Vec2 CaretPosition(Rect box, int character) const;

    // `box` is in the list's current local space. A side of length 0 sets no limit on the text.
    void Draw(DrawList& list, Rect box, const Paint& paint = {}) const;

private:
    struct Cache;
    struct Fit;

    const RichText& Parsed() const;
    const ShapedText& Unwrapped() const;
    Fit FitInto(Vec2 room) const;
    PlacedText Place(Rect box) const;

    std::string _text;
    TextStyle _style;
    bool _richText = true;
    int _visibleCharacters = kAllCharacters;
    std::unique_ptr<Cache> _cache;
};

}  // namespace Engine
