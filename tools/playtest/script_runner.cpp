/*
 * Reads a script line by line, parses each line into a command and hands it to the method that the
 * table in Execute names. Those methods check their arguments and then drive the host, the
 * automatic player or the storage's faults. They report trouble by throwing: UsageError for a
 * script that is wrong in itself, anything else for a game that did not do as asked. Run turns the
 * first into status 2 and the second into status 1 with the game's state. Virtual time passes only
 * in commands that run frames or go away.
 */
#include "script_runner.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/screen.h"
#include "engine/storage/power_cut.h"
#include "engine/ui/pointer/raycast.h"
#include "game_state.h"
#include "platform/storage/sqlite_vfs.h"

namespace Playtest {
namespace {

// Virtual seconds that `until` waits when the script names no limit.
constexpr double kDefaultPatience = 120;

// Takes two arguments, x at `index` and y after it, in window coordinates, and turns them into the
// screen points that the host wants.
Engine::Vec2 PointAt(const Command& command, size_t index) {
    return Engine::Screen::FromWindow({command.Number(index), command.Number(index + 1)});
}

}  // namespace

// An empty result means no fault, which only "off" may give. Text that ParseFault does not know
// throws, so that a slip in writing cannot pass for a run without faults.
std::optional<Platform::SqliteVfs::Fault> ParseStorageFault(const std::string& text) {
    if (text == "off") return std::nullopt;
    const auto fault = Platform::SqliteVfs::ParseFault(text);
    if (!fault) throw UsageError("a storage fault is off, or one such as full, io:read, readonly:open or io@3x1");
    return fault;
}

ExitStatus ScriptRunner::Run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Lines without a command count too, so the number reported is the one an editor shows.
        ++number;
        try {
            if (const auto command = Command::Parse(line)) Execute(*command);
        } catch (const UsageError& error) {
            std::cerr << fmt::format("line {}: {}: {}\n", number, line, error.what());
            return kBadUsage;
        } catch (const std::exception& error) {
            std::cerr << fmt::format("line {}: {}: {}\n{}\n", number, line, error.what(), GameState::Whole().Dump());
            return kCommandFailed;
        }
    }
    return kPassed;
}

void ScriptRunner::Execute(const Command& command) {
    // A new command needs a method and a row here; a name without a row is bad usage.
    static constexpr std::pair<std::string_view, void (ScriptRunner::*)(const Command&)> kCommands[] = {
        {"wait", &ScriptRunner::Wait},     {"until", &ScriptRunner::Until}, {"tap", &ScriptRunner::Tap},
        {"drag", &ScriptRunner::Drag},     {"key", &ScriptRunner::Key},     {"type", &ScriptRunner::Type},
        {"option", &ScriptRunner::Option}, {"away", &ScriptRunner::Away},   {"shot", &ScriptRunner::Shot},
        {"state", &ScriptRunner::State},   {"kill", &ScriptRunner::Kill},   {"play", &ScriptRunner::Play},
        {"monkey", &ScriptRunner::Monkey}, {"shots", &ScriptRunner::Shots}, {"fault", &ScriptRunner::Fault},
        {"cut", &ScriptRunner::Cut},
    };
    for (const auto& [name, run] : kCommands) {
        if (name == command.name) return (this->*run)(command);
    }
    throw UsageError("there is no such command");
}

void ScriptRunner::Wait(const Command& command) {
    _host.Wait(command.Number(0));
}

// Tests the state before the deadline and before any frame: a condition that already holds costs
// no time, one that comes true in the last frame still counts, and a patience of 0 tests exactly
// once. The limit is virtual time, so a slow machine does not shorten it.
void ScriptRunner::Until(const Command& command) {
    const double patience = command.arguments.size() > 2 ? command.Number(2) : kDefaultPatience;
    const double deadline = _host.Elapsed() + patience;
    while (!GameState::Matches(command.Word(0), command.Word(1))) {
        if (_host.Elapsed() >= deadline) throw std::runtime_error(fmt::format("not so after {} s", patience));
        _host.RunFrame();
    }
}

// Two arguments are a point, one is a node's name. Of several nodes with that name the first in
// the list is tapped. A missing name is a failed command, not bad usage, since it depends on what
// the game shows just then.
void ScriptRunner::Tap(const Command& command) {
    if (command.arguments.size() > 1) return _host.Tap(PointAt(command, 0));
    const std::string& name = command.Word(0);
    for (const auto& [node, point] : Engine::Raycast::Tappables()) {
        if (node->Name() == name) return _host.Tap(point);
    }
    throw std::runtime_error("nothing of that name can be tapped");
}

