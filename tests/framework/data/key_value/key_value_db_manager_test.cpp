/*
 * Runs a manager with two data groups over one collection and checks when changed values reach the
 * device. Values are set in memory; Save asks for a write after a countdown or at once, while
 * SaveNow and a pause write straight away. Group ids lead the keys, so the integer of group 1 is
 * stored as "1.0" and that of group 2 as "2.0".
 */
#include "framework/data/key_value/key_value_db_manager.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "framework/data/key_value/scalar_data.h"
#include "support/frames.h"
#include "support/key_value_device.h"

namespace Quendel::Data::KeyValue {
namespace {

using std::make_shared;
using Testing::RunSeconds;

class StoreManager : public Testing::KeyValueDevice {
protected:
    StoreManager() {
        collection = KeyValueDB::CreateCollection("c");
        for (int id = 1; id <= 2; ++id) {
            groups.push_back(make_shared<DataGroup>(id));
            values.push_back(groups.back()->AddData(make_shared<IntegerData>(0, 0)));
            manager->AddMainDataGroup(groups.back(), collection);
        }
        // Called once both groups are registered; a group added later is followed by Load, as in
        // the duplicate test.
        manager->Init();
    }
    ~StoreManager() override { manager->GetNode().DestroyNow(); }

    std::shared_ptr<KeyValueCollection> collection;
    std::vector<std::shared_ptr<DataGroup>> groups;
    std::vector<std::shared_ptr<IntegerData>> values;
    // Initialised here because the constructor body already registers groups with it.
    Engine::Ref<KeyValueDBManager> manager = Engine::Node::Create("Store").Add<KeyValueDBManager>();
};

TEST_F(StoreManager, ADelayedSaveComesFiveSecondsAfterTheLastRequest) {
    values[0]->SetValue(1);
    const int commits = disk->commitCount;
    // Requests come at 0, 2 and 4 seconds and restart the countdown, so the write is due at 9. The
    // loop ends at 6, the next step at 8.9 and the last at 9.1.
    for (int request = 0; request < 3; ++request) {
        manager->Save(false);
        RunSeconds(2);
    }
    EXPECT_EQ(disk->commitCount, commits);
    RunSeconds(2.9);
    EXPECT_EQ(Stored("c"), "(none)");
    RunSeconds(0.2);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"1"}])");
}

TEST_F(StoreManager, NoDelayedSaveWhileAutoSaveIsOffOrTimeStandsStill) {
    values[0]->SetValue(1);
    // The countdown follows scaled time, so ten seconds of frames bring no write.
    Engine::Time::SetScale(0);
    manager->Save(false);
    RunSeconds(10);
    EXPECT_EQ(Stored("c"), "(none)");
    Engine::Time::SetScale(1);

    manager->EnableAutoSave(false);
    manager->Save(false);
    RunSeconds(10);
    EXPECT_EQ(Stored("c"), "(none)");
    manager->Save(true);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"1"}])");
}

TEST_F(StoreManager, ASaveWritesWhatWasStagedBeforeAndWhatACleaningRemoved) {
    values[0]->SetValue(3);
    groups[0]->StageAsync();
    Engine::Runtime::Pause();
    Engine::Runtime::Resume(0);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"3"}])");

    values[0]->SetValue(0);
    // The default 0 is staged first; CleanData then drops the pair, and the save has to treat that
    // removal as a change.
    groups[0]->Stage();
    groups[0]->CleanData();
    manager->SaveNow();
    EXPECT_EQ(Stored("c"), "[]");

    const int commits = disk->commitCount;
    manager->SaveNow();
    EXPECT_EQ(Stored("c"), "[]");
    EXPECT_EQ(disk->commitCount, commits) << "nothing changed, so nothing is written";
}

TEST_F(StoreManager, AnImportReloadsEveryGroup) {
    // The value of "c" is itself a list as text, hence the escaped quotes. It has no "1.0", so
    // group 1 falls back on its default.
    manager->Import(R"([{"k":"c","v":"[{\"k\":\"2.0\",\"v\":\"8\"}]"}])");
    EXPECT_EQ(values[0]->Value(), 0);
    EXPECT_EQ(values[1]->Value(), 8);
    values[1]->SetValue(9);
    manager->SaveNow();
    EXPECT_EQ(Stored("c"), R"([{"k":"2.0","v":"9"}])");
}

TEST_F(StoreManager, ADuplicateGroupIsLoggedAndStillRegistered) {
    const auto twin = make_shared<DataGroup>(1);
    const auto value = twin->AddData(make_shared<IntegerData>(0, 0));
    manager->AddMainDataGroup(twin, collection);
    manager->Load();
    EXPECT_EQ(log.Count("Main Data Group with id 1 is already existed"), 1);
    value->SetValue(4);
    manager->Save(true);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"4"}])");
}

}  // namespace
}  // namespace Quendel::Data::KeyValue
