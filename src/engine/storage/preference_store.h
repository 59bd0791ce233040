// Where preferences are kept between runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key with no value is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// Why a store cannot save.
enum class StoreFault { DiskFull, ReadOnly, Refused, InputOutput, PathTooLong, Busy, Damaged, Other };

// What a save is to outlast.
enum class Durability {
    // A kill of the process; a power cut may take it.
    Kill,
    // A power cut as well, as far as the store can see to it without waiting for another program that reads the file.
    PowerCut,
    // A power cut, whatever else holds the file: for what the game tells someone outside about next.
    Confirmed,
};

// What Commit throws when it cannot save. what() says why in words a player can read, such as "the disk is full".
class StoreError : public std::runtime_error {
public:
    StoreError(StoreFault fault, const std::string& reason) : runtime_error(reason), fault(fault) {}

    StoreFault fault;
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Throws std::runtime_error, with one line for the player, when the game cannot go on.
    virtual PreferenceValues Load() = 0;
    // Stores every change, or throws and stores none: a StoreError when it cannot save now, which a later commit may.
    virtual void Commit(const PreferenceChanges& changes) = 0;
    // Makes everything committed so far outlast what DURABILITY says; a commit alone outlasts a kill. Throws a
    // StoreError only for Confirmed, when what was committed could not be made to outlast a power cut.
    virtual void Settle(Durability /*durability*/) {}
    // The files that were found damaged and kept aside so far, by name in the store's folder, oldest first. What could
    // still be read of them was carried over.
    virtual std::vector<std::string> KeptAside() const { return {}; }
    // Why saves will fail, when the load already found that out (a folder that cannot be written, a full disk),
    // before any is tried; null otherwise.
    virtual const StoreError* CannotSave() const { return nullptr; }
    // Whether what was committed last is no longer where the next load would read it, such as a file deleted or
    // replaced under the game: then a commit, even of no change, writes every value again.
    virtual bool Lost() const { return false; }
    // Reads what was committed once more, as the next load would, for what commits do not see: bytes of the file
    // changed or cut off under the game. Lost then says whether it falls short. It waits for the disk: for the quit.
    virtual void Recheck() {}
};

// Keeps them for as long as it lives. Installing the same one again plays a restart.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    PreferenceValues values;
    int commitCount = 0;
    // What each commit was settled for, in order; Kill for one that was not.
    std::vector<Durability> settled;
    // Plays a full disk: commits throw a StoreError.
    bool failCommits = false;
    // Plays files found damaged and kept aside.
    std::vector<std::string> keptAside;

    PreferenceValues Load() override { return values; }
    void Commit(const PreferenceChanges& changes) override;
    void Settle(Durability durability) override;
    std::vector<std::string> KeptAside() const override { return keptAside; }
};

}  // namespace Engine
