// Keeps a second copy of the game out of a data folder. The lock ends with the process, however that ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// The one line that stops the game when it cannot use the data folder: which folder, what is wrong, what to do.
std::string FolderLine(const std::filesystem::path& folder, std::string_view cause, std::string_view remedy);

class FolderLock {
public:
    // Creates the folder. Throws std::runtime_error, with a line for the player, when it is in use or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The folder, open for as long as the lock lives.
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor = -1;
};

}  // namespace Platform
