// Text on a canvas, in its node's rectangle. Its colour is that of the letters, while its alpha fades the outline and
// the shadow too. It is no raycast target unless asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_source.h"

namespace Engine {

class Label : public Graphic, public LayoutSource {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string_view text);
    // On at first. Turn it off for what a player typed.
    bool IsRichText() const { return _block.IsRichText(); }
    void SetRichText(bool richText);

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style);
    // Each of these changes one thing in the style.
    void SetColor(Color color) override;
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetWrap(bool wrap);
    void SetAutoFit(bool autoFit, float minSize = 0);

    int CharacterCount() const { return _block.CharacterCount(); }
    int VisibleCharacters() const { return _block.VisibleCharacters(); }
    void SetVisibleCharacters(int count) { _block.SetVisibleCharacters(count); }

    // The width on unbroken lines, and the height at the node's present width.
    Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    float PreferredWidth() const;
    float PreferredHeight() const;

    const TextBlock& Block() const { return _block; }

    void Emit(DrawList& list, const Paint& paint) override;
    LayoutSizes Measure(Axis axis) const override;

protected:
    void CopyLookFrom(const Component& original) override;
    Color Tint() const override { return Color::White().WithAlpha(Alpha()); }

private:
    template <class Member>
    void Restyle(Member TextStyle::* member, Member value);
    void ForgetSizes();

    TextBlock _block;
    // Layout asks every frame, so the answers are kept.
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<Vec2> _heightAtWidth;
};

}  // namespace Engine
