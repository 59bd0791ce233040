// A tween or a sequence, as the engine keeps it. Private to the engine's tween code.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

class TweenState final : public Object {
public:
    struct Member {
        Ref<TweenState> tween;
        double start = 0;
    };

    // The new tween takes its first step in the next tween pass.
    static TweenState& Create(const Object& target, double duration);
    static void StepAll(TweenClock clock, float seconds);
    static void ForEach(const std::function<void(TweenState&)>& visit);
    static void Reserve(size_t count);

    // Writes a value through a plain function on a place: a node's vector is written by one direct call.
    using WriteFunction = void (*)(void* place, Vec4 value);

    bool IsAlive() const { return GetHandle().IsAlive() && target.IsAlive() && !token.IsCancelled(); }
    // Of all loops; an endless tween inside a sequence plays once.
    double TotalDuration() const { return duration * std::max(loops, 1); }
    void Adopt(TweenState& member, double start);
    void Restart();
    void Kill(KillAt where);
    void SetWrite(WriteFunction write, void* place);
    void SetWrite(std::function<void(Vec4)> write);
    bool HasWrite() const { return _write != nullptr; }
    void Write(Vec4 value) const {
        if (_write) _write(_writePlace, value);
    }

    // What every step reads comes first, with the step's own state after it, so that a step of each of many tweens
    // touches as few cache lines as it can.
    Handle target;
    // Where the target was made: only ever prefetched, since the target may be gone.
    const void* targetPlace = nullptr;
    CancelToken token;
    TweenClock clock = TweenClock::Scaled;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    int loops = 1;
    bool paused = false;
    bool keepAlive = false;
    bool completed = false;
    bool relative = false;
    double duration = 0;
    double delay = 0;
    // Poses a second, on the shared clock (Time::PoseCount); none for every step.
    double steps = 0;

    // Values of up to four numbers. Without `from`, the start is read when the tween starts. A relative tween's end
    // counts from its start.
    std::optional<Vec4> from;
    Vec4 to{};
    // What a jump, a punch or a shake adds to the straight way, given the eased progress.
    std::function<Vec4(float eased)> detour;
    Curve easeCurve;
    std::vector<Member> members;
    Tween::Callback onUpdate;

private:
    WriteFunction _write = nullptr;
    void* _writePlace = nullptr;
    double _elapsed = 0;
    double _position = -1;
    double _membersTime = 0;
    int64_t _loop = 0;
    // With steps: the shared clock's count at the last pose, and how far its first step lies after its start.
    int64_t _posedAt = 0;
    double _stepsLag = 0;
    bool _started = false;
    bool _nested = false;

public:
    TweenId id;
    std::function<Vec4()> read;
    double lastAppendStart = 0;
    Tween::Callback onStart;
    Tween::Callback onComplete;

private:
    // A write given as a function, which _write calls.
    std::function<void(Vec4)> _writeFunction;

    void Step(float seconds);
    // The time to pose the target at, in a step that has come to this time: with steps, the start when it has not
    // started, then nothing until the shared clock counts a pose, and the end on time.
    std::optional<double> Posed(double time);
    // Of a live tween.
    void Seek(double time);
    // Checks that the tween is still alive only if something may have ended it since Seek was called.
    void SeekWithinLoop(double time, bool mayHaveEnded);
    void SeekMembers(double time);
    void Rewind();
    void Call(const Tween::Callback& callback) const;
    // Asks for what a step reads to be brought into the cache ahead of the step.
    void Prefetch() const;
    void PrefetchTarget() const;
};

}  // namespace Engine
