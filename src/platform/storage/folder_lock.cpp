#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

std::string FolderLine(const std::filesystem::path& folder, std::string_view cause, std::string_view remedy) {
    return fmt::format("The data folder {} cannot be used ({}). {}", folder.string(), cause, remedy);
}

namespace {

// A link whose target is gone, on the folder's path: nothing can be made through it, and the system would only say
// "File exists".
std::optional<std::string> DanglingLink(const std::filesystem::path& folder) {
    std::error_code unknown;
    for (std::filesystem::path path = folder; !path.empty(); path = path.parent_path()) {
        if (std::filesystem::is_symlink(path, unknown) && !std::filesystem::exists(path, unknown) && !unknown) {
            return fmt::format("{} a link to {}, which does not exist",
                               path == folder ? "it is" : path.string() + " is",
                               std::filesystem::read_symlink(path, unknown).string());
        }
        if (path == path.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

// The folder itself is locked, so no file is left behind and a read-only disk is no obstacle.
FolderLock::FolderLock(const std::filesystem::path& folder) : _folder(std::filesystem::absolute(folder)) {
    std::error_code notCreated;
    std::filesystem::create_directories(folder, notCreated);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        const int openError = errno;
        const std::string reason =
            DanglingLink(folder).value_or(notCreated ? notCreated.message() : std::strerror(openError));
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
    if (_descriptor >= 0) close(_descriptor);
}

bool FolderLock::Gone() const {
    struct stat held{};
    struct stat there{};
    if (fstat(_descriptor, &held) != 0) return false;
    if (held.st_nlink == 0) return true;
    if (stat(_folder.c_str(), &there) != 0) return errno == ENOENT;
    return there.st_dev != held.st_dev || there.st_ino != held.st_ino;
}

void FolderLock::Renew() {
    FolderLock renewed(_folder);
    // The old one is let go with what is left of the renewed lock.
    std::swap(_descriptor, renewed._descriptor);
}

}  // namespace Platform
