/*
 * Drives lists, single records and inventories through load, change, stage and reset against the
 * collection "c". Loaded attaches a record to that collection, the test changes it in memory, and
 * Stage carries the change into the collection as text, returning whether it wrote something. The
 * checks look at either end: the values the record holds, or the text at a position of the
 * collection. Where a test needs stored state, it goes on to Save and Restart and loads a new
 * record over what the disk holds.
 */
#include <gmock/gmock.h>

#include "framework/data/key_value/inventory_data.h"
#include "framework/data/key_value/key_value_db.h"
#include "framework/data/key_value/list_data.h"
#include "framework/data/key_value/object_data.h"
#include "support/key_value_device.h"

namespace Quendel::Data::KeyValue {
namespace {

using std::make_shared;
using testing::ElementsAre;
using testing::Optional;

struct Hero {
    std::string name;
    int level = 1;
    bool operator==(const Hero&) const = default;
};
// The order given here is the order in the stored text: name, then level.
BOOST_DESCRIBE_STRUCT(Hero, (), (name, level))

class ItemLists : public Testing::KeyValueDevice {
protected:
    template <class Item>
    std::shared_ptr<Item> Loaded(std::shared_ptr<Item> item) {
        // Created on the first call only, because CreateCollection gives null and logs for a name
        // that exists. Later records of the same test share the collection.
        if (!KeyValueDB::GetCollection("c")) KeyValueDB::CreateCollection("c");
        item->Load("", "c");
        return item;
    }
    std::vector<int32_t> Ids(const InventoryRPGData& inventory) {
        std::vector<int32_t> ids;
        for (int i = 0; i < inventory.Count(); ++i) {
            ids.push_back(inventory[i].id);
        }
        return ids;
    }
};

TEST_F(ItemLists, ListsStartFromTheirDefaultsAndAreStoredAsBareArrays) {
    const auto list = Loaded(make_shared<ListData<int>>(1, std::vector{1, 2}));
    EXPECT_THAT(list->Values(), Optional(ElementsAre(1, 2)));
    list->Add(3);
    EXPECT_TRUE(list->Stage());
    EXPECT_EQ(*KeyValueDB::GetCollection("c")->Get(0), "[1,2,3]");
    // Goes back to the list given at construction, {1, 2}, and not to the [1,2,3] just staged.
    list->Reset();
    EXPECT_THAT(list->Values(), Optional(ElementsAre(1, 2)));

    const auto bare = Loaded(make_shared<ListData<int>>(2));
    EXPECT_EQ(bare->Count(), 0);
    EXPECT_FALSE(bare->Contain(1));
    // Removing a value that is not there changes nothing, so Stage has nothing to write.
    bare->Remove(1);
    EXPECT_FALSE(bare->Stage());
    bare->Add(4);
    EXPECT_THAT(bare->Values(), Optional(ElementsAre(4)));
    EXPECT_THROW(bare->Replace(5, 9), std::out_of_range);
}

TEST_F(ItemLists, ARecordChangedInPlaceIsWrittenAtTheNextStage) {
    const auto hero = Loaded(make_shared<ObjectData<Hero>>(1, Hero{"Ann", 1}));
    EXPECT_EQ(hero->Value().name, "Ann");
    // A record never stored is written even while it equals its default; the second call finds
    // nothing new and reports false.
    EXPECT_TRUE(hero->Stage());
    EXPECT_FALSE(hero->Stage());

    hero->MutableValue().level = 7;
    EXPECT_TRUE(hero->Stage());
    EXPECT_EQ(*KeyValueDB::GetCollection("c")->Get(0), R"({"name":"Ann","level":7})");
    hero->Reset();
    EXPECT_EQ(hero->Value().level, 1);

    // Text that does not parse makes Reload fall back on the default from construction, {"Ann",
    // 1}.
    KeyValueDB::GetCollection("c")->Set(0, "[broken");
    hero->Reload();
    EXPECT_EQ(hero->Value(), (Hero{"Ann", 1}));
}

TEST_F(ItemLists, NewRecordsTakeFreshOrFreedIds) {
    const auto inventory = Loaded(make_shared<InventoryRPGData>(1));
    InvRPGItemData a, b, c, d;
    EXPECT_TRUE(inventory->Insert(a));
    EXPECT_TRUE(inventory->Insert(b));
    EXPECT_TRUE(inventory->Insert(c));
    EXPECT_THAT(Ids(*inventory), ElementsAre(1, 2, 3));
    EXPECT_EQ(inventory->GetNoticedItems().size(), 3u);

    EXPECT_TRUE(inventory->Delete(2));
    EXPECT_FALSE(inventory->Delete(2));
    EXPECT_EQ(log.Count("Could not delete item, because Id is not found!"), 1);
    // Id 2 was freed by the delete, so d gets it rather than a new one. The last id still reads 4,
    // a number no record holds.
    EXPECT_TRUE(inventory->Insert(d));
    EXPECT_EQ(d.id, 2);
    EXPECT_EQ(inventory->LastItemId(), 4);
    EXPECT_EQ(inventory->GetNoticedItems().size(), 3u) << "a reused id is noticed once";
}

TEST_F(ItemLists, GivenIdsAreCheckedFirstAndRaiseTheLastId) {
    const auto inventory = Loaded(make_shared<InventoryRPGData>(1));
    std::vector<InvRPGItemData> first(3);
    ASSERT_TRUE(inventory->Insert(first));
    InvRPGItemData ten;
    ten.id = 10;
    EXPECT_TRUE(inventory->Insert(ten));
    EXPECT_EQ(inventory->LastItemId(), 10);

    std::vector<InvRPGItemData> batch(3);
    // batch[1] keeps id 0, which asks for a new id. The batch is refused first for holding 20
    // twice, then for naming 3, which a stored record has.
    batch[0].id = 20;
    batch[2].id = 20;
    EXPECT_FALSE(inventory->Insert(batch));
    batch[2].id = 3;
    EXPECT_FALSE(inventory->Insert(batch));
    EXPECT_EQ(log.Count("Id of inventory item must be unique!"), 2);
    EXPECT_EQ(inventory->Count(), 4);
    EXPECT_EQ(inventory->LastItemId(), 10) << "a refused batch hands out nothing";

    // The given 20 raises the last id before new ids are handed out, so the two zeros become 21
    // and 22.
    batch[2].id = 0;
    EXPECT_TRUE(inventory->Insert(batch));
    EXPECT_THAT(Ids(*inventory), ElementsAre(1, 2, 3, 10, 20, 21, 22));
    InvRPGItemData next;
    inventory->Insert(next);
    EXPECT_EQ(next.id, 23);

    inventory->Delete(21);
    InvRPGItemData back;
    back.id = 21;
    // Deleting 21 put it among the freed ids. Giving it back by hand has to take it out again, or
    // it would count as free while a record holds it.
    EXPECT_TRUE(inventory->Insert(back));
    EXPECT_FALSE(inventory->DeletedIds() && !inventory->DeletedIds()->empty());
}

TEST_F(ItemLists, ANewRecordTakesNoIdThatAnotherRecordHolds) {
    // Given beside it in one batch, as the next id or as a freed one.
    {
        const auto inventory = Loaded(make_shared<InventoryRPGData>(1));
        std::vector<InvRPGItemData> batch(2);
        // The first record would get 1 as the next id, but its neighbour names 1, so it gets 2.
        // After the delete 1 is free and named again, and the unnamed record gets 3.
        batch[1].id = 1;
        ASSERT_TRUE(inventory->Insert(batch));
        EXPECT_THAT(Ids(*inventory), ElementsAre(2, 1));
        inventory->Delete(1);
        std::vector<InvRPGItemData> again(2);
        again[1].id = 1;
        ASSERT_TRUE(inventory->Insert(again));
        EXPECT_THAT(Ids(*inventory), ElementsAre(2, 3, 1));
    }
    // Stored, under a last id that the file no longer holds whole.
    for (const std::string damaged : {"two", "", "1"}) {
        SCOPED_TRACE(damaged);
        disk->values.clear();
        Restart();
        auto inventory = Loaded(make_shared<InventoryRPGData>(1));
        std::vector<InvRPGItemData> stored(3);
        ASSERT_TRUE(inventory->Insert(stored));
        inventory->Delete(1);
        // The last id is a pair of its own under "1.1", brought up to date in the collection by
        // Stage. It is damaged by position after that, and Save has to follow for Restart to find
        // the damage on disk.
        inventory->Stage();
        const auto collection = KeyValueDB::GetCollection("c");
        int index = -1;
        collection->Get("1.1", index);
        collection->Set(index, damaged);
        collection->Save(false);

        Restart();
        inventory = Loaded(make_shared<InventoryRPGData>(1));
        InvRPGItemData fresh, other;
        ASSERT_TRUE(inventory->Insert(fresh));
        ASSERT_TRUE(inventory->Insert(other));
        // fresh takes the freed 1. other has to pass over 2 and 3, which are held, although a last
        // id read as "1" would offer 2 next.
        EXPECT_THAT(Ids(*inventory), ElementsAre(2, 3, 1, 4));
    }
}

TEST_F(ItemLists, SortsAndRarityQueries) {
    const auto inventory = Loaded(make_shared<InventoryRPGData>(1));
    for (const auto [id, rarity] : {std::pair{3, 1}, {1, 2}, {2, 3}}) {
        InvRPGItemData item;
        item.id = id;
        item.rarity = rarity;
        // Keeps fk apart from id: looking up 102 and getting 2 shows that Exist searches by fk and
        // hands out the id.
        item.fk = 100 + id;
        inventory->Insert(item);
    }
    inventory->SortById(false);
    EXPECT_THAT(Ids(*inventory), ElementsAre(1, 2, 3));
    inventory->SortById(true);
    EXPECT_THAT(Ids(*inventory), ElementsAre(3, 2, 1));
    // Ascending rarity puts the ids in the order 3, 1, 2 with rarities 1, 2, 3, so a minimum of 2
    // leaves 1 and 2.
    inventory->SortByRarity(false);
    EXPECT_THAT(inventory->GetItemsByMinRarity(2), ElementsAre(1, 2));
    EXPECT_THAT(inventory->GetItemsByRarity(3), ElementsAre(2));
    int32_t found = -1;
    EXPECT_TRUE(inventory->Exist(102, found));
    EXPECT_EQ(found, 2);
    // A miss also writes found, replacing the earlier 2 with 0.
    EXPECT_FALSE(inventory->Exist(7, found));
    EXPECT_EQ(found, 0);

    InvRPGItemData missing;
    missing.id = 99;
    EXPECT_FALSE(inventory->Update(missing));
    EXPECT_EQ(log.Count("Could not update item, because Id is not found!"), 1);
    EXPECT_TRUE(inventory->Stage());
    EXPECT_EQ(inventory->GetItemById(0), nullptr);
    EXPECT_EQ(inventory->GetItemById(3)->rarity, 1);
}

}  // namespace
}  // namespace Quendel::Data::KeyValue
