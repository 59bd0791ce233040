// Keeps the preferences in "preferences.db" in the data folder. A commit is one transaction, so a kill cannot tear it.
// It is appended to the database's write-ahead log, so it does not wait for the disk; settling it folds the log into
// the file, both synced, so that a power cut or a damaged log costs no more than what was committed since.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/storage/preference_store.h"
#include "platform/storage/folder_lock.h"

using sqlite3 = struct sqlite3;

namespace Platform {

class SqlitePreferenceStore final : public Engine::PreferenceStore {
public:
    // Locks the folder for as long as it lives; see FolderLock for what that throws.
    explicit SqlitePreferenceStore(const std::filesystem::path& folder);
    // Rechecks the file, and writes every value into it again when it no longer holds them; a failure is only logged.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // Checks the file first. A key index that SQLite finds damaged is rebuilt in place; a file beyond that is kept
    // aside, under a name of its own, and what can still be read of it goes into a new one. Any other fault (a full
    // disk, a refused permission, an I/O error) leaves the file as it is and throws std::runtime_error with the line
    // for the player.
    Engine::PreferenceValues Load() override;
    // Notices a file deleted or replaced since the last commit, and then writes every value into a new one (keeping a
    // replacement aside); a file that turns out damaged is kept aside in the same way. Throws Engine::StoreError.
    void Commit(const Engine::PreferenceChanges& changes) override;
    // Folds the log into the file, without waiting for another program that reads it: for PowerCut on a thread of its
    // own, which the next call that needs the file waits for, and which then reads the file again: one that no longer
    // holds every value is given them all by the next commit; for Confirmed before it returns, and a log that could
    // not be folded whole is then synced where it is.
    void Settle(Engine::Durability durability) override;
    std::vector<std::string> KeptAside() const override;
    const Engine::StoreError* CannotSave() const override { return _cannotSave ? &*_cannotSave : nullptr; }
    // The file last written is deleted or replaced, or the log that the commits since went into is deleted.
    bool Lost() const override;
    // Waits for a fold under way, and reads the file again unless it is known to fall short already.
    void Recheck() override;

    // Closing it rolls back a transaction that was not committed.
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileId&) const = default;
    };

    struct Connection {
        Database database{nullptr, nullptr};
        // The file it has open, and its log.
        std::optional<FileId> file;
        std::optional<FileId> log;
    };

private:
    Engine::PreferenceValues Read();
    Engine::PreferenceValues Salvage();
    void Connect();
    void Write(const Engine::PreferenceChanges& changes);
    // The name SQLite is to open a file of the folder by.
    std::string SqliteName(std::string_view leaf) const;
    std::optional<FileId> Identify(std::string_view leaf) const;
    // Moves the file and its log to the first free name of the kind ("preferences.db.unreadable", then "-2"...), or
    // with KEEP leaves the file under its own name as well, for a rename to replace it. Gives the new name.
    std::string PutAside(std::string_view leaf, std::string_view kind, bool keep);
    // Waits for a fold under way, and takes its connection back.
    void TakeBack();
    void Differs();
    // Logs a fold that fell short, once for each cause, and when they go through again. True when it went through.
    bool Note(int folded, int systemError);
    // The first name of the kind that neither a file nor its logs have.
    std::string FreeName(std::string_view leaf, std::string_view kind) const;
    // A log that SQLite reads short of what it held synced, for a damaged frame, is copied aside with its file. A
    // frame that does not hold past the log's last sync is what a power cut leaves, and no damage.
    void KeepDamagedLogAside();

    FolderLock _lock;
    std::filesystem::path _folder;
    Connection _connection;
    // Made on a thread of its own after a load.
    std::future<Connection> _opening;
    // The connection, while a thread of its own folds the log into the file with it.
    struct Folded {
        Database database{nullptr, nullptr};
        int code = 0;
        int systemError = 0;
        // The file, read again once folded, does not hold every value.
        bool differs = false;
    };
    std::future<Folded> _folding;
    // What the file last written holds, so that a new file can be given all of it.
    Engine::PreferenceValues _saved;
    std::optional<FileId> _savedIn;
    // Whether the next write goes to a file that lacks some of it.
    bool _whole = false;
    // The file was found not to hold what was saved, so that the next write gives it every value.
    bool _differs = false;
    // Something was committed since the log was last folded into the file.
    bool _unsettled = false;
    // A settle fell short for this reason, already logged.
    std::string _settleShort;
    std::vector<std::string> _keptAside;
    // Set when the last load could only read the file as it is.
    std::optional<Engine::StoreError> _cannotSave;
};

}  // namespace Platform
