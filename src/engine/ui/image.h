// A sprite on a canvas; without a sprite, a plain rectangle of its colour. It starts as a raycast target.
#pragma once

#include "engine/render/sprite_shapes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_source.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic, public LayoutSource {
public:
    // Starts sliced if the sprite has borders.
    explicit Image(Sprite sprite = {});

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }

    // For simple and filled images: keeps the sprite's proportions, in the middle of the rectangle.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // For sliced and tiled images: 2 halves the borders and the tiles.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    void SetFillCenter(bool fill) { _fillCenter = fill; }

    // For simple images whose sprite has nothing that can be seen through, as a backdrop's picture: drawn whole over
    // all of the view, it hides all that was drawn before it, which is then not painted at all.
    bool IsOpaque() const { return _opaque; }
    void SetOpaque(bool opaque) { _opaque = opaque; }

    // Makes this a filled image. A horizontal or vertical fill of a sprite with borders keeps them.
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    float FillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount) { _fill.amount = Clamp01(amount); }

    // Gives the node the sprite's own size.
    void SetNativeSize();

    void Emit(DrawList& list, const Paint& paint) override;
    LayoutSizes Measure(Axis axis) const override;

protected:
    void CopyLookFrom(const Component& original) override;

private:
    void EmitSlicedFill(DrawList& list, Rect rect, const Paint& paint) const;

    Sprite _sprite;
    ImageType _type;
    SpriteFill _fill;
    float _pixelsPerUnitMultiplier = 1;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    bool _opaque = false;
};

}  // namespace Engine
