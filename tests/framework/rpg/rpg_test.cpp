/*
 * Checks how attributes grow with level and how a container keeps the sum of modifiers for each
 * id. Attributes are read from JSON text; the container applies timed modifiers as Update passes
 * time and linked ones at once, and tells its listeners about changes. The tests read both the
 * sums and what the listeners were told.
 */
#include <gmock/gmock.h>

#include "engine/core/json_binding.h"
#include "framework/rpg/attributes_collection.h"
#include "framework/rpg/mods_container.h"

namespace Quendel::RPGBase {
namespace {

using testing::ElementsAre;

AttributesCollection<Attribute> Collection(const std::string& attributes) {
    return Engine::ParseJson<AttributesCollection<Attribute>>(R"({"Attributes":[)" + attributes + "]}").value();
}

TEST(Attribute, GrowsFromItsUnlockLevelUpToItsCap) {
    Attribute attribute = Collection(R"({"value":10,"increase":2})").Attributes[0];
    EXPECT_EQ(attribute.GetValue(0, -1), 0);
    // Growth starts at level 1 as long as no other unlock level is set: 10 + 2 * (10 - 1) = 28.
    EXPECT_EQ(attribute.GetValue(10, -1), 28);
    EXPECT_EQ(attribute.GetDescription(1, 2, 0), "10 (<color=#299110>+2</color>)");
    EXPECT_EQ(attribute.GetDescription(2, 1, 0), "12 (<color=#299110>+-2</color>)");
    attribute.unlock = 3;
    EXPECT_EQ(attribute.GetValue(2, -1), 0);
    // GetValues does not stop at the unlock level: 10 + 2 * (2 - 3) = 8.
    EXPECT_THAT(attribute.GetValues(2), ElementsAre(8));
    attribute.max = 5;
    // Growth of 2 * (6 - 3) = 6 is held to 5. Level 7 gives 15 as well, so no difference is shown.
    EXPECT_EQ(attribute.GetDescription(6, 7, 0), "15");
}

TEST(Attribute, ListsServeUntilAScalarIsSet) {
    Attribute attribute = Collection(R"({"values":[1,2,3],"increases":[10,20]})").Attributes[0];
    // Index 5 is past the end of both lists, so their last entries serve: 3 + 20 = 23. GetValues
    // pairs the lists by position instead and leaves the third value without growth.
    EXPECT_EQ(attribute.GetValue(2, 5), 23);
    EXPECT_THAT(attribute.GetValues(2), ElementsAre(11, 22, 3));
    attribute.value = 7;
    EXPECT_THAT(attribute.GetValues(1), ElementsAre(7));
    EXPECT_THAT(attribute.values, ElementsAre(7));
}

TEST(AttributesCollection, FindsTheFirstOfAnIdAndSumsThemAll) {
    auto both = Collection(R"({"id":1,"value":2.5,"increase":1},{"id":1,"value":4,"increase":2})");
    EXPECT_EQ(both.GetAttIntValue(1, 9), 2);
    EXPECT_EQ(both.GetAttIntValue(2, 1, 9), 9);
    EXPECT_EQ(both.AssembleAtts(2).at(1), 9.5f);
    EXPECT_THAT(both.GetModsFromToDict(0, 3).at(1), ElementsAre(12.5f));
    EXPECT_THAT(both.GetModsFromToDict(1, 3).at(1), ElementsAre(6));
    EXPECT_EQ(both.LogValues(), "Id:1, Value:2.5/Id:1, Value:4");
    EXPECT_FALSE(both.IsEqual(both));
    EXPECT_TRUE(Collection("").IsEqual(both));
    EXPECT_FALSE(both.IsEqual(Collection("")));
}

TEST(ModsContainer, TimedModsCycleOrExpire) {
    ModsContainer container;
    container.AddTimedMod(7, 1, 1.0f, 2, 3);
    container.AddTimedMod(8, 1, 10.0f, 2, 0);
    ValueList sums;
    for (int step = 0; step < 8; ++step) {
        container.Update(0.7f);
        sums.push_back(container.mods.at(1)[0]);
    }
    // Both mods end at the third step, 2.1, after a duration of 2. The one with a pause of 3 is
    // back at the eighth, 5.6, since the seventh, 4.9, is still short of 5; the other is gone for
    // good.
    EXPECT_THAT(sums, ElementsAre(11, 11, 0, 0, 0, 0, 0, 1));
    EXPECT_FALSE(container.RemoveTimedMod(8, 1));

    container.AddTimedMod(7, 1, 5.0f, 2, 3);
    // Adding the same pair again does not bring its value in at once: the 5 counts from the next
    // Update, even one that passes no time.
    EXPECT_THAT(container.mods.at(1), ElementsAre(0));
    container.Update(0);
    EXPECT_THAT(container.mods.at(1), ElementsAre(5));
}

TEST(ModsContainer, LinkedModsReplaceAndBatchesNotifyOnce) {
    ModsContainer container;
    ValueList told;
    std::vector<size_t> batches;
    container.onModChanged = [&](const Mod& mod) { told.push_back(mod.Value()); };
    container.onModsChanged = [&](const std::vector<Mod>& mods) { batches.push_back(mods.size()); };
    container.AddLinkedMod(7, 1, 4.0f);
    container.AddLinkedMod(7, 1, 6.0f);
    container.AddMods(ValueListsById{{1, {1}}, {2, {1}}});
    EXPECT_THAT(container.mods.at(1), ElementsAre(7));
    EXPECT_TRUE(container.RemoveLinkedMod(7, 1));
    EXPECT_THAT(container.mods.at(1), ElementsAre(1));
    // Replacing 4 by 6 tells of the removal and then of the addition; the batch goes to the other
    // listener.
    EXPECT_THAT(told, ElementsAre(4, 4, 6, 6));
    EXPECT_THAT(batches, ElementsAre(2));
}

TEST(ModsContainer, AListenerMayRemoveModsDuringAnUpdate) {
    ModsContainer container;
    container.AddTimedMod(1, 1, 2.0f, 1, 1);
    container.AddTimedMod(2, 1, 3.0f, 1, 1);
    container.onModChanged = [&](const Mod&) {
        // Both mods go while Update is still at work on them, and the sum must still end at 0.
        container.RemoveTimedMod(1, 1);
        container.RemoveTimedMod(2, 1);
    };
    container.Update(1);
    EXPECT_TRUE(container.timedMods.empty());
    EXPECT_THAT(container.mods.at(1), ElementsAre(0));
}

}  // namespace
}  // namespace Quendel::RPGBase
