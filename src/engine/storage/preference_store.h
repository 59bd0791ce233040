// Where preferences are kept between runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key with no value is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// Why a store could not keep what it was given, in terms that a player can act on.
enum class StorageFault { DiskFull, ReadOnly, Other };

struct StorageError : std::runtime_error {
    StorageError(StorageFault kind, const std::string& what) : runtime_error(what), fault(kind) {}

    StorageFault fault;
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Load() = 0;
    // Stores every change, or throws and stores none: a StorageError when it can tell why.
    virtual void Commit(const PreferenceChanges& changes) = 0;
    // The names under which the last Load kept damaged files aside, each given once.
    virtual std::vector<std::string> TakeKeptAside() { return {}; }
};

// Keeps them for as long as it lives. Installing the same one again plays a restart.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    PreferenceValues values;
    int commitCount = 0;
    // Plays a full disk.
    bool failCommits = false;
    // Given once by the next TakeKeptAside.
    std::vector<std::string> keptAside;

    PreferenceValues Load() override { return values; }
    void Commit(const PreferenceChanges& changes) override;
    std::vector<std::string> TakeKeptAside() override { return std::exchange(keptAside, {}); }
};

}  // namespace Engine
