/*
 * Turns each request for a tween into a TweenState that holds a reader for the start value, a
 * target value and a writer, and returns it wrapped in a Tween for chaining. Values travel as a
 * Vec4: narrower ones are widened on the way in and cut down on the way out. Node properties go
 * through Field, which supplies a plain function and a node pointer; other values go through To
 * and its std::function. Jumps, punches and shakes add a detour, an offset computed from the eased
 * progress. Finding, killing and counting all visit the states through TweenState::ForEach.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace Engine::Tweens {
namespace {

// The state comes back without a writer, so each caller has to follow with SetWrite.
TweenState& Make(const Object& target, std::function<Vec4()> read, Vec4 to, float seconds) {
    TweenState& state = TweenState::Create(target, seconds);
    state.read = std::move(read);
    state.Data().to = to;
    return state;
}

Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}

Vec4 Widen(Vec3 value) {
    return {value, 0};
}

// One of a node's vectors, written straight to the node.
template <class Vector, Vector (Node::*Get)() const, void (Node::*Set)(Vector), TweenState::Reach kReach>
struct Field {
    // What its setter touches: see TweenState::Reach.
    static constexpr TweenState::Reach reach = kReach;
    static Vector Read(const Node& node) { return (node.*Get)(); }
    // The pointer must be the very Node* that was given to SetWrite, since the cast from void*
    // checks nothing. Vector(value) drops the lanes that Widen filled with zeros.
    static void Write(void* node, Vec4 value) { (static_cast<Node*>(node)->*Set)(Vector(value)); }
    template <int Index>
    static void WriteAxis(void* place, Vec4 value) {
        Node& node = *static_cast<Node*>(place);
        // The vector is read back at each write, so tweens on different axes can run side by side:
        // MoveX replaces x and keeps whatever y and z are at that moment.
        Vector vector = (node.*Get)();
        vector[Index] = value.x;
        (node.*Set)(vector);
    }
};

// A world position is read through the ancestors; the others read no more than the parent's size.
using PositionField = Field<Vec3, &Node::Position, &Node::SetPosition, TweenState::Reach::Target>;
using LocalPositionField = Field<Vec3, &Node::LocalPosition, &Node::SetLocalPosition, TweenState::Reach::NodeField>;
using LocalScaleField = Field<Vec3, &Node::LocalScale, &Node::SetLocalScale, TweenState::Reach::NodeField>;
using AnchoredPositionField =
    Field<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition, TweenState::Reach::NodeField>;
using SizeDeltaField = Field<Vec2, &Node::SizeDelta, &Node::SetSizeDelta, TweenState::Reach::NodeField>;

// Returns the state and not a Tween, so that Arcs and Swings can still add a detour. The node is
// captured by reference and by pointer, so it has to outlive every read and write of the tween.
template <class F, class Vector>
TweenState& Whole(Node& node, Vector to, float seconds) {
    TweenState& state = Make(node, [&node] { return Widen(F::Read(node)); }, Widen(to), seconds);
    state.SetWrite(&F::Write, &node, F::reach);
    return state;
}

template <class F, int Index>
Tween Axis(Node& node, float to, float seconds) {
    // The single number fills all four lanes, and WriteAxis uses only x.
    TweenState& state = Make(node, [&node] { return Vec4(F::Read(node)[Index]); }, Vec4(to), seconds);
    state.SetWrite(&F::template WriteAxis<Index>, &node, F::reach);
    return Tween(state);
}

Tween Arcs(TweenState& state, float height, int jumps) {
    state.SetDetour([height, jumps](float eased) {
        // 4t(1 - t) is 0 at both ends of an arc and 1 in its middle. With height 100 and two
        // jumps, progress 0.25 gives t = 0.5 and an offset of 100, while 0.5 and 1 give t = 0, on
        // the line. A jump count below one is taken as one, and the clamp keeps an overshooting
        // ease from starting another arc.
        const float t = glm::fract(Clamp01(eased) * float(std::max(jumps, 1)));
        return Vec4(0, height * 4 * t * (1 - t), 0, 0);
    });
    return Tween(state).SetEase(Ease::Linear);
}

// Leaves the start value and comes back to it through `count` offsets, the last of which is replaced by zero.
Tween Swings(TweenState& state, int count, std::function<Vec3(int)> offsetAt) {
    state.SetDetour([count, offsetAt = std::move(offsetAt)](float eased) {
        // Index -1 is the start, and index `count` is reached when the progress is exactly 1; both
        // give zero, so the value leaves from and lands on its start value.
        const auto at = [&](int index) { return index < 0 || index >= count - 1 ? Vec3(0) : offsetAt(index); };
        // Each swing takes longer than the one before.
        const float place = std::sqrt(Clamp01(eased)) * float(count);
        // Because of the root, swing n ends at progress (n / count) squared: with four swings, at
        // 1/16, 1/4, 9/16 and 1.
        const int index = int(place);
        return Widen(LerpUnclamped(at(index - 1), at(index), Evaluate(Ease::InOutSine, place - float(index))));
    });
    // The callers pass a target of zero. Taken as relative, it leaves the base at the start value,
    // and only the detour moves it.
    return Tween(state).Relative().SetEase(Ease::Linear);
}

// The fraction is dropped: 0.25 seconds at 10 a second gives 2. There are at least two, because
// the last swing only returns to zero and a single one would show nothing.
int SwingCount(float seconds, int vibrato) {
    return std::max(2, int(seconds * float(vibrato)));
}

template <class Test>
size_t Count(Test test) {
    size_t count = 0;
    TweenState::ForEach([&](const TweenState& state) { count += test(state) ? 1 : 0; });
    return count;
}

void ForId(const TweenId& id, const std::function<void(Tween)>& action) {
    // A default id is ignored, so Kill, Pause and Restart do nothing with it instead of acting on
    // each state that carries an equal one.
    if (id == TweenId()) return;
    TweenState::ForEach([&](TweenState& state) {
        if (state.id == id) action(Tween(state));
    });
}

}  // namespace

Tween To(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to, float seconds) {
    TweenState& state = Make(target, std::move(read), to, seconds);
    // No Reach is given, unlike for a Field: what a caller's function touches is not known here.
    state.SetWrite(std::move(write));
    return Tween(state);
}

// The target is neither read nor written here; it is what Kill and IsTweening find the tween by.
Tween Float(const Object& target, float from, float to, float seconds, std::function<void(float)> write) {
    return To(
        target, [from] { return Vec4(from); }, [write = std::move(write)](Vec4 value) { write(value.x); }, Vec4(to),
        seconds);
}

Tween Int(const Object& target, int from, int to, float seconds, std::function<void(int)> write) {
    // Through a fraction, since a float cannot hold every int.
    return Float(target, 0, 1, seconds, [from, to, write = std::move(write)](float t) {
        // Subtracting as double avoids the overflow that two far apart ints would cause. The clamp
        // comes before the cast, since an overshooting ease can push the result outside the range
        // of int, where the conversion is undefined.
        write(int(std::clamp(std::nearbyint(from + (double(to) - from) * t), double(INT32_MIN), double(INT32_MAX))));
    });
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Tween(Whole<PositionField>(node, to, seconds));
}

Tween MoveX(Node& node, float to, float seconds) {
    return Axis<PositionField, 0>(node, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return Axis<PositionField, 1>(node, to, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Tween(Whole<LocalPositionField>(node, to, seconds));
}

Tween LocalMoveX(Node& node, float to, float seconds) {
    return Axis<LocalPositionField, 0>(node, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return Axis<LocalPositionField, 1>(node, to, seconds);
}

Tween AnchoredMove(Node& node, Vec2 to, float seconds) {
    return Tween(Whole<AnchoredPositionField>(node, to, seconds));
}

Tween AnchoredMoveX(Node& node, float to, float seconds) {
    return Axis<AnchoredPositionField, 0>(node, to, seconds);
}

Tween AnchoredMoveY(Node& node, float to, float seconds) {
    return Axis<AnchoredPositionField, 1>(node, to, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Tween(Whole<LocalScaleField>(node, to, seconds));
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween ScaleX(Node& node, float to, float seconds) {
    return Axis<LocalScaleField, 0>(node, to, seconds);
}

Tween ScaleY(Node& node, float to, float seconds) {
    return Axis<LocalScaleField, 1>(node, to, seconds);
}

Tween SizeDelta(Node& node, Vec2 to, float seconds) {
    return Tween(Whole<SizeDeltaField>(node, to, seconds));
}

Tween Rotate(Node& node, float to, float seconds) {
    return To(
        node, [&node] { return Vec4(std::remainder(node.LocalEulerAngles().z, 360.0f)); },
        [&node](Vec4 value) { node.SetLocalAngle(value.x); }, Vec4(to), seconds);
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(Whole<PositionField>(node, to, seconds), height, jumps);
}

Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(Whole<LocalPositionField>(node, to, seconds), height, jumps);
}

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    return Swings(Whole<LocalScaleField>(node, Vec3(0), seconds), count, [=](int index) {
        // With five swings and an elasticity of 0.5, the shares of `punch` are 1, -0.4, 0.6 and
        // -0.2; Swings replaces the fifth by zero.
        return punch * (1 - float(index) / float(count)) * (index % 2 == 0 ? 1 : -Clamp01(elasticity));
    });
}

Tween ShakePosition(Node& node, float strength, float seconds, int vibrato, bool fadeOut) {
    // Steps of the golden angle look random and leave the game's generator alone.
    constexpr float kGoldenAngle = 2.39996f;
    const int count = SwingCount(seconds, vibrato);
    // Gives nodes different starting angles, while one node repeats the same path each time for
    // the same arguments.
    const int phase = node.InstanceId() % 64;
    return Swings(Whole<LocalPositionField>(node, Vec3(0), seconds), count, [=](int index) {
        const float angle = float(phase + index) * kGoldenAngle;
        return Vec3(std::cos(angle), std::sin(angle), 0) * strength * (fadeOut ? 1 - float(index) / float(count) : 1);
    });
}

void Kill(const Object& target, KillAt where) {
    TweenState::ForEach([&](TweenState& state) {
        if (state.target == target.GetHandle()) state.Kill(where);
    });
}

void Kill(const TweenId& id, KillAt where) {
    ForId(id, [where](Tween tween) { tween.Kill(where); });
}

// Nothing is filtered out on the way down: inactive children and disabled components are reached
// too.
void KillInside(const Node& node) {
    Kill(node);
    for (const Component* component : node.Components()) {
        Kill(*component);
    }
    for (const Node* child : node.Children()) {
        KillInside(*child);
    }
}

void Pause(const TweenId& id) {
    ForId(id, &Tween::Pause);
}

void Restart(const TweenId& id) {
    ForId(id, &Tween::Restart);
}

// A state can still be there after it has completed, so finding one is not enough. Only completion
// is checked, so a paused tween counts as running.
bool IsTweening(const Object& target) {
    return Count([&](const TweenState& state) {
               return state.target == target.GetHandle() && !state.Data().completed;
           }) > 0;
}

bool IsTweening(const TweenId& id) {
    return Count([&](const TweenState& state) { return state.id == id && !state.Data().completed; }) > 0;
}

void Reserve(int tweens, int sequences) {
    TweenState::Reserve(size_t(tweens) + size_t(sequences));
}

size_t LiveCount() {
    return Count([](const TweenState&) { return true; });
}

[[gnu::hot]] void Step() {
    // Scaled tweens are left alone while game time stands still; unscaled ones are stepped
    // regardless, so they run on through a pause.
    if (Time::Delta() > 0) TweenState::StepAll(TweenClock::Scaled, Time::Delta());
    TweenState::StepAll(TweenClock::Unscaled, Time::UnscaledDelta());
}

[[gnu::hot]] void FixedStep() {
    TweenState::StepAll(TweenClock::FixedStep, Time::kFixedDelta);
}

void SetParallelFrom(size_t tweens) {
    TweenState::SetParallelFrom(tweens);
}

void SetPlainSteps(bool on) {
    TweenState::SetPlainSteps(on);
}

}  // namespace Engine::Tweens
