#include "engine/tween/tween_state.h"

#include <cmath>
#include <memory>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Thirty frames of a sixtieth each must finish half a second.
constexpr double kRoundingSlack = 1e-5;
// Of a step, for a tween's time that has come to the shared clock's pose.
constexpr double kPoseSlack = 1e-3;

struct Registry {
    // Dead tweens stay here until the pass is over, as a callback may kill the tween that is calling it.
    std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace

TweenState& TweenState::Create(const Object& target, double duration) {
    TweenState& state = *Immortal<Registry>().tweens.emplace_back(std::make_unique<TweenState>());
    state.target = target.GetHandle();
    state.targetPlace = &target;
    state.duration = duration > 0 ? duration : 0;
    return state;
}

void TweenState::StepAll(TweenClock clock, float seconds) {
    // A pass over many tweens waits mostly for memory: each is asked for some tweens ahead of its step, and its target
    // once the tween has come.
    constexpr size_t kAhead = 16;
    constexpr size_t kTargetAhead = 8;
    auto& tweens = Immortal<Registry>().tweens;
    bool anyDead = false;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (i + kAhead < count) tweens[i + kAhead]->Prefetch();
        if (i + kTargetAhead < count) tweens[i + kTargetAhead]->PrefetchTarget();
        TweenState& tween = *tweens[i];
        bool alive = tween.IsAlive();
        if (alive && tween.clock == clock && !tween._nested && !tween.paused) {
            tween.Step(seconds);
            alive = tween.IsAlive();
        }
        if (alive) continue;
        tween.Kill(KillAt::Current);
        anyDead = true;
    }
    if (anyDead) std::erase_if(tweens, [](const auto& tween) { return !tween->GetHandle().IsAlive(); });
}

void TweenState::ForEach(const std::function<void(TweenState&)>& visit) {
    auto& tweens = Immortal<Registry>().tweens;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsAlive()) visit(*tweens[i]);
    }
}

void TweenState::Reserve(size_t count) {
    Immortal<Registry>().tweens.reserve(count);
}

void TweenState::Adopt(TweenState& member, double start) {
    member._nested = true;
    members.push_back({member, start + member.delay});
    duration = std::max(duration, members.back().start + member.TotalDuration());
}

void TweenState::Restart() {
    Rewind();
    _elapsed = 0;
    paused = false;
}

void TweenState::Kill(KillAt where) {
    if (where == KillAt::End && !completed && IsAlive()) {
        if (loops == Tween::kEndless) loops = int(_loop + 1);
        Log::Guarded([this] { Seek(TotalDuration()); });
    }
    for (const Member& member : members) {
        if (member.tween) member.tween->Kill(KillAt::Current);
    }
    Retire();
}

void TweenState::SetWrite(WriteFunction write, void* place) {
    _writeFunction = nullptr;
    _write = write;
    _writePlace = place;
}

void TweenState::SetWrite(std::function<void(Vec4)> write) {
    _writeFunction = std::move(write);
    if (!_writeFunction) return SetWrite(nullptr, nullptr);
    _write = [](void* function, Vec4 value) { (*static_cast<std::function<void(Vec4)>*>(function))(value); };
    _writePlace = &_writeFunction;
}

void TweenState::Step(float seconds) {
    _elapsed += seconds;
    if (_elapsed + kRoundingSlack < delay) return;
    const std::optional<double> time = Posed(std::max(0.0, _elapsed - delay));
    if (!time) return;
    try {
        Seek(*time);
    } catch (...) {
        Log::Failure(std::current_exception(), "a tween");
        return Kill(KillAt::Current);
    }
    if (!completed) return;
    paused = true;
    if (!keepAlive) Kill(KillAt::Current);
}

