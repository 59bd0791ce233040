/*
 * Turns configured offer rows into saved windows, flags and counters. An activation pass asks each
 * automatic row's controller, then the row's own rules, opens what is due through BeginActivation,
 * and lastly has the controllers validate. Between passes, the second ticker closes windows,
 * starts cooldowns and tries a row again when its cooldown ends. Loading and pausing move the
 * clocks to the present and then run the cooldowns down. All of this works on `data->offers`, and
 * Init must have built the controllers before the first pass, or their rules are not applied.
 */
#include "game/liveops/store/store_model.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/time/time_constant.h"
#include "game/liveops/local_time.h"
#include "game/liveops/store/offer_controllers.h"

namespace Game {
namespace {

using Engine::DateTime;
using Engine::DayOfWeek;
using Engine::SaturatingAdd;

constexpr int kDaysPerWeek = 7;
constexpr int kCheatExpirySeconds = 15;

std::optional<OfferConfig> FindRow(IDs::Offer id) {
    return ABTestManager::Instance().SpecialOffersConfig().Value()->GetOffer(id);
}

// A limit below 1 is no limit.
bool HasReached(int64_t count, int limit) {
    return limit >= 1 && count >= limit;
}

// Counts forward through the week, so the result is 0 to 6: from Friday to Tuesday the difference
// is -3, which becomes 4.
int DaysBetween(DayOfWeek from, DayOfWeek to) {
    return Engine::FloorMod(int(to) - int(from), kDaysPerWeek);
}

// From the first of the days, which may have passed, to the last second of the last. Weeks start on Monday.
void SetWindowToDays(OfferData& offer, const std::vector<DayOfWeek>& days, DateTime today) {
    // Days are ranked by their distance from Monday, which puts Sunday last whatever its enum
    // value. The list must not be empty, as minmax needs an element; BeginActivation checks that.
    const auto [first, last] =
        std::ranges::minmax(days, {}, [](DayOfWeek day) { return DaysBetween(DayOfWeek::Monday, day); });
    // For Saturday and Sunday, opened on a Sunday, the last date is today: the window runs from
    // Saturday 00:00:00 to Sunday 23:59:59.
    const DateTime lastDate = today.AddDays(DaysBetween(today.DayOfWeek(), last));
    offer.startAt = Quendel::TimeExtension::ToUnixTimestampInt(lastDate.AddDays(-DaysBetween(first, last)));
    offer.endAt = Quendel::TimeExtension::ToUnixTimestampInt(lastDate.AddDays(1).AddSeconds(-1));
}

}  // namespace

OfferData* StoreModel::GetOffer(IDs::Offer id) const {
    const auto offer = std::ranges::find(data->offers, id, &OfferData::id);
    return offer == data->offers.end() ? nullptr : &*offer;
}

bool StoreModel::IsOfferAvailable(const OfferData* offer) const {
    if (!offer || !offer->available) return false;
    // A `startAt` of 0 means no window, so there is no time to check.
    if (offer->startAt > 0 && !offer->Contains(LocalTime::Timestamp())) return false;
    const auto row = FindRow(offer->id);
    return row && !HasReached(std::ssize(offer->boughtItemsInSession), row->sessionBuyLimit);
}

void StoreModel::AutoActiveOffers() {
    const auto config = ABTestManager::Instance().SpecialOffersConfig().Value();
    for (const OfferConfig& row : config->offers) {
        if (!row.manualActive) ActivateIfDue(row);
    }
    // Runs after all activations, because a paired controller looks at its partner's state. Offers
    // that are not stored are skipped, since Validate dereferences them.
    for (const auto& controller : m_offerDataControllers) {
        if (controller->OfferData()) controller->Validate();
    }
    offersInitialized = true;
    onOffersInitialized.Raise();
}

bool StoreModel::CanActiveOffer(const OfferConfig& row) const {
    LocalDataManager& local = DataManager::Local();
    if (!row.enabled || local.RealCurrentLevel() < row.levelUnlock) return false;
    if (local.SessionModel().Data().days < row.startShowingDay) return false;
    const auto days = row.DaysOfWeek();
    if (days && std::ranges::count(*days, LocalTime::Now().DayOfWeek()) == 0) return false;
    // A window opened now would lie past what a timestamp holds, and would never show; the offer waits for the clock
    // to come back. One kept from such a time has passed by then, so the offer comes back on its schedule.
    const bool hasWindow = row.duration > 0 || (days && !days->empty());
    if (hasWindow && Quendel::TimeHelper::IsPastRange(LocalTime::Timestamp())) return false;

    const OfferData* offer = GetOffer(row.id);
    if (!offer) return true;
    // A stored cooldown counts only while the row still has one, so removing it from the
    // configuration frees the offer at once.
    const bool isCoolingDown = row.cooldown > 0 && offer->cooldown > 0;
    // An offer without a window is always inside it, so once stored it is not activated again
    // here. With a `buyLimit` of 3, the third purchase over all activations ends the offer.
    return !offer->Contains(LocalTime::Timestamp()) && !isCoolingDown && !HasReached(offer->totalBuy, row.buyLimit) &&
           !HasReached(offer->activations, row.activationLimit);
}

OfferData* StoreModel::ActiveOffer(const OfferConfig& row) {
    if (!CanActiveOffer(row)) return nullptr;
    OfferData& offer = BeginActivation(row);
    DispatchEvent(SpecialOfferUpdatedEvent{&offer});
    return &offer;
}

void StoreModel::OnOfferPurchased(IDs::Offer offerId, int shopItemId) {
    OfferData* offer = GetOffer(offerId);
    if (!offer) return;
    offer->totalBuy = SaturatingAdd(offer->totalBuy, 1);
    offer->boughtItemsInSession.push_back(shopItemId);
    DispatchEvent(SpecialOfferUpdatedEvent{offer});
}

void StoreModel::WithdrawBoughtOffers() {
    for (const auto& controller : m_offerDataControllers) {
        OfferData* offer = controller->OfferData();
        // Offers already hidden are passed over, so a withdrawal is announced once and not after
        // every later purchase.
        if (!offer || !offer->available || !controller->IsWithdrawn()) continue;
        offer->available = false;
        DispatchEvent(SpecialOfferUpdatedEvent{offer});
    }
}

void StoreModel::UpdateShopOffers(int seconds) {
    // A listener can add an offer, so walk them by index.
    for (size_t i = 0; i < data->offers.size(); ++i) {
        // The reference survives a listener adding an offer, because a deque does not move its
        // elements when it grows at the end.
        OfferData& offer = data->offers[i];
        if (offer.UpdateTime(float(seconds))) {
            // The cooldown set here is already run down by the call below: 60 seconds stand at 59
            // after a one-second tick.
            if (const auto row = FindRow(offer.id); row && row->cooldown > 0) offer.cooldown = row->cooldown;
            DispatchEvent(SpecialOfferUpdatedEvent{&offer});
        }
        RunDownCooldown(offer, seconds);
    }
}

OfferData* StoreModel::CheatActiveOffer(IDs::Offer id) {
    const auto row = FindRow(id);
    if (!row) return nullptr;
    OfferData& offer = BeginActivation(*row);
    const int now = LocalTime::Timestamp();
    // Widens the window to include now, even if the configured days lie elsewhere. A `startAt` of
    // 0 stays 0, so an offer without a window does not gain one. The event follows, so that
    // listeners see the final times.
    offer.startAt = std::min(offer.startAt, now - 1);
    offer.endAt = std::max(offer.endAt, SaturatingAdd(now, TimeConstant::SECOND_OF_DAY));
    DispatchEvent(SpecialOfferUpdatedEvent{&offer});
    return &offer;
}

void StoreModel::CheatExpireOffer(IDs::Offer id) {
    if (OfferData* offer = GetOffer(id)) offer->endAt = SaturatingAdd(LocalTime::Timestamp(), kCheatExpirySeconds);
}

// The order of a pair matters. If both could be shown, the base is validated first and hides
// itself in favour of the sale, which then finds its partner hidden and stays.
void StoreModel::Init() {
    m_offerDataControllers.clear();
    m_offerDataControllers.push_back(std::make_unique<NoAdsOfferDataController>(*this));
    m_offerDataControllers.push_back(std::make_unique<NoAdsSaleOfferDataController>(*this));
    m_offerDataControllers.push_back(std::make_unique<StarterOfferDataController>(*this));
    m_offerDataControllers.push_back(std::make_unique<StarterSaleOfferDataController>(*this));
    m_offerDataControllers.push_back(std::make_unique<WeeklyOfferDataController>(*this));
    Quendel::EventDispatcher::AddListener<LevelChangedEvent>(this, [this](const auto&) { AutoActiveOffers(); });
}

void StoreModel::OnPostLoad(int /*utcNowTimestamp*/, int offlineSeconds) {
    CatchUp(offlineSeconds);
}

void StoreModel::OnPause(bool /*pause*/, int /*utcNowTimestamp*/, int offlineSeconds) {
    CatchUp(offlineSeconds);
}

void StoreModel::OnUpdate(float deltaTime) {
    if (_ticker.Advance(deltaTime)) UpdateShopOffers(1);
}

OfferDataController* StoreModel::FindController(IDs::Offer id) const {
    const auto controller = std::ranges::find(m_offerDataControllers, id, &OfferDataController::OfferId);
    return controller == m_offerDataControllers.end() ? nullptr : controller->get();
}

void StoreModel::ActivateIfDue(const OfferConfig& row) {
    OfferDataController* controller = FindController(row.id);
    // The controller is asked first, as ActiveOffer knows only the row's rules. Run follows only
    // if the offer was really activated.
    if (controller && !controller->IsAvailable()) return;
    if (ActiveOffer(row) && controller) controller->Run();
}

OfferData& StoreModel::BeginActivation(const OfferConfig& row) {
    // An existing entry is reused, so that its activations and total purchases carry on and the
    // limits keep working; only the purchases of the last activation are cleared.
    OfferData* stored = GetOffer(row.id);
    OfferData& offer = stored ? *stored : data->offers.emplace_back();
    const int now = LocalTime::Timestamp();
    // Days take precedence over a duration. A row with neither leaves the times as they are, which
    // for a new offer means no window.
    if (const auto days = row.DaysOfWeek(); days && !days->empty()) {
        SetWindowToDays(offer, *days, DateTime::FromUnixSeconds(now).Date());
    } else if (row.duration > 0) {
        offer.startAt = now;
        offer.endAt = SaturatingAdd(now, row.duration);
    }
    offer.id = row.id;
    offer.available = true;
    offer.activations = SaturatingAdd(offer.activations, 1);
    offer.boughtItemsInSession.clear();
    offer.SetStartTimestamp(now);
    return offer;
}

void StoreModel::RunDownCooldown(OfferData& offer, int seconds) {
    // Without this return, an offer that has no cooldown would be tried again and announced every
    // second.
    if (offer.cooldown < 1) return;
    // Time away can exceed what is left: 5 seconds less 8 gives 0, not -3.
    offer.cooldown = std::max(0, Engine::SaturatingSub(offer.cooldown, seconds));
    if (offer.cooldown > 0) return;

    if (const auto row = FindRow(offer.id); row && !row->manualActive) {
        ActivateIfDue(*row);
        // Validates even if the activation was refused, since the partner may have changed in the
        // meantime. The offer is in the store here, as Validate requires.
        if (OfferDataController* controller = FindController(offer.id)) controller->Validate();
    }
    // Sent after validation, so listeners see the final `available`, even where ActiveOffer has
    // already announced the activation.
    DispatchEvent(SpecialOfferUpdatedEvent{&offer});
}

// The clocks jump to the present, so a window that closed in the meantime starts no cooldown.
void StoreModel::CatchUp(int offlineSeconds) {
    const int now = LocalTime::Timestamp();
    // All clocks move before any cooldown runs down, because a cooldown that ends can activate an
    // offer and call listeners.
    for (OfferData& offer : data->offers) {
        offer.SetStartTimestamp(now);
    }
    // Walked by index, unlike the loop above: a listener may add an offer, which would invalidate
    // the deque's iterators.
    for (size_t i = 0; i < data->offers.size(); ++i) {
        RunDownCooldown(data->offers[i], offlineSeconds);
    }
}

}  // namespace Game
