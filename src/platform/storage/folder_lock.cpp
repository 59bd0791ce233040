#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

std::string FolderLine(const std::filesystem::path& folder, std::string_view cause, std::string_view remedy) {
    return fmt::format("The data folder {} cannot be used ({}). {}", folder.string(), cause, remedy);
}

// The folder itself is locked, so no file is left behind and a read-only disk is no obstacle.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code notCreated;
    std::filesystem::create_directories(folder, notCreated);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        const std::string reason = notCreated ? notCreated.message() : std::strerror(errno);
        throw std::runtime_error(FolderLine(folder, reason, "Choose another with --data."));
    }
    // On a file system that has no locks, the game runs without one.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format(
            "Another copy of the game is already running on {}. Close it, or choose another folder with --data.",
            folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace Platform
