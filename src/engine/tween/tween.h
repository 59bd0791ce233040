// A handle on a running tween; tweens.h starts them. A tween dies with its target, and runs on while that is inactive.
//
// Every call on a dead or default handle does nothing, and awaiting one resumes at once. Callbacks run only while the
// tween's target exists, so they may capture it as a plain pointer; anything else they capture needs a Ref.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/task/wait.h"
#include "engine/tween/ease.h"

namespace Engine {

class TweenState;

enum class LoopType : uint8_t { Restart, Yoyo };
enum class TweenClock : uint8_t { Scaled, Unscaled, FixedStep };
// Where a killed tween leaves its target. At the end, its remaining callbacks run too.
enum class KillAt { Current, End };

// Names tweens so that they can be found without a handle: `{this, "bounce"}`, or a text alone.
struct TweenId {
    TweenId() = default;
    TweenId(const Object* object, std::string name) : instanceId(object->InstanceId()), channel(std::move(name)) {}
    TweenId(int32_t instance, std::string name) : instanceId(instance), channel(std::move(name)) {}
    explicit TweenId(std::string name) : channel(std::move(name)) {}

    bool operator==(const TweenId&) const = default;

    int32_t instanceId = 0;
    std::string channel;
};

class Tween {
public:
    static constexpr int kEndless = -1;
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(TweenClock clock) const;
    Tween Unscaled(bool unscaled = true) const {
        return SetClock(unscaled ? TweenClock::Unscaled : TweenClock::Scaled);
    }
    // Poses its target only this many times a second, when the clock that all that poses shares counts a pose
    // (Time::PoseCount), so that it changes in the same frames as all else that moves at this rate and the frames
    // between show nothing new. Its poses show whole steps of its clock, up to a step behind it, and it still ends on
    // time. On a sequence it samples every member; a member's own is not used.
    Tween SetSteps(float perSecond) const;
    Tween SetId(TweenId id) const;
    // Also dies, in place, when the token is cancelled.
    Tween SetToken(CancelToken token) const;
    // The end value counts from wherever the tween starts.
    Tween Relative() const;
    // Stays alive at its end, paused, so that it can be restarted.
    Tween KeepAlive() const;

    // Starts from this value, which is applied at once, even ahead of a delay. A float sets every axis.
    Tween From(float value) const { return FromValue(Vec4(value)); }
    Tween From(Vec2 value) const { return FromValue(Vec4(value, 0, 0)); }
    Tween From(Vec3 value) const { return FromValue(Vec4(value, 0)); }
    Tween From(Color value) const { return FromValue({value.r, value.g, value.b, value.a}); }

    // The start callback runs after the delay.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    // Of one loop.
    float Duration() const;

    Tween Pause() const;
    Tween Play() const;
    Tween Restart() const;
    void Kill(KillAt where = KillAt::Current) const;

    // Resumes when the tween has completed or been killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    TweenState* State() const;

private:
    template <class Change>
    Tween With(Change change) const;
    Tween FromValue(Vec4 value) const;

    Ref<TweenState> _state;
};

// Plays tweens and callbacks on one time line, under its own clock and, by default, with no ease of its own. Build it
// in the frame in which it is made. A member reads its start value when its turn comes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Along with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

}  // namespace Engine
