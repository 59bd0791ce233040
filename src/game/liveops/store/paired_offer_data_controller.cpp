/*
 * Alternates a base offer and its sale by comparing their activation counts, and hides one while
 * the other can be shown.
 */
#include "game/liveops/store/paired_offer_data_controller.h"

#include "game/liveops/local_time.h"
#include "game/liveops/store/store_model.h"

namespace Game {
namespace {

// `totalBuy` covers all activations, so a single purchase, however old, stops the partner from
// following.
bool EndedUnbought(const OfferData& offer) {
    return !offer.Contains(LocalTime::Timestamp()) && offer.totalBuy < 1;
}

}  // namespace

void PairedOfferDataController::Validate() {
    const IDs::Offer partner = _role == Role::Base ? _sale : _base;
    OfferData()->available = !storeModel.IsOfferAvailable(partner) && !IsWithdrawn();
}

bool PairedOfferDataController::IsTurnOfBase() const {
    const auto* base = GetOffer(_base);
    const auto* sale = GetOffer(_sale);
    // The base opens first. At 1 activation each it is the base's turn again; at 2 against 1 it is
    // the sale's.
    return !base || (sale && base->activations <= sale->activations && EndedUnbought(*sale));
}

bool PairedOfferDataController::IsTurnOfSale() const {
    const auto* base = GetOffer(_base);
    const auto* sale = GetOffer(_sale);
    return base && (sale ? sale->activations : 0) < base->activations && EndedUnbought(*base);
}

}  // namespace Game
