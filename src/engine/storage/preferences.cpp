#include "engine/storage/preferences.h"

#include <exception>
#include <set>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"

namespace Engine::Prefs {
namespace {

struct PrefsState {
    std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    PreferenceValues values;
    PreferenceChanges unsaved;
    std::optional<SaveFailure> failure;
    // The unsaved changes made outside NotProgress.
    std::set<std::string, std::less<>> progress;
    bool notProgress = false;
    bool confirmed = false;
    // The cause of the failures last logged; empty while saves go through. A failing disk is told once, not at every
    // retry, and again when the cause changes.
    std::string toldFailure;
    std::vector<std::string> keptAside;
    // How many of the store's files kept aside are in keptAside already.
    size_t storeKeptAside = 0;
};

PrefsState& State() {
    return Immortal<PrefsState>();
}

template <class T>
const T* FindAs(std::string_view key) {
    const auto entry = State().values.find(key);
    return entry == State().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* current = FindAs<T>(key); current && *current == value) return;
    if (!State().notProgress) State().progress.emplace(key);
    State().unsaved.insert_or_assign(std::string(key), value);
    State().values.insert_or_assign(std::string(key), std::move(value));
}

// The store may also keep a file aside while it commits.
void NoteWhatTheStoreKeptAside() {
    PrefsState& state = State();
    const std::vector<std::string> names = state.store->KeptAside();
    for (; state.storeKeptAside < names.size(); ++state.storeKeptAside) {
        state.keptAside.push_back(names[state.storeKeptAside]);
    }
}

}  // namespace

void Install(std::shared_ptr<PreferenceStore> store) {
    PrefsState state;
    if (store) state.store = std::move(store);
    state.values = state.store->Load();
    if (const StoreError* cannot = state.store->CannotSave()) state.failure = {cannot->fault, cannot->what()};
    State() = std::move(state);
    NoteWhatTheStoreKeptAside();
}

int32_t GetInt(std::string_view key, int32_t fallback) {
    const auto* value = FindAs<int32_t>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetValue(std::string_view key, const PreferenceValue& value) {
    std::visit([&](const auto& typed) { Set(key, typed); }, value);
}

bool HasKey(std::string_view key) {
    return State().values.contains(key);
}

const PreferenceValue* Find(std::string_view key) {
    const auto entry = State().values.find(key);
    return entry == State().values.end() ? nullptr : &entry->second;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State().values) {
        keys.push_back(key);
    }
    return keys;
}

void DeleteKey(std::string_view key) {
    const std::string name(key);
    if (State().values.erase(name) == 0) return;
    if (!State().notProgress) State().progress.insert(name);
    State().unsaved.insert_or_assign(name, std::nullopt);
}

void DeleteAll() {
    for (const std::string& key : Keys()) {
        DeleteKey(key);
    }
}

bool Save() {
    PrefsState& state = State();
    // What the store lost is written again even when nothing changed, so that the quit never leaves less than was
    // played.
    const bool lost = state.store->Lost();
    const Durability durability = state.confirmed                   ? Durability::Confirmed
                                  : !state.progress.empty() || lost ? Durability::PowerCut
                                                                    : Durability::Kill;
    const bool write = !state.unsaved.empty() || lost;
    if (!write && durability != Durability::Confirmed) return true;
    try {
        if (write) state.store->Commit(state.unsaved);
        // Routine changes wait for the next save that holds progress, or for the store's close.
        if (durability != Durability::Kill) state.store->Settle(durability);
    } catch (const std::exception& failure) {
        const auto* storeError = dynamic_cast<const StoreError*>(&failure);
        state.failure = {storeError ? storeError->fault : StoreFault::Other, failure.what()};
        NoteWhatTheStoreKeptAside();
        if (state.toldFailure != failure.what()) {
            state.toldFailure = failure.what();
            Log::Error("Could not save the preferences ({}); the next save will try again.", failure.what());
        }
        return false;
    }
    NoteWhatTheStoreKeptAside();
    if (!std::exchange(state.toldFailure, {}).empty()) Log::Info("The preferences are saved again.");
    state.unsaved.clear();
    state.progress.clear();
    state.failure.reset();
    return true;
}

bool Recheck() {
    State().store->Recheck();
    return Save();
}

const std::optional<SaveFailure>& LastFailure() {
    return State().failure;
}

bool ProgressUnsaved() {
    return !State().progress.empty() || State().store->Lost();
}

NotProgress::NotProgress() : _outer(std::exchange(State().notProgress, true)) {}

NotProgress::~NotProgress() {
    State().notProgress = _outer;
}

ConfirmedSave::ConfirmedSave() : _outer(std::exchange(State().confirmed, true)) {}

ConfirmedSave::~ConfirmedSave() {
    State().confirmed = _outer;
}

void NoteKeptAside(std::string name) {
    State().keptAside.push_back(std::move(name));
}

std::vector<std::string> TakeKeptAside() {
    return std::exchange(State().keptAside, {});
}

}  // namespace Engine::Prefs
