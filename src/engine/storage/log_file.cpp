#include "engine/storage/log_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A file of its own only: through a link the log would write over what it points at, and a named pipe that nobody
    // reads would hold the start up for good. Either can only be left there when the runs before could not move on.
    int descriptor =
        open(PathOf(folder, 0).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat facts{};
    if (descriptor >= 0 && (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))) {
        close(descriptor);
        descriptor = -1;
    }
    if (descriptor >= 0 && fcntl(descriptor, F_SETFL, 0) == 0) _file.reset(fdopen(descriptor, "w"));
    if (descriptor >= 0 && !_file) close(descriptor);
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
