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

    // The folder locked is no longer the one at its path: deleted, or moved away, and maybe another put there.
    bool Gone() const;
    // Makes and locks the folder at the path again, in place of the one that is gone. Throws as the constructor does,
    // and then keeps the old one.
    void Renew();

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
};

}  // namespace Platform
