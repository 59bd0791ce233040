/*
 * Turns calls on a handle into changes to the tween state it refers to. Setters share one helper
 * that looks the state up afresh, skips a dead one and returns the same handle, so that calls
 * chain. A sequence is itself a tween, of zero length at first, that grows as it adopts others.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace Engine {

Tween::Tween(TweenState& state) : _state(state) {}

TweenState* Tween::State() const {
    return _state && _state->IsAlive() ? _state.Get() : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (TweenState* state = State()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenState& state) {
        state.Data().ease = ease;
        state.Data().overshoot = overshoot;
        // Sampling prefers a curve to the named ease, so an earlier curve is emptied for this ease
        // to show.
        state.SetEaseCurve({});
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.SetEaseCurve(std::move(curve)); });
}

Tween Tween::SetDelay(float seconds) const {
    // A sequence adds the delay to the member's start when it adopts it; a later change does not
    // move the member.
    return With([&](TweenState& state) { state.Data().delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // Zero still plays once, as the end time counts at least one loop.
        state.Data().loops = count < 0 ? kEndless : count;
        state.Data().loopType = type;
    });
}

Tween Tween::SetClock(TweenClock clock) const {
    return With([&](TweenState& state) { state.SetClock(clock); });
}

Tween Tween::SetSteps(float perSecond) const {
    return With([&](TweenState& state) { state.Data().steps = std::max(0.0f, perSecond); });
}

Tween Tween::SetId(TweenId id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::SetToken(CancelToken token) const {
    return With([&](TweenState& state) { state.SetToken(std::move(token)); });
}

Tween Tween::Relative() const {
    return With([](TweenState& state) { state.relative = true; });
}

Tween Tween::KeepAlive() const {
    return With([](TweenState& state) { state.keepAlive = true; });
}

Tween Tween::FromValue(Vec4 value) const {
    return With([&](TweenState& state) {
        state.SetFrom(value);
        state.Write(value);
    });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.SetOnUpdate(std::move(callback)); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsAlive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    return IsAlive() && !_state->Data().paused && !_state->Data().completed;
}

float Tween::Duration() const {
    return IsAlive() ? float(_state->Data().duration) : 0;
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.Data().paused = true; });
}

Tween Tween::Play() const {
    // A tween kept alive at its end stays paused; Restart rewinds it.
    return With([](TweenState& state) { state.Data().paused = state.Data().completed; });
}

Tween Tween::Restart() const {
    return With([](TweenState& state) { state.Restart(); });
}

void Tween::Kill(KillAt where) const {
    With([&](TweenState& state) { state.Kill(where); });
}

Wait Tween::operator co_await() const {
    // Completion is tested too, because a tween kept alive is still alive after it finishes.
    return When([tween = *this] { return !tween.IsAlive() || tween._state->Data().completed; });
}

Sequence::Sequence(const Object& owner) : Tween(TweenState::Create(owner, 0)) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // Set before Join reads it: appending 2 s and then 3 s starts them at 0 and 2, and a Join
    // after that starts at 2.
    if (TweenState* state = State()) state->lastAppendStart = state->Data().duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsAlive() && tween.IsAlive()) State()->Adopt(*tween.State(), State()->lastAppendStart);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    // The last append's start stays as it was for a later Join, but a member reaching past the end
    // delays the next Append.
    if (IsAlive() && tween.IsAlive()) State()->Adopt(*tween.State(), time);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* state = State()) {
        // A Join after the gap starts with the gap, not after it.
        state->lastAppendStart = state->Data().duration;
        state->Data().duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The callback is the completion of a zero-length tween whose target is the sequence's state,
    // so it runs when the time line reaches it and dies with the sequence.
    return IsAlive() ? Append(Tween(TweenState::Create(*State(), 0)).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    return IsAlive() ? Insert(time, Tween(TweenState::Create(*State(), 0)).OnComplete(std::move(callback))) : *this;
}

}  // namespace Engine
