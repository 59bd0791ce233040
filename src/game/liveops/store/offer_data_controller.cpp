/*
 * Looks offers up in the store, so controllers hold no offer state.
 */
#include "game/liveops/store/offer_data_controller.h"

#include "game/liveops/store/store_model.h"

namespace Game {

OfferData* OfferDataController::GetOffer(IDs::Offer id) const {
    return storeModel.GetOffer(id);
}

}  // namespace Game
