// Something seen on a canvas, in its node's rectangle. Subclass it to put any shape into the draw list.
#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

class Graphic : public CanvasElement {
public:
    Color GetColor() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // 1 drains all colour from this graphic alone; GreyEffect does so for a subtree.
    float Grey() const { return _grey; }
    void SetGrey(float grey) { _grey = grey; }
    bool IsAdditive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }

    // A raycast target stops the pointer anywhere in its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Widens the touchable rectangle by this much on each side.
    void SetTouchMargin(Vec2 margin) { _touchMargin = margin; }
    Rect TouchRect() const;

    void Draw(DrawList& list, const Paint& inherited) final;
    // Adds the shape, in the node's local space. `paint` is this graphic's own combined with what it inherits.
    virtual void Emit(DrawList& list, const Paint& paint) = 0;

protected:
    void CopyLookFrom(const Component& original) override;
    // What multiplies everything that Emit adds.
    virtual Color Tint() const { return _color; }

private:
    Color _color = Color::White();
    Vec2 _touchMargin{};
    float _grey = 0;
    bool _additive = false;
    bool _raycastTarget = false;
};

}  // namespace Engine
