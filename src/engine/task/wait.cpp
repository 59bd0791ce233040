#include "engine/task/wait.h"

#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/task/promise.h"

namespace Engine {
namespace {

// Thirty frames of a sixtieth each must count as half a second.
constexpr double kRoundingSlack = 1e-5;

struct Waiting {
    // A wait that ends leaves a null behind, so the list can change while it is walked.
    std::vector<Wait*> waits;
};

}  // namespace

Wait::Wait(Kind kind, double amount, std::function<bool()> condition)
    : _kind(kind), _remaining(amount), _condition(std::move(condition)) {}

Wait::~Wait() {
    if (_place != kUnlisted) Immortal<Waiting>().waits[_place] = nullptr;
}

bool Wait::await_ready() const {
    return _kind == Kind::When && _condition();
}

void Wait::await_resume() const {
    if (_failure) std::rethrow_exception(_failure);
}

void Wait::Enlist(Detail::PromiseBase& promise) {
    auto& waits = Immortal<Waiting>().waits;
    _promise = &promise;
    _startFrame = Time::FrameCount();
    _place = waits.size();
    waits.push_back(this);
}

bool Wait::IsOver() {
    if (_promise->abandoned) return false;
    if (_promise->HasLostSelf()) return true;
    if (_startFrame == Time::FrameCount() && _kind != Kind::When) return false;
    switch (_kind) {
        case Kind::Frames: return --_remaining <= 0;
        case Kind::Scaled: return (_remaining -= Time::Delta()) <= kRoundingSlack;
        case Kind::Unscaled: return (_remaining -= Time::UnscaledDelta()) <= kRoundingSlack;
        default: break;
    }
    // The condition may stop this very flow, whose frame holds it.
    _promise->running = true;
    bool over = true;
    try {
        over = _condition();
    } catch (...) {
        _failure = std::current_exception();
    }
    _promise->running = false;
    return over;
}

[[gnu::hot]] void Wait::ResumeDue() {
    auto& waits = Immortal<Waiting>().waits;
    for (size_t i = 0, count = waits.size(); i < count; ++i) {
        Wait* wait = waits[i];
        if (wait == nullptr || !wait->IsOver()) continue;
        waits[i] = nullptr;
        wait->_place = kUnlisted;
        wait->_promise->Resume();
    }
    Detail::DestroyAbandonedFrames();

    std::erase(waits, nullptr);
    for (size_t i = 0; i < waits.size(); ++i) {
        waits[i]->_place = i;
    }
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, double(count)};
}

Wait Delay(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}

Wait DelayUnscaled(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

Wait When(std::function<bool()> condition) {
    return {Wait::Kind::When, 0, std::move(condition)};
}

}  // namespace Engine
