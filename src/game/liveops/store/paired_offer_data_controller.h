// Controls one of a base offer and its sale, which take turns: each follows a window of the other that ended without a
// purchase, and only one of them shows at a time.
#pragma once

#include "game/liveops/store/offer_data_controller.h"

namespace Game {

class PairedOfferDataController : public OfferDataController {
public:
    enum class Role { Base, Sale };

    IDs::Offer OfferId() const final { return _role == Role::Base ? _base : _sale; }
    bool IsAvailable() const final { return _role == Role::Base ? IsTurnOfBase() : IsTurnOfSale(); }
    void Run() final {}
    void Validate() final;

protected:
    PairedOfferDataController(StoreModel& store, IDs::Offer base, IDs::Offer sale, Role role)
        : OfferDataController(store), _base(base), _sale(sale), _role(role) {}

private:
    bool IsTurnOfBase() const;
    bool IsTurnOfSale() const;

    IDs::Offer _base;
    IDs::Offer _sale;
    Role _role;
};

}  // namespace Game
