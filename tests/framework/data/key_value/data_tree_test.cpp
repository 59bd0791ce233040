#include <gmock/gmock.h>

#include "framework/data/key_value/big_number_data.h"
#include "framework/data/key_value/data_group.h"
#include "framework/data/key_value/date_time_data.h"
#include "framework/data/key_value/key_value_db.h"
#include "framework/data/key_value/scalar_data.h"
#include "framework/data/key_value/string_data.h"
#include "support/frames.h"
#include "support/key_value_device.h"

namespace Quendel::Data::KeyValue {
namespace {

using std::make_shared;
using testing::ElementsAre;

class DataTree : public Testing::KeyValueDevice {
protected:
    // Group 1 with an int 0 and a bool 1, and inside it group 2 with a float 5.
    struct Tree {
        std::shared_ptr<DataGroup> top = make_shared<DataGroup>(1);
        std::shared_ptr<IntegerData> count = top->AddData(make_shared<IntegerData>(0, 0));
        std::shared_ptr<BoolData> flag = top->AddData(make_shared<BoolData>(1, false));
        std::shared_ptr<DataGroup> inner = top->AddData(make_shared<DataGroup>(2));
        std::shared_ptr<FloatData> ratio = inner->AddData(make_shared<FloatData>(5, 0.0f));
    };

    Tree LoadTree(const std::string& collection = "c") {
        if (!KeyValueDB::GetCollection(collection)) KeyValueDB::CreateCollection(collection);
        Tree tree;
        tree.top->Load("", collection);
        return tree;
    }
};

TEST_F(DataTree, LeavesAreStoredUnderTheirDottedKeysInTheirOwnTextForms) {
    Tree tree = LoadTree();
    EXPECT_EQ(tree.ratio->Key(), "1.2.5");
    tree.count->SetValue(5);
    tree.flag->SetValue(true);
    tree.ratio->SetValue(1.5f);
    tree.top->Save(false);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"5"},{"k":"1.1","v":"True"},{"k":"1.2.5","v":"1.5"}])");

    tree.ratio->SetValue(16777216.0f);
    EXPECT_TRUE(tree.top->Stage());
    EXPECT_EQ(*KeyValueDB::GetCollection("c")->Get(2), "1.677722E+07");
    EXPECT_FALSE(tree.top->Stage());
    KeyValueDB::GetCollection("c")->Save(false);

    Restart();
    Tree again = LoadTree();
    EXPECT_EQ(again.count->Value(), 5);
    EXPECT_TRUE(again.flag->Value());
    EXPECT_FLOAT_EQ(again.ratio->Value(), 16777220.0f);
    EXPECT_EQ(again.ratio->Index(), 2);
}

TEST_F(DataTree, TextsThatDoNotParseGiveTheDefaultWithAnErrorLine) {
    const auto collection = KeyValueDB::CreateCollection("c");
    collection->Set("1.0", "abc");
    collection->Set("1.1", "TRUE");
    collection->Set("1.2.5", "12abc");
    Tree tree = LoadTree();
    EXPECT_EQ(tree.count->Value(), 0);
    EXPECT_TRUE(tree.flag->Value());
    EXPECT_EQ(tree.ratio->Value(), 0);
    EXPECT_EQ(log.Count("can not parse key 1.0 with value abc to int"), 1);
    EXPECT_EQ(log.Count("can not parse key 1.2.5 with value 12abc to float"), 1);
    // The bad text stays until the value changes.
    EXPECT_FALSE(tree.top->Stage());
    EXPECT_EQ(*collection->Get(0), "abc");
}

TEST_F(DataTree, ASiblingIdIsTakenOnce) {
    const auto group = make_shared<DataGroup>(1);
    group->AddData(make_shared<IntegerData>(0, 0));
    const auto second = group->AddData(make_shared<BoolData>(0, true));
    EXPECT_EQ(group->ChildCount(), 1);
    EXPECT_TRUE(second->Value());
    EXPECT_EQ(log.Count("ID 0 is aldready exited!"), 1);
    EXPECT_EQ(group->GetData<BoolData>(0), nullptr);
    EXPECT_NE(group->GetData<IntegerData>(0), nullptr);
}

TEST_F(DataTree, LeavesComeDepthFirstAndCleanableGroupsAskTheirChildren) {
    Tree tree = LoadTree();
    EXPECT_THAT(tree.top->GetDescendant(), ElementsAre(tree.count, tree.flag, tree.ratio));
    EXPECT_FALSE(tree.top->Cleanable());
    tree.ratio->SetValue(2);
    tree.ratio->Stage();
    tree.ratio->SetValue(0);
    EXPECT_TRUE(tree.top->Cleanable());
}

