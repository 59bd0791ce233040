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
    // Steps every tween of that clock, in the order they were made. A pass over many tweens works out on all cores
    // what each step will do, carries out on all cores the steps that only move their own time and write a value to
    // their node, and takes every other step on the caller in its turn: the result is the same as one by one.
    static void StepAll(TweenClock clock, float seconds);
    // For tests. How many tweens make a pass go over all cores; fewer are stepped on the caller alone.
    static void SetParallelFrom(size_t count);
    // Off, every step is taken in full on the caller, one by one, as the reference that the others are held to.
    static void SetPlainSteps(bool on);
    static void ForEach(const std::function<void(TweenState&)>& visit);
    static void Reserve(size_t count);

    // Writes a value through a plain function on a place: a node's vector is written by one direct call.
    using WriteFunction = void (*)(void* place, Vec4 value);
    // What a direct write may touch. Anything: it is taken on the caller in its turn. Its target: the place is the
    // target, and the write changes only that and what lies below it, reading anything. A node field: the place is the
    // target node, and the write changes only that node and the staleness below it, reading only the node and its
    // parent's size, so that writes to nodes that are neither above nor below one another can go on at once.
    enum class Reach : uint8_t { Anything, Target, NodeField };

    // What a step reads and writes, kept apart from the rest in the registry's array, in the order the tweens were
    // made, so that a pass over many tweens reads their steps as one stream. Two cache lines with the registry's own
    // fields. Only the tween's own code changes its state (the fields in the second group).
    struct Timing {
        double duration = 0;
        Vec4 to{};
        // Without it, the start is read when the tween starts. A relative tween's end counts from its start.
        Vec4 from{};
        // Set from floats, which they hold exactly.
        float delay = 0;
        // Poses a second, on the shared clock (Time::PoseCount); none for every step.
        float steps = 0;
        float overshoot = kDefaultOvershoot;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        bool paused : 1 = false;
        bool completed : 1 = false;
        bool hasFrom : 1 = false;

        bool started : 1 = false;
        bool nested : 1 = false;
        // Whether each of the members, the update callback, the detour and the curve is there, so that a step asks
        // them only when they are.
        bool hasMembers : 1 = false;
        bool hasUpdate : 1 = false;
        bool hasDetour : 1 = false;
        bool hasCurve : 1 = false;
        // Whether it was given a token, which a pass must then ask.
        bool hasToken : 1 = false;
        TweenClock clock = TweenClock::Scaled;
        Reach reach = Reach::Anything;
        WriteFunction write = nullptr;
        void* place = nullptr;
        double elapsed = 0;
        double position = -1;
        int64_t loop = 0;
    };

    // Valid until the next tween is made, or a pass is over.
    Timing& Data() { return Data(*this); }
    const Timing& Data() const { return Data(*this); }
    bool IsAlive() const { return GetHandle().IsAlive() && target.IsAlive() && !_token.IsCancelled(); }
    // Of all loops; an endless tween inside a sequence plays once.
    double TotalDuration() const { return Data().duration * std::max(Data().loops, 1); }
    void Adopt(TweenState& member, double start);
    void Restart();
    void Kill(KillAt where);
    TweenClock Clock() const { return Data().clock; }
    void SetClock(TweenClock clock);
    void SetToken(CancelToken token);
    void SetWrite(WriteFunction write, void* place, Reach reach = Reach::Anything);
    void SetWrite(std::function<void(Vec4)> write);
    bool HasWrite() const { return Data().write != nullptr; }
    void Write(Vec4 value) const {
        if (const Timing& data = Data(); data.write) data.write(data.place, value);
    }
    void SetFrom(Vec4 value) {
        Data().from = value;
        Data().hasFrom = true;
    }
    void SetEaseCurve(Curve curve);
    void SetOnUpdate(Tween::Callback callback);
    // What a jump, a punch or a shake adds to the straight way, given the eased progress.
    void SetDetour(std::function<Vec4(float eased)> detour);

    bool keepAlive = false;
    bool relative = false;

private:
    struct Registry;
    struct Entry;

    static Timing& Data(const TweenState& tween);

    Registry* _registry = nullptr;
    // Its place in the registry's entries.
    size_t _slot = 0;
    // With steps: the shared clock's count at the last pose, and how far its first step lies after its start.
    int64_t _posedAt = 0;
    double _stepsLag = 0;

    std::vector<Member> _members;
    Curve _easeCurve;
    Tween::Callback _onUpdate;
    std::function<Vec4(float eased)> _detour;
    double _membersTime = 0;
    CancelToken _token;
    // A write given as a function, which the write calls.
    std::function<void(Vec4)> _writeFunction;

public:
    Handle target;
    TweenId id;
    std::function<Vec4()> read;
    double lastAppendStart = 0;
    Tween::Callback onStart;
    Tween::Callback onComplete;

private:
    struct Pose;
    struct Sample;
    struct StepPlan;
    struct ParallelPass;

    // Steps the tweens in [begin, end) of the registry one by one: true if any was found dead.
    static bool StepEach(size_t begin, size_t end, TweenClock clock, float seconds);
    // Steps the tween at that place in the registry, and kills it if it is dead: true if it did.
    static bool StepAt(size_t index, TweenClock clock, float seconds);
    // Of a live tween that the pass steps: true if it was found dead.
    static bool StepLive(size_t index, float seconds);
    // The same, for a step that StepWithin does not take.
    [[gnu::noinline]] static bool StepOther(size_t index, float seconds);
    void Step(float seconds);
    // What a step of a live tween of the pass's clock, not nested and not paused, will do if it runs no code but the
    // engine's, touches no other tween and retires nothing; else a plan to step it on the caller.
    [[gnu::always_inline]] StepPlan Plan(const Timing& data, float seconds) const;
    [[gnu::always_inline]] void Apply(Timing& data, const StepPlan& plan);
    // The step that Plan, Apply and the write take of a tween without steps that runs on its own between its start and
    // its arrival and writes a node's field, taken at once; false, having changed nothing, for any other step.
    [[gnu::always_inline]] bool StepWithin(Timing& data, float seconds);
    // Whether a step that has come to this time arrives at the end, or comes after the arrival.
    [[gnu::always_inline]] static bool Arrives(const Timing& data, double time);
    // Whether a step may run without the caller: no code of the game's, no members.
    static bool RunsOnItsOwn(const Timing& data) { return data.started && !data.hasMembers && !data.hasUpdate; }
    static bool WritesOnItsOwn(const Timing& data) {
        return data.write && data.reach != Reach::Anything && data.hasFrom;
    }
    // The loop that this time, short of the end, lies in, and the time within it that is posed.
    [[gnu::always_inline]] static int64_t LoopAt(const Timing& data, double time, double& within);
    // The time to pose the target at, in a step that has come to this time: with steps, the start when it has not
    // started, then nothing until the shared clock counts a pose, and the end on time.
    std::optional<double> Posed(double time);
    [[gnu::always_inline]] Pose PoseAt(const Timing& data, double time) const;
    // Of a live tween.
    void Seek(double time);
    // Checks that the tween is still alive only if something may have ended it since Seek was called.
    void SeekWithinLoop(double time, bool mayHaveEnded);
    [[gnu::always_inline]] Sample SampleAt(const Timing& data, double time) const;
    [[gnu::always_inline]] Vec4 ValueAt(const Timing& data, const Sample& sample) const;
    void SeekMembers(double time);
    void Rewind();
    void Call(const Tween::Callback& callback) const;
};

}  // namespace Engine
