// The engine's log: three levels, written to standard error and to any sinks. Safe to call from any thread.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// "warning: " or "error: " before the message, as standard error shows it; an info line is the bare message.
std::string Line(Level level, std::string_view message);

// Each level takes a ready text, or a fmt pattern and its arguments.
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}
template <class First, class... Rest>
void Info(fmt::string_view pattern, const First& first, const Rest&... rest) {
    Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::string_view pattern, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::string_view pattern, const First& first, const Rest&... rest) {
    Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

// The text of a caught exception.
std::string Describe(const std::exception_ptr& failure);

// Logs an exception that nobody handled, and counts it.
void Failure(const std::exception_ptr& failure, std::string_view where = {});
int FailureCount();

// Runs `action`; an exception is logged as a failure and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Failure(std::current_exception());
    }
}

// Lines below this level still reach the sinks but stay off standard error; with none, every line does. Starts at
// Warning.
void SetConsoleLevel(std::optional<Level> level);

// Receives every line for as long as it lives.
class Sink {
public:
    using Receiver = std::function<void(Level, std::string_view)>;

    explicit Sink(Receiver receiver);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    Receiver _receiver;
};

}  // namespace Engine::Log
