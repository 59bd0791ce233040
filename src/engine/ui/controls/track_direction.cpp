#include "engine/ui/controls/track_direction.h"

namespace Engine {
namespace {

// Between a share of the track and a share of its rectangle, either way.
float Orient(TrackDirection direction, float share) {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom ? 1 - share : share;
}

}  // namespace

Axis AxisOf(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? kHorizontal
                                                                                                : kVertical;
}

float ShareOfTrack(const Node& track, TrackDirection direction, Vec2 world) {
    const Axis axis = AxisOf(direction);
    const Rect rect = track.LocalRect();
    const float along = track.InverseTransformPoint({world, track.Position().z})[axis] - rect.Min()[axis];
    return rect.Size()[axis] > 0 ? Orient(direction, along / rect.Size()[axis]) : 0;
}

void AnchorToTrack(Node& part, TrackDirection direction, float from, float to) {
    const Axis axis = AxisOf(direction);
    Vec2 min(0);
    Vec2 max(1);
    min[axis] = std::min(Orient(direction, from), Orient(direction, to));
    max[axis] = std::max(Orient(direction, from), Orient(direction, to));
    part.SetAnchors(min, max);
}

}  // namespace Engine
