#include "engine/storage/log_file.h"

#include <fmt/format.h>

namespace Engine {

namespace fs = std::filesystem;

fs::path LogFile::PathOf(const fs::path& folder, int runsAgo) {
    return folder / (runsAgo == 0 ? std::string("game.log") : fmt::format("game.{}.log", runsAgo));
}

bool LogFile::Open(const fs::path& folder) {
    const std::scoped_lock lock(_mutex);
    // Nothing here may log: the line would come back to this file, under this lock.
    std::error_code ignored;
    fs::remove(PathOf(folder, kRunsKept - 1), ignored);
    for (int runsAgo = kRunsKept - 2; runsAgo >= 0; --runsAgo) {
        fs::rename(PathOf(folder, runsAgo), PathOf(folder, runsAgo + 1), ignored);
    }
    _file.reset(std::fopen(PathOf(folder, 0).c_str(), "w"));
    _holding = false;
    for (const std::string& line : std::exchange(_held, {})) {
        if (_file) std::fputs(line.c_str(), _file.get());
    }
    if (_file) std::fflush(_file.get());
    return _file != nullptr;
}

void LogFile::Receive(Log::Level level, std::string_view message) {
    const std::scoped_lock lock(_mutex);
    std::string line = Log::Line(level, message) + '\n';
    if (_holding) return _held.push_back(std::move(line));
    if (!_file) return;
    // Each line is on disk before the next, so that a crash leaves what led to it.
    std::fputs(line.c_str(), _file.get());
    std::fflush(_file.get());
}

}  // namespace Engine
