// A record that is kept as one JSON text in the preferences, under its key. Record types derive from JObjectRecord.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/common/events/event_dispatcher.h"
#include "framework/data/store/i_j_object_data.h"

namespace Engine {
class Json;
}

namespace Quendel {

class JObjectData : public IJObjectData {
public:
    // Given by the store, and not part of the saved text.
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    // Neither of these flushes the preferences.
    void Save(bool minimizeSize = false) override;
    void Delete() final;

    // Reads the stored text over this record. A text that cannot be read is first copied to "<key>.unreadable", since
    // the next save replaces it.
    bool Load() override;
    // Members that the text lacks keep their values. False, with nothing changed, for an empty or unreadable text.
    bool Load(std::string_view json);

    // The minimised form names the key and leaves out what is zero or false.
    std::string ToJson(bool minimizeSize = false) const final;

protected:
    // Raises the event at once; or, debounced, once none of its type has followed for that much scaled time.
    template <class Event>
    static void DispatchEvent(Event event, float deBounce = 0) {
        if (deBounce > 0) {
            EventDispatcher::RaiseDeBounce(std::move(event), deBounce);
        } else {
            EventDispatcher::Raise(event);
        }
    }

private:
    virtual Engine::Json WriteMembers(bool omitDefaults) const = 0;
    virtual bool ReadMembers(const Engine::Json& json) = 0;

    std::string _key;
};

// Saves the members that Record lists in its BOOST_DESCRIBE_STRUCT. The record's source file includes
// j_object_binding.h and says `template class Quendel::JObjectRecord<Record>;`, so that the binding is compiled once.
template <class Record>
class JObjectRecord : public JObjectData {
private:
    Engine::Json WriteMembers(bool omitDefaults) const final;
    bool ReadMembers(const Engine::Json& json) final;
};

}  // namespace Quendel