TEST_F(DataTree, CleaningOneGroupLeavesTheOtherGroupsPairsTheirOwn) {
    const auto collection = KeyValueDB::CreateCollection("c");
    Tree first = LoadTree();
    const auto other = make_shared<DataGroup>(3);
    const auto score = other->AddData(make_shared<IntegerData>(0, 0));
    other->Load("", "c");
    first.count->SetValue(4);
    first.top->Stage();
    score->SetValue(9);
    other->Stage();
    ASSERT_EQ(score->Index(), 1);

    first.count->SetValue(0);
    first.top->Stage();
    first.top->CleanData();
    score->SetValue(10);
    other->Stage();
    collection->Save(false);
    EXPECT_EQ(Stored("c"), R"([{"k":"3.0","v":"10"}])");

    // A pair removed under an item's feet: it writes its own pair again, not its old neighbour.
    collection->Set("9", "x");
    collection->Remove("3.0");
    score->SetValue(11);
    EXPECT_TRUE(other->Stage());
    EXPECT_THAT(collection->dataList(), ElementsAre(KeyValueSS("9", "x"), KeyValueSS("3.0", "11")));
}

TEST_F(DataTree, TextsKeepEmptinessAndAReloadWithoutAPairGivesNoValue) {
    const auto collection = KeyValueDB::CreateCollection("c");
    const auto group = make_shared<DataGroup>(1);
    const auto named = group->AddData(make_shared<StringData>(0, "x"));
    const auto blank = group->AddData(make_shared<StringData>(1, "y"));
    collection->Set("1.1", "");
    group->Load("", "c");
    EXPECT_EQ(named->Value(), "x");
    EXPECT_EQ(blank->Value(), "");
    group->Reload();
    EXPECT_EQ(named->Value(), std::nullopt);
}

TEST_F(DataTree, DatesCountSecondsAndAResetReachesStorage) {
    const auto collection = KeyValueDB::CreateCollection("c");
    const auto group = make_shared<DataGroup>(1);
    const auto seen = group->AddData(make_shared<DateTimeData>(0));
    group->Load("", "c");
    EXPECT_EQ(seen->Get(), Engine::DateTime::MinValue());
    EXPECT_TRUE(seen->IsNullOrEmpty());

    seen->Set(Engine::DateTime(2026, 1, 31, 12));
    seen->AddMonths(1);
    EXPECT_EQ(seen->Get(), Engine::DateTime(2026, 2, 28, 12));
    EXPECT_TRUE(group->Stage());
    seen->AddDays(0);
    EXPECT_TRUE(group->Stage());

    seen->Reset();
    EXPECT_TRUE(group->Stage());
    EXPECT_EQ(*collection->Get(0), "0");
    seen->Reset();
    EXPECT_FALSE(group->Stage());
}

TEST_F(DataTree, SpreadOutStagingTakesOneLeafAFrameAndThenSaves) {
    Tree tree = LoadTree();
    tree.count->SetValue(1);
    tree.flag->SetValue(true);
    tree.ratio->SetValue(3);
    int completed = 0;
    tree.top->SaveAsync([&] { ++completed; });
    tree.top->SaveAsync([&] { completed += 10; });
    EXPECT_EQ(KeyValueDB::GetCollection("c")->dataList().size(), 1u);
    Testing::RunFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"1"},{"k":"1.1","v":"True"},{"k":"1.2.5","v":"3"}])");
}

TEST_F(DataTree, BigNumbersKeepMantissaAndPower) {
    KeyValueDB::CreateCollection("c");
    const auto group = make_shared<DataGroup>(1);
    const auto gold = group->AddData(make_shared<BigNumberData>(4, BigNumberF(1.5f, 20)));
    group->Load("", "c");
    EXPECT_EQ(gold->Value().ToString(), BigNumberF(1.5f, 20).ToString());
    gold->SetValue(BigNumberF(2.0f, 30));
    group->Save(false);
    Restart();
    KeyValueDB::CreateCollection("c");
    const auto again = make_shared<DataGroup>(1);
    const auto loaded = again->AddData(make_shared<BigNumberData>(4));
    again->Load("", "c");
    EXPECT_EQ(loaded->Value().ToString(), BigNumberF(2.0f, 30).ToString());
}

}  // namespace
}  // namespace Quendel::Data::KeyValue
