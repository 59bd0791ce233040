// Keeps the log of a run in a file, game.log, with those of the runs before it beside it as game.1.log, game.2.log
// and so on. The lines logged before the folder is known are held until it is.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

class LogFile {
public:
    // This run's file and the four before it.
    static constexpr int kRunsKept = 5;

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Moves the earlier runs' files one place on, dropping the oldest, and starts this run's file with the lines held
    // so far. False when the file cannot be made: the lines are then dropped, since a log that cannot be written must
    // not stop the game.
    bool Open(const std::filesystem::path& folder);

    // The file of the run `runsAgo` runs before this one; 0 is this run's.
    static std::filesystem::path PathOf(const std::filesystem::path& folder, int runsAgo);

private:
    void Receive(Log::Level level, std::string_view message);

    std::mutex _mutex;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, &std::fclose};
    bool _holding = true;
    std::vector<std::string> _held;
    // Last, so that it is let go before what it writes to.
    Log::Sink _sink{[this](Log::Level level, std::string_view message) { Receive(level, message); }};
};

}  // namespace Engine
