// Where preferences are kept between runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key with no value is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Load() = 0;
    // Stores every change, or throws and stores none.
    virtual void Commit(const PreferenceChanges& changes) = 0;
};

// Keeps them for as long as it lives. Installing the same one again plays a restart.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    PreferenceValues values;
    int commitCount = 0;
    // Plays a full disk.
    bool failCommits = false;

    PreferenceValues Load() override { return values; }
    void Commit(const PreferenceChanges& changes) override;
};

}  // namespace Engine
