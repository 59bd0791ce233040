// Text that stands in the world, in a box centred on its node. Sizes are in the node's local units.
#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace Engine {

class WorldText : public Drawable {
public:
    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string_view text) { _block.SetText(text); }

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }

    // Multiplies the letters, the outline and the shadow alike: fade this.
    Engine::Color Color() const { return _tint; }
    Engine::Color GetColor() const { return Color(); }
    void SetColor(Engine::Color tint) { _tint = tint; }

    // Zero at first, which aligns the text on the node itself, without wrapping or fitting.
    Vec2 BoxSize() const { return _boxSize; }
    void SetBoxSize(Vec2 size) { _boxSize = size; }

    TextBlock& Block() { return _block; }

    void Draw(DrawList& list) override {
        _block.Draw(list, Rect::FromMinMax(-_boxSize / 2.0f, _boxSize / 2.0f), {.tint = _tint});
    }

protected:
    void CopyLookFrom(const Component& original) override {
        const auto& other = static_cast<const WorldText&>(original);
        SetText(other.Text());
        SetStyle(other.Style());
        _tint = other._tint;
    }

private:
    TextBlock _block;
    Engine::Color _tint = Engine::Color::White();
    Vec2 _boxSize{};
};

}  // namespace Engine
