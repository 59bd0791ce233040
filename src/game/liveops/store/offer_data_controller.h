// The rules of one offer that its configuration row cannot express. An offer without a controller has none.
#pragma once

#include "game/config/ids.h"

namespace Game {

class OfferData;
class StoreModel;

class OfferDataController {
public:
    explicit OfferDataController(StoreModel& store) : storeModel(store) {}
    virtual ~OfferDataController() = default;

    virtual IDs::Offer OfferId() const = 0;
    // Whether the offer may be activated.
    virtual bool IsAvailable() const = 0;
    // After each activation.
    virtual void Run() = 0;
    // Decides whether the offer may be shown. Call it only once the offer is stored.
    virtual void Validate() = 0;
    // What the player has bought or been given rules the offer out for good.
    virtual bool IsWithdrawn() const { return false; }

    // Null for an offer that has never been activated.
    Game::OfferData* GetOffer(IDs::Offer id) const;
    Game::OfferData* OfferData() const { return GetOffer(OfferId()); }

protected:
    StoreModel& storeModel;
};

}  // namespace Game
