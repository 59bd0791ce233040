#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace Engine::Tweens {
namespace {

TweenState& Make(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to,
                 float seconds) {
    TweenState& state = TweenState::Create(target, seconds);
    state.read = std::move(read);
    state.write = std::move(write);
    state.to = to;
    return state;
}

// One of a node's vectors.
template <class Vector>
struct Field {
    Vector (Node::*get)() const;
    void (Node::*set)(Vector);
};

constexpr Field<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Field<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Field<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Field<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Field<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};

Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}

Vec4 Widen(Vec3 value) {
    return {value, 0};
}

template <class Vector>
TweenState& Whole(Node& node, const Field<Vector>& field, Vector to, float seconds) {
    return Make(
        node, [&node, &field] { return Widen((node.*field.get)()); },
        [&node, &field](Vec4 value) { (node.*field.set)(Vector(value)); }, Widen(to), seconds);
}

template <class Vector>
Tween Axis(Node& node, const Field<Vector>& field, int axis, float to, float seconds) {
    const auto write = [&node, &field, axis](Vec4 value) {
        Vector vector = (node.*field.get)();
        vector[axis] = value.x;
        (node.*field.set)(vector);
    };
    return To(node, [&node, &field, axis] { return Vec4((node.*field.get)()[axis]); }, write, Vec4(to), seconds);
}

Tween Arcs(TweenState& state, float height, int jumps) {
    state.detour = [height, jumps](float eased) {
        const float t = glm::fract(Clamp01(eased) * float(std::max(jumps, 1)));
        return Vec4(0, height * 4 * t * (1 - t), 0, 0);
    };
    return Tween(state).SetEase(Ease::Linear);
}

// Leaves the start value and comes back to it through `count` offsets, the last of which is replaced by zero.
Tween Swings(TweenState& state, int count, std::function<Vec3(int)> offsetAt) {
    state.detour = [count, offsetAt = std::move(offsetAt)](float eased) {
        const auto at = [&](int index) { return index < 0 || index >= count - 1 ? Vec3(0) : offsetAt(index); };
        // Each swing takes longer than the one before.
        const float place = std::sqrt(Clamp01(eased)) * float(count);
        const int index = int(place);
        return Widen(LerpUnclamped(at(index - 1), at(index), Evaluate(Ease::InOutSine, place - float(index))));
    };
    return Tween(state).Relative().SetEase(Ease::Linear);
}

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
    if (id == TweenId()) return;
    TweenState::ForEach([&](TweenState& state) {
        if (state.id == id) action(Tween(state));
    });
}

}  // namespace

Tween To(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to, float seconds) {
    return Tween(Make(target, std::move(read), std::move(write), to, seconds));
}

Tween Float(const Object& target, float from, float to, float seconds, std::function<void(float)> write) {
    return To(
        target, [from] { return Vec4(from); }, [write = std::move(write)](Vec4 value) { write(value.x); }, Vec4(to),
        seconds);
}

Tween Int(const Object& target, int from, int to, float seconds, std::function<void(int)> write) {
    // Through a fraction, since a float cannot hold every int.
    return Float(target, 0, 1, seconds, [from, to, write = std::move(write)](float t) {
        write(int(std::clamp(std::nearbyint(from + (double(to) - from) * t), double(INT32_MIN), double(INT32_MAX))));
    });
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Tween(Whole(node, kPosition, to, seconds));
}

Tween MoveX(Node& node, float to, float seconds) {
    return Axis(node, kPosition, 0, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return Axis(node, kPosition, 1, to, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Tween(Whole(node, kLocalPosition, to, seconds));
}

Tween LocalMoveX(Node& node, float to, float seconds) {
    return Axis(node, kLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return Axis(node, kLocalPosition, 1, to, seconds);
}

Tween AnchoredMove(Node& node, Vec2 to, float seconds) {
    return Tween(Whole(node, kAnchoredPosition, to, seconds));
}

Tween AnchoredMoveX(Node& node, float to, float seconds) {
    return Axis(node, kAnchoredPosition, 0, to, seconds);
}

Tween AnchoredMoveY(Node& node, float to, float seconds) {
    return Axis(node, kAnchoredPosition, 1, to, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Tween(Whole(node, kScale, to, seconds));
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween ScaleX(Node& node, float to, float seconds) {
    return Axis(node, kScale, 0, to, seconds);
}

Tween ScaleY(Node& node, float to, float seconds) {
    return Axis(node, kScale, 1, to, seconds);
}

Tween SizeDelta(Node& node, Vec2 to, float seconds) {
    return Tween(Whole(node, kSizeDelta, to, seconds));
}

Tween Rotate(Node& node, float to, float seconds) {
    return To(
        node, [&node] { return Vec4(std::remainder(node.LocalEulerAngles().z, 360.0f)); },
        [&node](Vec4 value) { node.SetLocalAngle(value.x); }, Vec4(to), seconds);
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(Whole(node, kPosition, to, seconds), height, jumps);
}

Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(Whole(node, kLocalPosition, to, seconds), height, jumps);
}

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    return Swings(Whole(node, kScale, Vec3(0), seconds), count, [=](int index) {
        return punch * (1 - float(index) / float(count)) * (index % 2 == 0 ? 1 : -Clamp01(elasticity));
    });
}

Tween ShakePosition(Node& node, float strength, float seconds, int vibrato, bool fadeOut) {
    // Steps of the golden angle look random and leave the game's generator alone.
    constexpr float kGoldenAngle = 2.39996f;
    const int count = SwingCount(seconds, vibrato);
    const int phase = node.InstanceId() % 64;
    return Swings(Whole(node, kLocalPosition, Vec3(0), seconds), count, [=](int index) {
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

bool IsTweening(const Object& target) {
    return Count([&](const TweenState& state) { return state.target == target.GetHandle() && !state.completed; }) > 0;
}

bool IsTweening(const TweenId& id) {
    return Count([&](const TweenState& state) { return state.id == id && !state.completed; }) > 0;
}

void Reserve(int tweens, int sequences) {
    TweenState::Reserve(size_t(tweens) + size_t(sequences));
}

size_t LiveCount() {
    return Count([](const TweenState&) { return true; });
}

void Step() {
    if (Time::Delta() > 0) TweenState::StepAll(TweenClock::Scaled, Time::Delta());
    TweenState::StepAll(TweenClock::Unscaled, Time::UnscaledDelta());
}

void FixedStep() {
    TweenState::StepAll(TweenClock::FixedStep, Time::kFixedDelta);
}

}  // namespace Engine::Tweens
