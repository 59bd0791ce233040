// A fresh device for the key-value store: preferences in memory, an empty data folder and no live collections.
#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/data/key_value/key_value_db.h"
#include "support/log_capture.h"

namespace Testing {

class KeyValueDevice : public testing::Test {
protected:
    KeyValueDevice() {
        Engine::Prefs::Install(disk);
        Quendel::Debug::SetEnabled(true);
        Quendel::Data::KeyValue::KeyValueDB::ResetForNewRun();
    }
    ~KeyValueDevice() override { Quendel::Data::KeyValue::KeyValueDB::ResetForNewRun(); }

    // What a new run finds on the device.
    void Restart() {
        Quendel::Data::KeyValue::KeyValueDB::ResetForNewRun();
        Engine::Prefs::Install(disk);
    }
    std::string Stored(const std::string& key) const {
        const auto found = disk->values.find(key);
        return found != disk->values.end() ? std::get<std::string>(found->second) : "(none)";
    }

    std::shared_ptr<Engine::MemoryPreferenceStore> disk = std::make_shared<Engine::MemoryPreferenceStore>();
    LogCapture log;
};

}  // namespace Testing
