// Schedules the special offers: opens their windows by the configured rules, counts purchases, runs the cooldowns and
// says which may be shown. Changes raise SpecialOfferUpdatedEvent; nothing here asks for a save.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/data/models/j_object_model.h"
#include "framework/data/models/second_ticker.h"
#include "game/liveops/store/offer_data_controller.h"
#include "game/liveops/store/store_data.h"

namespace Game {

struct OfferConfig;

// An offer that it hands out lasts until the saved data is loaded or imported again.
class StoreModel final : public Quendel::JObjectModel<StoreData> {
public:
    // Null for an offer that has never been activated.
    OfferData* GetOffer(IDs::Offer id) const;
    // Whether it may be shown now.
    bool IsOfferAvailable(const OfferData* offer) const;
    bool IsOfferAvailable(IDs::Offer id) const { return IsOfferAvailable(GetOffer(id)); }

    // Activates every offer that is due, and hides those that the controllers rule out.
    void AutoActiveOffers();
    // These two go by the row's rules alone, not the controller's. Null when they do not allow it.
    bool CanActiveOffer(const OfferConfig& row) const;
    OfferData* ActiveOffer(const OfferConfig& row);

    void OnOfferPurchased(IDs::Offer offerId, int shopItemId);
    // After any purchase, wherever it was made: hides at once the offers that it rules out, which the next activation
    // pass would hide too.
    void WithdrawBoughtOffers();
    void UpdateShopOffers(int seconds);

    // `WaitForOffersInitialized(this, &OfferButton::Refresh)` calls that after every AutoActiveOffers, and at once if
    // there has been one, which the result tells.
    template <class Owner, class Class>
    bool WaitForOffersInitialized(Owner* owner, void (Class::*callback)()) {
        onOffersInitialized.Add(owner, callback);
        if (offersInitialized) (owner->*callback)();
        return offersInitialized;
    }
    template <class Class>
    void StopWaitForOffersInitialized(const Engine::Object* owner, void (Class::*callback)()) {
        onOffersInitialized.Remove(owner, callback);
    }

    // Opens the offer for at least a day, whatever the rules. Null when it is not configured.
    OfferData* CheatActiveOffer(IDs::Offer id);
    // Leaves it a few seconds to run.
    void CheatExpireOffer(IDs::Offer id);

    void Init() override;
    void OnPostLoad(int utcNowTimestamp, int offlineSeconds) override;
    void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) override;
    void OnUpdate(float deltaTime) override;
    void OnRemoteConfigFetched() override { AutoActiveOffers(); }

private:
    OfferDataController* FindController(IDs::Offer id) const;
    void ActivateIfDue(const OfferConfig& row);
    OfferData& BeginActivation(const OfferConfig& row);
    void RunDownCooldown(OfferData& offer, int seconds);
    void CatchUp(int offlineSeconds);

    std::vector<std::unique_ptr<OfferDataController>> m_offerDataControllers;
    bool offersInitialized = false;
    Engine::Event<> onOffersInitialized;
    Quendel::SecondTicker _ticker;
};

}  // namespace Game
