// The controllers of the offers that have one.
#pragma once

#include "game/liveops/store/paired_offer_data_controller.h"

namespace Game {

// Withdrawn once ads are removed.
class NoAdsOfferDataController : public PairedOfferDataController {
public:
    explicit NoAdsOfferDataController(StoreModel& store, Role role = Role::Base)
        : PairedOfferDataController(store, IDs::Offer::OFFER_NO_ADS, IDs::Offer::OFFER_ADS_SALE_1, role) {}

    bool IsWithdrawn() const final;
};

class NoAdsSaleOfferDataController final : public NoAdsOfferDataController {
public:
    explicit NoAdsSaleOfferDataController(StoreModel& store) : NoAdsOfferDataController(store, Role::Sale) {}
};

// Withdrawn once any starter pack is bought, and during the purchase-pack test.
class StarterOfferDataController : public PairedOfferDataController {
public:
    explicit StarterOfferDataController(StoreModel& store, Role role = Role::Base)
        : PairedOfferDataController(store, IDs::Offer::OFFER_BEGINNER, IDs::Offer::OFFER_BEGINNER_SALE_1, role) {}

    bool IsWithdrawn() const final;
};

class StarterSaleOfferDataController final : public StarterOfferDataController {
public:
    explicit StarterSaleOfferDataController(StoreModel& store) : StarterOfferDataController(store, Role::Sale) {}
};

// Off during the purchase-pack test.
class WeeklyOfferDataController final : public OfferDataController {
public:
    using OfferDataController::OfferDataController;

    IDs::Offer OfferId() const override { return IDs::Offer::OFFER_WEEKLY; }
    bool IsAvailable() const override;
    void Run() override {}
    void Validate() override;
};

}  // namespace Game
