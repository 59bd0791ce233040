// Starts tweens, and finds running ones by target or id:
//
//     co_await Tweens::Scale(node, 1, 0.3f).From(0.0f).SetEase(Ease::OutBack);
//     Sequence(*this).Append(Tweens::Fade(*_group, 0, 0.2f)).AppendCallback([this] { Finish(); });
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Engine::Tweens {

// Any value of up to four numbers. `read` gives the start value when the tween starts.
Tween To(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to, float seconds);
Tween Float(const Object& target, float from, float to, float seconds, std::function<void(float)> write);
// Halves round to even.
Tween Int(const Object& target, int from, int to, float seconds, std::function<void(int)> write);

// In the world.
Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
// In the parent.
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween AnchoredMove(Node& node, Vec2 to, float seconds);
Tween AnchoredMoveX(Node& node, float to, float seconds);
Tween AnchoredMoveY(Node& node, float to, float seconds);

Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
// To an angle about z in degrees, starting from the node's angle taken in (-180, 180]. It goes the whole way: 360 is a
// full turn.
Tween Rotate(Node& node, float to, float seconds);

// A straight line plus `jumps` arcs of that height. Linear unless given an ease.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds);
// Swings out by `punch` and dies down to the scale it started at. `vibrato` is swings a second; `elasticity` is how far
// it swings to the other side, from 0 to 1.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Trembles about its local position, `vibrato` times a second, and ends where it started.
Tween ShakePosition(Node& node, float strength, float seconds, int vibrato = 10, bool fadeOut = true);

// A number that `target` has as a property.
template <class T, class Getter, class Setter>
Tween Property(T& target, Getter get, Setter set, float to, float seconds) {
    return To(
        target, [&target, get] { return Vec4((target.*get)()); }, [&target, set](Vec4 v) { (target.*set)(v.x); },
        Vec4(to), seconds);
}

// For anything with Alpha and SetAlpha, or with GetColor and SetColor.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.SetAlpha(to); }) {
        return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
    } else {
        return To(
            target, [&target] { return Vec4(target.GetColor().a); },
            [&target](Vec4 v) { target.SetColor(target.GetColor().WithAlpha(v.x)); }, Vec4(to), seconds);
    }
}

template <class T>
Tween Tint(T& target, Color to, float seconds) {
    const auto numbers = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    return To(
        target, [&target, numbers] { return numbers(target.GetColor()); },
        [&target](Vec4 v) { target.SetColor({v.x, v.y, v.z, v.w}); }, numbers(to), seconds);
}

// A filled image's amount, and a slider's value.
template <class T>
Tween Fill(T& image, float to, float seconds) {
    return Property(image, &T::FillAmount, &T::SetFillAmount, to, seconds);
}
template <class T>
Tween Value(T& slider, float to, float seconds) {
    return Property(slider, &T::Value, &T::SetValue, to, seconds);
}

// By target, tweens inside sequences are reached too. A node and each of its components are separate targets.
void Kill(const Object& target, KillAt where = KillAt::Current);
void Kill(const TweenId& id, KillAt where = KillAt::Current);
// Every tween on the node, its descendants and their components.
void KillInside(const Node& node);
void Pause(const TweenId& id);
void Restart(const TweenId& id);
bool IsTweening(const Object& target);
bool IsTweening(const TweenId& id);

// Makes room ahead of time; it is not a limit.
void Reserve(int tweens, int sequences);
size_t LiveCount();

// For the frame loop.
void Step();
void FixedStep();
// For tests, which run a scene each way and compare. A pass over at least this many tweens is split over the cores
// (Parallel::Threads); a smaller one runs on the caller alone.
void SetParallelFrom(size_t tweens);
// With plain steps off, every step is taken in full, one after another: the way the others are held to.
void SetPlainSteps(bool on);

}  // namespace Engine::Tweens
