// Setters and getters for one or two axes of a node's placement, called like functions: `SetPositionX(node, 3)`.
// "Relative" always means adding, also for a scale.
#pragma once

#include "framework/helpers/scene/transform_axes.h"

namespace Game::TransformExtensions {
// Being inline, it lets the definitions below use Setter, Getter, Of, Mode and the axis names
// without a qualifier.
inline namespace Axes {

using Quendel::TransformAxes::Getter;
using Quendel::TransformAxes::Mode;
using Quendel::TransformAxes::Of;
using Quendel::TransformAxes::Read;
using Quendel::TransformAxes::Setter;
using Quendel::TransformAxes::Write;
using enum Quendel::TransformAxes::Index;

}  // namespace Axes

// These are constant objects that are called, not functions. The template arguments say which
// property is touched, whether the value replaces or adds, and on which axes. Since
// argument-dependent lookup finds only functions, a caller has to qualify the name or bring it in
// with a using declaration, even when it passes a node.
inline constexpr Setter<Of::Position, Mode::Replace, X> SetPositionX;
inline constexpr Setter<Of::Position, Mode::Replace, Y> SetPositionY;
inline constexpr Setter<Of::Position, Mode::Replace, Z> SetPositionZ;
// With two axes listed, the third is not part of the write. Another combination needs only a
// further constant with its own axis list, not new code.
inline constexpr Setter<Of::Position, Mode::Replace, X, Y> SetPositionXY;
inline constexpr Setter<Of::Position, Mode::Replace, X, Z> SetPositionXZ;
inline constexpr Setter<Of::Position, Mode::Replace, Y, Z> SetPositionYZ;
// Adds to the current value: a node at x = 2 that is given 3 ends at 5. Calling it twice therefore
// moves the node twice, unlike the replacing setters above.
inline constexpr Setter<Of::Position, Mode::Add, X> SetRelativePositionX;
inline constexpr Setter<Of::Position, Mode::Add, Y> SetRelativePositionY;
inline constexpr Setter<Of::Position, Mode::Add, Z> SetRelativePositionZ;
inline constexpr Setter<Of::Position, Mode::Add, X, Y> SetRelativePositionXY;
inline constexpr Setter<Of::Position, Mode::Add, X, Z> SetRelativePositionXZ;
inline constexpr Setter<Of::Position, Mode::Add, Y, Z> SetRelativePositionYZ;
// A getter has no mode, as it only reads. The pairs offered are XZ and YZ, here and for the other
// properties that have getters.
inline constexpr Getter<Of::Position, X, Z> GetPositionXZ;
inline constexpr Getter<Of::Position, Y, Z> GetPositionYZ;

// Local positions count from the parent, so they match the world positions above only when the
// parent neither moves, turns nor scales its children. The set of names is the same as for the
// world position.
inline constexpr Setter<Of::LocalPosition, Mode::Replace, X> SetLocalPositionX;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, Y> SetLocalPositionY;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, Z> SetLocalPositionZ;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, X, Y> SetLocalPositionXY;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, X, Z> SetLocalPositionXZ;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, Y, Z> SetLocalPositionYZ;
// The step is taken in the parent's space: under a parent scaled by 2, adding 3 here moves the
// node by 6 in the world.
inline constexpr Setter<Of::LocalPosition, Mode::Add, X> SetRelativeLocalPositionX;
inline constexpr Setter<Of::LocalPosition, Mode::Add, Y> SetRelativeLocalPositionY;
inline constexpr Setter<Of::LocalPosition, Mode::Add, Z> SetRelativeLocalPositionZ;
inline constexpr Setter<Of::LocalPosition, Mode::Add, X, Y> SetRelativeLocalPositionXY;
inline constexpr Setter<Of::LocalPosition, Mode::Add, X, Z> SetRelativeLocalPositionXZ;
inline constexpr Setter<Of::LocalPosition, Mode::Add, Y, Z> SetRelativeLocalPositionYZ;
inline constexpr Getter<Of::LocalPosition, X, Z> GetLocalPositionXZ;
inline constexpr Getter<Of::LocalPosition, Y, Z> GetLocalPositionYZ;

// The axes pick components of the world rotation here, not places along an axis.
inline constexpr Setter<Of::Rotation, Mode::Replace, X> SetRotationX;
inline constexpr Setter<Of::Rotation, Mode::Replace, Y> SetRotationY;
inline constexpr Setter<Of::Rotation, Mode::Replace, Z> SetRotationZ;
inline constexpr Setter<Of::Rotation, Mode::Replace, X, Y> SetRotationXY;
inline constexpr Setter<Of::Rotation, Mode::Replace, X, Z> SetRotationXZ;
inline constexpr Setter<Of::Rotation, Mode::Replace, Y, Z> SetRotationYZ;
// The value is added to the component. That is not in general the same as following one turn with
// another, since turns about different axes depend on their order.
inline constexpr Setter<Of::Rotation, Mode::Add, X> SetRelativeRotationX;
inline constexpr Setter<Of::Rotation, Mode::Add, Y> SetRelativeRotationY;
inline constexpr Setter<Of::Rotation, Mode::Add, Z> SetRelativeRotationZ;
inline constexpr Setter<Of::Rotation, Mode::Add, X, Y> SetRelativeRotationXY;
inline constexpr Setter<Of::Rotation, Mode::Add, X, Z> SetRelativeRotationXZ;
inline constexpr Setter<Of::Rotation, Mode::Add, Y, Z> SetRelativeRotationYZ;
inline constexpr Getter<Of::Rotation, X, Z> GetRotationXZ;
inline constexpr Getter<Of::Rotation, Y, Z> GetRotationYZ;

// Relative to the parent: when the parent turns, this value stays while the world rotation
// changes.
inline constexpr Setter<Of::LocalRotation, Mode::Replace, X> SetLocalRotationX;
inline constexpr Setter<Of::LocalRotation, Mode::Replace, Y> SetLocalRotationY;
inline constexpr Setter<Of::LocalRotation, Mode::Replace, Z> SetLocalRotationZ;
inline constexpr Setter<Of::LocalRotation, Mode::Replace, X, Y> SetLocalRotationXY;
inline constexpr Setter<Of::LocalRotation, Mode::Replace, X, Z> SetLocalRotationXZ;
inline constexpr Setter<Of::LocalRotation, Mode::Replace, Y, Z> SetLocalRotationYZ;
// Adds to the local component, so the outcome does not depend on how the parent is turned, as it
// may with the world form.
inline constexpr Setter<Of::LocalRotation, Mode::Add, X> SetRelativeLocalRotationX;
inline constexpr Setter<Of::LocalRotation, Mode::Add, Y> SetRelativeLocalRotationY;
inline constexpr Setter<Of::LocalRotation, Mode::Add, Z> SetRelativeLocalRotationZ;
inline constexpr Setter<Of::LocalRotation, Mode::Add, X, Y> SetRelativeLocalRotationXY;
inline constexpr Setter<Of::LocalRotation, Mode::Add, X, Z> SetRelativeLocalRotationXZ;
inline constexpr Setter<Of::LocalRotation, Mode::Add, Y, Z> SetRelativeLocalRotationYZ;
inline constexpr Getter<Of::LocalRotation, X, Z> GetLocalRotationXZ;
inline constexpr Getter<Of::LocalRotation, Y, Z> GetLocalRotationYZ;

// Scale comes in one form only, without a separate local and world group as position and rotation
// have.
inline constexpr Setter<Of::Scale, Mode::Replace, X> SetScaleX;
inline constexpr Setter<Of::Scale, Mode::Replace, Y> SetScaleY;
inline constexpr Setter<Of::Scale, Mode::Replace, Z> SetScaleZ;
inline constexpr Setter<Of::Scale, Mode::Replace, X, Y> SetScaleXY;
inline constexpr Setter<Of::Scale, Mode::Replace, X, Z> SetScaleXZ;
inline constexpr Setter<Of::Scale, Mode::Replace, Y, Z> SetScaleYZ;
// Scale is the one property here with setters for all three axes at once, this one and
// SetRelativeScale.
inline constexpr Setter<Of::Scale, Mode::Replace, X, Y, Z> SetScale;
// Adds and does not multiply: a scale of 2 given 0.5 becomes 2.5, not 1.
inline constexpr Setter<Of::Scale, Mode::Add, X> SetRelativeScaleX;
inline constexpr Setter<Of::Scale, Mode::Add, Y> SetRelativeScaleY;
inline constexpr Setter<Of::Scale, Mode::Add, Z> SetRelativeScaleZ;
inline constexpr Setter<Of::Scale, Mode::Add, X, Y> SetRelativeScaleXY;
inline constexpr Setter<Of::Scale, Mode::Add, X, Z> SetRelativeScaleXZ;
inline constexpr Setter<Of::Scale, Mode::Add, Y, Z> SetRelativeScaleYZ;
// Adding the same amount on all axes does not keep the proportions: (1, 2, 1) with 1 added on each
// axis becomes (2, 3, 2).
inline constexpr Setter<Of::Scale, Mode::Add, X, Y, Z> SetRelativeScale;
inline constexpr Getter<Of::Scale, X, Z> GetScaleXZ;
inline constexpr Getter<Of::Scale, Y, Z> GetScaleYZ;

// From here on, the setters take a single axis and there are no getters.
inline constexpr Setter<Of::AnchoredPosition, Mode::Replace, X> SetAnchoredPositionX;
inline constexpr Setter<Of::AnchoredPosition, Mode::Replace, Y> SetAnchoredPositionY;
// The anchored position has a Z as well; the offsets and the size below have only X and Y.
inline constexpr Setter<Of::AnchoredPosition, Mode::Replace, Z> SetAnchoredPositionZ;
inline constexpr Setter<Of::AnchoredPosition, Mode::Add, X> SetRelativeAnchoredPositionX;
inline constexpr Setter<Of::AnchoredPosition, Mode::Add, Y> SetRelativeAnchoredPositionY;
inline constexpr Setter<Of::AnchoredPosition, Mode::Add, Z> SetRelativeAnchoredPositionZ;

// Replaces one coordinate of OffsetMax; the OffsetMin setters further down are separate, so
// changing both takes two calls.
inline constexpr Setter<Of::OffsetMax, Mode::Replace, X> SetOffsetMaxX;
inline constexpr Setter<Of::OffsetMax, Mode::Replace, Y> SetOffsetMaxY;
inline constexpr Setter<Of::OffsetMax, Mode::Add, X> SetRelativeOffsetMaxX;
inline constexpr Setter<Of::OffsetMax, Mode::Add, Y> SetRelativeOffsetMaxY;

inline constexpr Setter<Of::OffsetMin, Mode::Replace, X> SetOffsetMinX;
inline constexpr Setter<Of::OffsetMin, Mode::Replace, Y> SetOffsetMinY;
inline constexpr Setter<Of::OffsetMin, Mode::Add, X> SetRelativeOffsetMinX;
// The adding counterpart of SetOffsetMinY.
inline constexpr Setter<Of::OffsetMin, Mode::Add, Y> SetSetRelativeOffsetMinY;

// CanvasPositioningExtensions scales by the size delta of a canvas's node, so a change to it there
// also changes what those conversions return.
inline constexpr Setter<Of::SizeDelta, Mode::Replace, X> SetSizeDeltaX;
inline constexpr Setter<Of::SizeDelta, Mode::Replace, Y> SetSizeDeltaY;
// Adds to the size in units and not as a factor: a width of 100 given 20 becomes 120.
inline constexpr Setter<Of::SizeDelta, Mode::Add, X> SetRelativeSizeDeltaX;
inline constexpr Setter<Of::SizeDelta, Mode::Add, Y> SetRelativeSizeDeltaY;

}  // namespace Game::TransformExtensions
