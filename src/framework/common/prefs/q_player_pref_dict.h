// A typed preference that holds a map, stored as a JSON object. An empty map is stored as no key at all.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/json_binding.h"
#include "engine/core/ordered_map.h"
#include "engine/storage/preferences.h"
#include "framework/common/prefs/q_player_pref.h"

namespace Quendel {

template <class TKey, class TVal>
class QPlayerPrefDict final : public QPlayerPref {
public:
    using Map = Engine::OrderedMap<TKey, TVal>;

    explicit QPlayerPrefDict(std::string prefKey, Map defaultValues = {})
        : QPlayerPref(std::move(prefKey)), _values(std::move(defaultValues)) {
        if (!Engine::Prefs::HasKey(key)) return;
        // A stored null is an empty map.
        if (std::optional<Map> stored; Engine::FromJsonText(Engine::Prefs::GetString(key), stored)) {
            _values = std::move(stored).value_or(Map());
        } else {
            ReportUnreadable();
        }
    }

    const Map& Values() const { return _values; }
    void SetValues(Map values) { Edit() = std::move(values); }
    bool Contain(const TKey& entryKey) const { return _values.contains(entryKey); }

    // Throws std::out_of_range for a missing key.
    const TVal& operator[](const TKey& entryKey) const { return _values.at(entryKey); }
    // Adds the entry or replaces it.
    void Add(const TKey& entryKey, TVal value) { Edit().insert_or_assign(entryKey, std::move(value)); }
    void Remove(const TKey& entryKey) {
        if (Contain(entryKey)) Edit().erase(entryKey);
    }
    void Clear() { Edit().clear(); }

    void SaveChange() override {
        if (_values.empty()) return Delete();
        if (std::exchange(changed, false)) Engine::Prefs::SetString(key, Engine::ToJsonText(_values));
    }

private:
    Map& Edit() {
        changed = true;
        return _values;
    }

    Map _values;
};

}  // namespace Quendel
