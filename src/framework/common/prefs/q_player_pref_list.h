// A typed preference that holds a list, stored as a JSON array. An empty list is stored as no key at all.
#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/preferences.h"
#include "framework/common/prefs/q_player_pref.h"
#include "framework/common/serialization/json_helper.h"

namespace Quendel {

// Each mutator reaches the vector through Edit(), which raises the changed flag that SaveChange
// tests. A new mutator that touched _values directly would not be saved.
template <class T>
class QPlayerPrefList final : public QPlayerPref {
public:
    explicit QPlayerPrefList(std::string prefKey, std::vector<T> defaultValues = {})
        : QPlayerPref(std::move(prefKey)), _values(std::move(defaultValues)) {
        // With no key there is no text to parse, so the defaults stay and nothing is reported.
        if (!Engine::Prefs::HasKey(key)) return;
        if (auto stored = JsonHelper::ToList<T>(Engine::Prefs::GetString(key))) {
            _values = std::move(*stored);
        } else {
            // _values is assigned only after a successful parse, so the defaults are still in
            // place here.
            ReportUnreadable();
        }
    }

    const std::vector<T>& Values() const { return _values; }
    void SetValues(std::vector<T> values) { Edit() = std::move(values); }
    bool Contain(const T& value) const { return std::ranges::find(_values, value) != _values.end(); }

    // An index outside the list throws std::out_of_range.
    typename std::vector<T>::const_reference operator[](size_t index) const { return _values.at(index); }
    void Set(size_t index, T value) { Edit().at(index) = std::move(value); }
    void RemoveAt(size_t index) {
        // Checked before Edit(), so a bad index leaves the changed flag alone and never reaches
        // erase, where it would be undefined behaviour.
        if (index >= _values.size()) throw std::out_of_range("The index is outside the list.");
        Edit().erase(_values.begin() + std::ptrdiff_t(index));
    }

    void Add(T value) { Edit().push_back(std::move(value)); }
    // Taking the values by value lets a caller pass this list's own Values(): the copy exists
    // before the vector grows.
    void AddRange(std::vector<T> values) { std::ranges::move(values, std::back_inserter(Edit())); }
    void TryAdd(T value) {
        if (!Contain(value)) Add(std::move(value));
    }
    // The first equal item only.
    void Remove(const T& value) {
        // Edit() hands back the same vector, so the iterator stays valid. Without a match the list
        // is not marked as changed.
        if (const auto found = std::ranges::find(_values, value); found != _values.end()) Edit().erase(found);
    }
    void Clear() { Edit().clear(); }

    void SaveChange() override {
        if (_values.empty()) return Delete();
        // Reading and clearing the flag in one step makes a second save write nothing until the
        // next edit.
        if (std::exchange(changed, false)) Engine::Prefs::SetString(key, JsonHelper::ToJson(_values));
    }

private:
    std::vector<T>& Edit() {
        changed = true;
        return _values;
    }

    std::vector<T> _values;
};

}  // namespace Quendel
