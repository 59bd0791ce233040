// The saved state of the weekly collection event.
#pragma once

#include "framework/data/store/j_object_data.h"
#include "game/liveops/collection/daily_quest_data.h"

namespace Game {

struct CollectionData {
    // Golden items this week. Claims do not spend them.
    int itemCount = 0;
    // Which of the collection icons this week's item is.
    int itemIdx = 0;
    // The one being worked on.
    int milestone = 1;
    // UTC seconds.
    int endTime = 0;
    // The last milestone has been claimed.
    bool end = false;

    int CountCurItem() const { return itemCount; }
};
BOOST_DESCRIBE_STRUCT(CollectionData, (), (itemCount, itemIdx, milestone, endTime, end))

class QuestData final : public Quendel::JObjectRecord<QuestData> {
public:
    CollectionData collection;
    DailyQuestData dailyQuest;

    // Both raise CollectionUpdatedEvent.
    void AddCollectionItem(int count);
    void SetCollectionItem(int count);
};
BOOST_DESCRIBE_STRUCT(QuestData, (), (collection, dailyQuest))

}  // namespace Game
