/*
 * Adding saturates rather than overflows and goes through the setter, so either path stores the
 * total first and then raises the event once.
 */
#include "game/liveops/collection/quest_data.h"

#include "engine/core/numbers.h"
#include "framework/data/store/j_object_binding.h"
#include "game/data/data_events.h"

template class Quendel::JObjectRecord<Game::QuestData>;

namespace Game {

void QuestData::AddCollectionItem(int count) {
    SetCollectionItem(Engine::SaturatingAdd(collection.itemCount, count));
}

void QuestData::SetCollectionItem(int count) {
    collection.itemCount = count;
    DispatchEvent(CollectionUpdatedEvent{});
}

}  // namespace Game
