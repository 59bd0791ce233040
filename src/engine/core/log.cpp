/*
 * Sends each line to standard error and then to the registered receivers, under one lock, so lines
 * from different threads do not mix. Every level helper ends in Write, and Failure adds a count
 * before it logs through the same path. All of it shares a single State.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/immortal.h"

namespace Engine::Log {
namespace {

struct State {
    // Recursive, because receivers run with the lock held and one that logs enters Write again on
    // the same thread.
    std::recursive_mutex mutex;
    // The address of a sink's own member is its identity here, which is why a Sink cannot be
    // copied.
    std::vector<const Sink::Receiver*> receivers;
    std::optional<Level> consoleLevel = Level::Warning;
    std::atomic<int> failures = 0;
};

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view message) {
    auto& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    if (state.consoleLevel && level >= *state.consoleLevel) std::fputs((Line(level, message) + '\n').c_str(), stderr);
    for (const auto* receiver : state.receivers) {
        (*receiver)(level, message);
    }
}

std::string Line(Level level, std::string_view message) {
    return fmt::format("{}{}", Prefix(level), message);
}

std::string Describe(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Failure(const std::exception_ptr& failure, std::string_view where) {
    // Atomic, so neither this nor FailureCount takes the lock.
    ++Immortal<State>().failures;
    Error("Unhandled failure{}{}: {}", where.empty() ? "" : " in ", where, Describe(failure));
}

int FailureCount() {
    return Immortal<State>().failures;
}

void SetConsoleLevel(std::optional<Level> level) {
    auto& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.consoleLevel = level;
}

Sink::Sink(Receiver receiver) : _receiver(std::move(receiver)) {
    auto& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.receivers.push_back(&_receiver);
}

Sink::~Sink() {
    auto& state = Immortal<State>();
    // Waits for a Write on another thread to finish, so the receiver is not called once it is
    // destroyed.
    const std::scoped_lock lock(state.mutex);
    std::erase(state.receivers, &_receiver);
}

}  // namespace Engine::Log
