/*
 * Instantiates the JObjectRecord code for StoreData, with the binding header included, and counts
 * purchases of an item within an activation.
 */
#include "game/liveops/store/store_data.h"

#include <algorithm>

#include "framework/data/store/j_object_binding.h"

template class Quendel::JObjectRecord<Game::StoreData>;

namespace Game {

int OfferData::CountBoughtItemInSession(int shopItemId) const {
    return int(std::ranges::count(boughtItemsInSession, shopItemId));
}

}  // namespace Game