std::optional<double> TweenState::Posed(double time) {
    const bool endless = loops == Tween::kEndless && duration > 0;
    if (steps <= 0 || (!endless && time + kRoundingSlack >= TotalDuration())) return time;
    const int64_t pose = Time::PoseCount(float(steps));
    if (_position < 0) {
        // Its own poses count from the first that the shared clock has due after its start, so that they fall in the
        // clock's frames and still show whole steps of its time: a tap at 0.4 s shows pressed.
        const double start = Time::Unscaled() - time;
        _stepsLag = std::ceil(start * steps) / steps - start;
        _posedAt = pose;
        return 0.0;
    }
    if (pose == _posedAt) return std::nullopt;
    _posedAt = pose;
    return std::max(0.0, std::floor((time - _stepsLag) * steps + kPoseSlack) / steps);
}

void TweenState::Seek(double time) {
    const bool endless = loops == Tween::kEndless && !_nested && duration > 0;
    const bool atEnd = !endless && time + kRoundingSlack >= TotalDuration();
    if (atEnd) time = TotalDuration();
    if (time == _position) return;
    _position = time;

    // Nothing since the caller found the tween alive can have ended it until a callback, a read or a member runs.
    bool mayHaveEnded = false;
    if (!std::exchange(_started, true)) {
        Call(onStart);
        if (!IsAlive()) return;
        if (read && !from) {
            from = read();
            mayHaveEnded = true;
        }
        if (relative && from) to += *from;
    }

    const int64_t loop = atEnd ? std::max(loops, 1) - 1 : int64_t(time / duration);
    const bool yoyo = loopType == LoopType::Yoyo;
    // A sequence plays out the loop that it leaves, so that none of its callbacks is skipped.
    if (loop > _loop && !members.empty()) {
        SeekWithinLoop(yoyo && _loop % 2 == 1 ? 0 : duration, mayHaveEnded);
        if (!yoyo) SeekMembers(-1);
        mayHaveEnded = true;
    }
    _loop = loop;
    const double within = atEnd ? duration : time - double(loop) * duration;
    SeekWithinLoop(yoyo && loop % 2 == 1 ? duration - within : within, mayHaveEnded);

    Call(onUpdate);
    const bool arrived = atEnd && !completed;
    completed = atEnd;
    if (arrived) Call(onComplete);
}

void TweenState::SeekWithinLoop(double time, bool mayHaveEnded) {
    if (mayHaveEnded && !IsAlive()) return;
    const float progress = duration > 0 ? float(time / duration) : 1;
    float eased = progress;
    if (progress > 0 && progress < 1) {
        eased = easeCurve.IsEmpty() ? Evaluate(ease, progress, overshoot) : easeCurve.Evaluate(progress);
    } else if (!easeCurve.IsEmpty()) {
        eased = easeCurve.Evaluate(progress);
    }

    if (!members.empty()) SeekMembers(eased == progress ? time : std::max(0.0, eased * duration));
    if (!_write) return;
    const Vec4 straight = eased == 1 ? to : LerpUnclamped(*from, to, eased);
    _write(_writePlace, detour && progress < 1 ? straight + detour(eased) : straight);
}

void TweenState::SeekMembers(double time) {
    // Going back, later members are undone first, so that the earliest has the last word.
    const bool backwards = time < std::exchange(_membersTime, time);
    for (size_t i = 0; i < members.size() && IsAlive(); ++i) {
        const Member member = members[backwards ? members.size() - 1 - i : i];
        if (!member.tween || !member.tween->IsAlive()) continue;
        if (time + kRoundingSlack >= member.start) {
            member.tween->Seek(std::max(0.0, time - member.start));
        } else {
            member.tween->Rewind();
        }
    }
}

void TweenState::Rewind() {
    if (_position < 0) return;
    if (!members.empty()) SeekMembers(-1);
    // A sequence, or a callback in one, has no value of its own to put back.
    if (from) Write(*from);
    _position = -1;
    _loop = 0;
    completed = false;
}

void TweenState::Prefetch() const {
    Engine::Prefetch(this, size_t(reinterpret_cast<const char*>(&_nested + 1) - reinterpret_cast<const char*>(this)));
}

void TweenState::PrefetchTarget() const {
    // The first lines of a node hold its transform.
    constexpr size_t kTargetBytes = 256;
    Engine::Prefetch(targetPlace, kTargetBytes);
}

void TweenState::Call(const Tween::Callback& callback) const {
    if (callback && IsAlive()) callback();
}

}  // namespace Engine
