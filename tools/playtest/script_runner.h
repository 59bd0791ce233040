// Carries out a playtest script, line by line.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "auto_player.h"
#include "command.h"
#include "platform/storage/sqlite_vfs.h"
#include "virtual_host.h"

namespace Playtest {

enum ExitStatus { kPassed = 0, kCommandFailed = 1, kBadUsage = 2 };

// What --storage-fault and the fault command take: "off", or a fault of SqliteVfs::ParseFault. Throws UsageError.
std::optional<Platform::SqliteVfs::Fault> ParseStorageFault(const std::string& text);

class ScriptRunner {
public:
    ScriptRunner(VirtualHost& host, int64_t seed) : _host(host), _player(host, seed) {}

    // Stops at the first line that fails, and reports it on standard error.
    ExitStatus Run(std::istream& script);

private:
    void Execute(const Command& command);

    void Wait(const Command& command);
    void Until(const Command& command);
    void Tap(const Command& command);
    void Drag(const Command& command);
    void Key(const Command& command);
    void Type(const Command& command);
    void Option(const Command& command);
    void Away(const Command& command);
    void Shot(const Command& command);
    void Shots(const Command& command);
    void State(const Command& command);
    void Kill(const Command& command);
    void Play(const Command& command);
    void Monkey(const Command& command);
    void Fault(const Command& command);
    void Cut(const Command& command);

    VirtualHost& _host;
    AutoPlayer _player;
};

}  // namespace Playtest
