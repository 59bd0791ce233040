// Ways to fit a sprite to a rectangle other than stretching it.
#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };

struct SpriteFill {
    FillMethod method = FillMethod::Horizontal;
    // The side that a straight fill grows from (left or bottom, if the side does not suit the method), or that the
    // hand of a radial fill first points at.
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
    bool clockwise = true;
};

// In the next two, `artScale` is the local size of one art unit: 1 on a canvas.

// Keeps the sprite's borders and stretches the rest. Borders shrink evenly when the rectangle is too small for them.
void DrawSliced(DrawList& list, Sprite sprite, Rect rect, const Paint& paint = {}, float artScale = 1,
                bool fillCenter = true);

// Repeats the sprite from the bottom left.
void DrawTiled(DrawList& list, Sprite sprite, Rect rect, const Paint& paint = {}, float artScale = 1);

// Shows a share of the stretched sprite.
void DrawFilled(DrawList& list, Sprite sprite, Rect rect, const Paint& paint, const SpriteFill& fill);

// The largest rectangle of the sprite's proportions in the middle of `rect`.
Rect FitInside(Sprite sprite, Rect rect);

}  // namespace Engine
