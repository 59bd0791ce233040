// Small values that outlive a run, by key. Changes stay in memory until Save, which stores them all or none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preference_store.h"

namespace Engine {

namespace Prefs {

// Replaces every value with what the store holds; unsaved changes are lost, as in a restart. Null brings an empty store
// in memory, which is also what a run starts with.
void Install(std::shared_ptr<PreferenceStore> store);

// A key that is missing, or that holds another type, gives the fallback.
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// Of whichever type it holds.
void SetValue(std::string_view key, const PreferenceValue& value);

bool HasKey(std::string_view key);
// The value of whatever type, or null.
const PreferenceValue* Find(std::string_view key);
// In byte order.
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

// A failure leaves the last good save; the changes are then tried again by the next call. Failures are logged when
// they start and when their cause changes, and the first save that goes through after them says so. A store that lost
// what it saved is given it all again, even when nothing changed. A save that holds progress is settled to outlast a
// power cut; one inside a ConfirmedSave is, whatever holds the file, before it counts as saved.
bool Save();

// The quit's last look, after its save: the store reads what it saved once more (PreferenceStore::Recheck), and what
// no longer holds is saved again at once. False when that save fails, as LastFailure and ProgressUnsaved then say.
bool Recheck();

struct SaveFailure {
    StoreFault fault;
    // The store's words, such as "the disk is full".
    std::string reason;
};
// Why the last save failed, for as long as nothing newer has been saved.
const std::optional<SaveFailure>& LastFailure();

// Some of the unsaved changes are what the player would miss: progress, a purchase, a setting; not only changes made
// under NotProgress. Everything is unsaved while the store has lost what it saved, such as a file deleted under the
// game.
bool ProgressUnsaved();

// While one lives, the changes made are saved as any others but not counted as progress: what a saver keeps for itself
// (play time, counts of sessions, countdowns) and writes on its own schedule (a pause, the quit, a retry), and what the
// game fetches or works out again, such as the last values a server sent or the store's prices.
class NotProgress {
public:
    NotProgress();
    ~NotProgress();
    NotProgress(const NotProgress&) = delete;
    NotProgress& operator=(const NotProgress&) = delete;

private:
    bool _outer;
};

// While one lives, a save counts as saved only once it outlasts a power cut, even with nothing new to write: for what
// the game tells someone outside about once it is saved, such as a payment that the store then hears has arrived.
class ConfirmedSave {
public:
    ConfirmedSave();
    ~ConfirmedSave();
    ConfirmedSave(const ConfirmedSave&) = delete;
    ConfirmedSave& operator=(const ConfirmedSave&) = delete;

private:
    bool _outer;
};

// What was found damaged and kept aside: the files that the store moved, and records kept under other keys. Each name
// is given once, to whoever tells the player.
void NoteKeptAside(std::string name);
std::vector<std::string> TakeKeptAside();

}  // namespace Prefs
}  // namespace Engine
