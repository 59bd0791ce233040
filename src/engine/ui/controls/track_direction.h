// The way that the value of a slider or a scrollbar grows along its track.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout/layout_source.h"

namespace Engine {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

Axis AxisOf(TrackDirection direction);
// How far along the track's rectangle a point of the world lies: 0 at its start, 1 at its end, and not clamped.
float ShareOfTrack(const Node& track, TrackDirection direction, Vec2 world);
// Anchors a part to that stretch of its parent, and to the parent's whole breadth.
void AnchorToTrack(Node& part, TrackDirection direction, float from, float to);

}  // namespace Engine
