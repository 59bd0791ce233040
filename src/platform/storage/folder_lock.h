// Keeps a second copy of the game out of a data folder. The lock ends with the process, however that ends.
#pragma once

#include <filesystem>

namespace Platform {

class FolderLock {
public:
    // Creates the folder. Throws std::runtime_error, with a line for the player, when it is in use or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace Platform
