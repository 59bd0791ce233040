/*
 * Keeps a text block's style in step with the graphic's colour, and remembers the sizes that
 * layout asks for. A change of text or style drops both sizes, and a height also holds only for
 * the width it was measured at.
 */
#include "engine/ui/label.h"

namespace Engine {

Label::Label(std::string_view text, const TextStyle& style) {
    SetText(text);
    SetStyle(style);
}

void Label::SetText(std::string_view text) {
    if (text == Text()) return;
    _block.SetText(text);
    ForgetSizes();
}

void Label::SetRichText(bool richText) {
    _block.SetRichText(richText);
    ForgetSizes();
}

void Label::SetStyle(const TextStyle& style) {
    _block.SetStyle(style);
    // The graphic keeps its present alpha; the one in the style's colour is not taken over.
    Graphic::SetColor(style.color.WithAlpha(Alpha()));
    ForgetSizes();
}

template <class Member>
void Label::Restyle(Member TextStyle::* member, Member value) {
    if (Style().*member == value) return;
    TextStyle style = Style();
    style.*member = value;
    SetStyle(style);
}

void Label::SetColor(Color color) {
    // The style gets the colour at full alpha and the graphic holds the fade, so a change of alpha
    // alone costs no new measuring.
    Restyle(&TextStyle::color, color.WithAlpha(1));
    SetAlpha(color.a);
}

void Label::SetFontSize(float size) {
    Restyle(&TextStyle::size, size);
}

void Label::SetAlign(TextAlign align) {
    Restyle(&TextStyle::align, align);
}

void Label::SetWrap(bool wrap) {
    Restyle(&TextStyle::wrap, wrap);
}

void Label::SetAutoFit(bool autoFit, float minSize) {
    Restyle(&TextStyle::autoFit, autoFit);
    Restyle(&TextStyle::minSize, minSize);
}

float Label::PreferredWidth() const {
    if (!_preferredWidth) _preferredWidth = _block.PreferredSize().x;
    return *_preferredWidth;
}

float Label::PreferredHeight() const {
    const float width = Style().wrap ? GetNode().Size().x : TextBlock::kUnbounded;
    // Without wrapping the width is one constant, so the answer lasts. With it, a node that goes
    // from 200 to 150 wide is measured again.
    if (!_heightAtWidth || _heightAtWidth->x != width) _heightAtWidth = Vec2(width, _block.PreferredSize(width).y);
    return _heightAtWidth->y;
}

void Label::ForgetSizes() {
    _preferredWidth.reset();
    _heightAtWidth.reset();
}

void Label::Emit(DrawList& list, const Paint& paint) {
    _block.Draw(list, GetNode().LocalRect(), paint);
}

LayoutSizes Label::Measure(Axis axis) const {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::CopyLookFrom(const Component& original) {
    const auto& source = static_cast<const Label&>(original);
    SetText(source.Text());
    SetStyle(source.Style());
    SetRichText(source.IsRichText());
    SetVisibleCharacters(source.VisibleCharacters());
    // This comes last because SetStyle has just paired the source's colour with this label's old
    // alpha.
    Graphic::CopyLookFrom(original);
}

}  // namespace Engine