void ScriptRunner::Drag(const Command& command) {
    _host.Drag(PointAt(command, 0), PointAt(command, 2));
}

void ScriptRunner::Key(const Command& command) {
    const auto key = Engine::ParseEnum<Engine::Key>(command.Word(0), true);
    if (!key) throw UsageError("there is no such key");
    _host.Press(*key);
}

void ScriptRunner::Type(const Command& command) {
    _host.Type(command.Text());
}

void ScriptRunner::Option(const Command& command) {
    const Engine::DebugOption* option = Engine::DebugConsole::FindOption(command.Word(0));
    if (option == nullptr) throw std::runtime_error("the game has no such option");
    // An action is applied without reading a second word, so the script need not give one.
    if (!option->Apply(option->kind == Engine::DebugOption::Kind::Action ? "" : command.Word(1))) {
        throw UsageError("the option does not take that value");
    }
    // One frame, so that the game has run with the new value before the next command looks at it.
    _host.RunFrame();
}

void ScriptRunner::Away(const Command& command) {
    _host.Away(command.Number(0));
}

void ScriptRunner::Shot(const Command& command) {
    _host.Shot(command.Word(0));
}

// A count of 120 gives names from _001.png to _120.png, a count of 5 gives _01.png to _05.png.
// Fractions of the count are dropped.
void ScriptRunner::Shots(const Command& command) {
    const std::string& name = command.Word(0);
    const double count = command.Number(1);
    const double seconds = command.Number(2);
    if (count < 1 || seconds <= 0) throw UsageError("shots wants a name, a number of frames and the seconds between");
    // Numbered to the same width, so that the files sort in the order they were shot.
    const int digits = std::max(2, int(std::to_string(int64_t(count)).size()));
    for (int64_t frame = 1; frame <= int64_t(count); ++frame) {
        // The wait lies between shots, so three shots half a second apart span one second. It is
        // rounded to whole frames: a gap below half a frame runs none.
        if (frame > 1) _host.Wait(seconds);
        _host.Shot(fmt::format("{}_{:0{}}.png", name, frame, digits));
    }
}

void ScriptRunner::State(const Command& /*command*/) {
    // The flush matters: a program reading the output gets the state at once, and a later `kill`
    // would drop what is still buffered.
    std::cout << GameState::Whole().Dump() << std::endl;
}

void ScriptRunner::Fault(const Command& command) {
    // "off" injects an empty fault, which ends the one before.
    Platform::SqliteVfs::Inject(ParseStorageFault(command.Word(0)));
}

void ScriptRunner::Cut(const Command& command) {
    if (!Engine::PowerCut::Following()) throw UsageError("cut needs --power-cut");
    const double steps = command.Number(0);
    if (steps < 1) throw UsageError("cut wants a number of steps, 1 or more");
    // A second word other than kill is refused, not ignored.
    const bool asKill = command.arguments.size() > 1 && command.Word(1) == "kill";
    if (command.arguments.size() > 1 && !asKill) throw UsageError("cut takes a number of steps, and kill or nothing");
    Engine::PowerCut::CutAt(int64_t(steps), asKill);
}

void ScriptRunner::Kill(const Command& /*command*/) {
    // Ends the process on the spot with status 0: no destructors, no flushing, and none of the
    // quit, recording and save that follow a script otherwise. The data folder stays as the game
    // had left it by then.
    std::_Exit(kPassed);
}

void ScriptRunner::Play(const Command& command) {
    const double count = command.Number(0);
    if (count < 1) throw UsageError("play wants a number of levels, 1 or more");
    const bool visitFeatures = command.arguments.size() > 1 && command.Word(1) == "features";
    // Any other second word is refused, so that a misspelt one does not quietly play without the
    // features.
    if (command.arguments.size() > 1 && !visitFeatures)
        throw UsageError("play takes only \"features\" after the number");
    _player.WinLevels(int(count), visitFeatures);
}

void ScriptRunner::Monkey(const Command& command) {
    // Fractions are dropped, so 2.7 gives 2 inputs; anything below 1 is refused.
    const double count = command.Number(0);
    if (count < 1) throw UsageError("monkey wants a number of inputs, 1 or more");
    _player.Monkey(int64_t(count));
}

}  // namespace Playtest
