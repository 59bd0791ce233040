#include "game/monetization/purchases.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "game/config/ab_test_manager.h"
#include "game/config/constants.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/offers/granted_rewards.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "game/tracking/tracker.h"

namespace Game::Purchases {
namespace {

// The store hands an unconfirmed payment over again only until it hears that it arrived, so the newest are enough.
constexpr size_t kRememberedTransactions = 100;
constexpr char kArrived[] = "Purchase Successful!";
// The offers whose screens send no purchase record of their own.
constexpr IDs::Offer kUntrackedOffers[] = {IDs::Offer::OFFER_ADS_SALE_1, IDs::Offer::OFFER_WEEKLY};

using Quendel::IAPManager;
using Arrival = IAPManager::Arrival;

// A purchase asked for in this run, by product: the store takes one purchase of a product at a time.
struct Request {
    Grant grant;
    Shown shown;
    int serial = 0;
};

struct Pending {
    std::map<std::string, Request, std::less<>> requests;
    std::map<std::string, Rewards, std::less<>> unsaved;
    std::map<std::string, Grant> earlierAsks;
    // The tracked grants whose success the analytics hear of once a write holds them.
    int untold = 0;
    int serials = 0;
};

Pending& ThePending() {
    return Engine::Immortal<Pending>();
}

std::map<std::string, Request, std::less<>>& Requests() {
    return ThePending().requests;
}

// By payment, the goods granted in this run that no write has held yet: a failed save leaves them here until a save
// goes through, and the store must not hear that they arrived before.
std::map<std::string, Rewards, std::less<>>& Unsaved() {
    return ThePending().unsaved;
}

// What earlier runs asked for and the store may still hold paid for, by product. A purchase of this run takes their
// place on record, but not for the payments that answer them.
std::map<std::string, Grant>& EarlierAsks() {
    return ThePending().earlierAsks;
}

Arrival ArrivalOf(const Services::Product& product) {
    const LocalDataManager& local = DataManager::Local();
    if (!local.Initialzied()) return Arrival::New;
    const std::string key = IAPManager::PaymentKey(product);
    if (Unsaved().contains(key)) return Arrival::Unsaved;
    const PlayerData& player = local.PlayerData();
    if (std::ranges::count(player.paymentsToReport, key) > 0) return Arrival::Saved;
    if (!product.transactionId.empty() && std::ranges::count(player.grantedTransactions, product.transactionId) > 0) {
        return Arrival::Reported;
    }
    return Arrival::New;
}

// What the payment was bought as: this run's purchase that it answers, or an earlier run's, as long as the shop still
// sells the product that way; else what the product grants.
std::optional<Grant> AskedFor(const std::string& productId, const std::optional<Request>& request) {
    if (request) return request->grant;
    std::optional<Grant> grant = GrantOf(productId);
    // While a purchase of this run waits, what is on record is its own.
    const auto& asked = EarlierAsks().contains(productId) || Requests().contains(productId)
                            ? EarlierAsks()
                            : DataManager::Local().PlayerData().purchasesAsked;
    if (const auto found = asked.find(productId); grant && found != asked.end()) {
        const Grant& saved = found->second;
        if (saved.piggyBank == grant->piggyBank && (saved.piggyBank || saved.shopItemId == grant->shopItemId)) {
            grant = saved;
        }
    }
    return grant;
}

// Goes in the same save as the goods, so that a kill leaves both or neither. Until it is reported, the payment is
// known by its key, which a payment without a transaction also has; after that by its transaction, for good.
void Remember(const Services::Product& product) {
    PlayerData& player = DataManager::Local().PlayerData();
    player.paymentsToReport.push_back(IAPManager::PaymentKey(product));
    if (product.transactionId.empty()) return;
    std::vector<std::string>& granted = player.grantedTransactions;
    granted.push_back(product.transactionId);
    if (granted.size() > kRememberedTransactions) {
        granted.erase(granted.begin(), granted.end() - kRememberedTransactions);
    }
}

Rewards Claim(const Grant& grant) {
    RewardModel& model = DataManager::Local().RewardModel();
    if (grant.piggyBank) return model.ClaimPiggyBank().value_or(Rewards());
    if (grant.offer) return model.ClaimSpecialOfferRewards(*grant.offer, grant.shopItemId);
    return model.ClaimIAPRewards(grant.shopItemId, grant.placement);
}

// For goods that no screen asked for: at home the reward popup; in a level the grant's toast has said it; before either
// is up, the next one shows them.
void ShowArrived(const Grant& grant, const Rewards& rewards) {
    if (HomeUIRoot::PanelHome() != nullptr) return GrantedRewards::ShowPopup(rewards);
    if (ToastManager::Instance()) {
        if (grant.piggyBank) ToastManager::Show(kArrived);
        return;
    }
    std::vector<RewardConfig>& unshown = DataManager::Transitioned().PurchasesToShow;
    unshown.insert(unshown.end(), rewards.begin(), rewards.end());
}

// This run's purchase of the product has ended: an earlier run's ask that still waits goes back on record.
void ForgetAsk(const std::string& productId) {
    auto& onRecord = DataManager::Local().PlayerData().purchasesAsked;
    if (const auto earlier = EarlierAsks().find(productId); earlier != EarlierAsks().end()) {
        onRecord.insert_or_assign(productId, earlier->second);
    } else {
        onRecord.erase(productId);
    }
}

// Forgets the ask that this payment answers, in the same save as its goods.
void Answered(const std::string& productId, bool asked) {
    if (asked) return ForgetAsk(productId);
    if (EarlierAsks().erase(productId) > 0) return;
    if (!Requests().contains(productId)) DataManager::Local().PlayerData().purchasesAsked.erase(productId);
}

bool Fulfil(const Services::PurchaseRecord& purchase, bool asked) {
    const Services::Product& product = purchase.product;
    LocalDataManager& local = DataManager::Local();
    if (!local.Initialzied()) {
        Engine::Log::Error("A payment for {} came before the player's data had loaded", product.id);
        return false;
    }
    std::optional<Request> request;
    if (const auto found = Requests().find(product.id); asked && found != Requests().end()) {
        request = std::move(found->second);
        Requests().erase(found);
    }
    const std::string key = IAPManager::PaymentKey(product);
    Rewards granted;
    std::optional<Grant> grant;
    // What the grant reports waits for the save that holds it.
    std::optional<Tracker::HeldReports> held(std::in_place);
    if (const auto unsaved = Unsaved().find(key); unsaved != Unsaved().end()) {
        // Granted when a save failed: only the save is tried again.
        granted = unsaved->second;
        grant = AskedFor(product.id, request);
    } else {
        grant = AskedFor(product.id, request);
        if (!grant) {
            Engine::Log::Error("The shop sells nothing as {}, so its payment stays with the store", product.id);
            return false;
        }
        Answered(product.id, asked);
        if (grant->tracked) ++ThePending().untold;
        Remember(product);
        // Held as unsaved from here on, so that nothing that fails below leaves it counted as saved.
        Unsaved().insert_or_assign(key, Rewards());
        granted = Claim(*grant);
        Unsaved().insert_or_assign(key, granted);
    }
    if (!local.SaveNow()) {
        held->Unsaved();
        return false;
    }
    held.reset();
    // Whatever the display does, the store must hear that the goods are saved.
    Engine::Log::Guarded([&] {
        if (!request) return ShowArrived(grant.value_or(Grant()), granted);
        if (request->shown) request->shown(granted);
    });
    return true;
}

// Reported: it need never be again. Saved at once, as a kill would otherwise report it twice.
void Reported(const Services::Product& product) {
    LocalDataManager& local = DataManager::Local();
    if (!local.Initialzied() || std::erase(local.PlayerData().paymentsToReport, IAPManager::PaymentKey(product)) == 0) {
        return;
    }
    if (!local.SaveNow()) Engine::Log::Warning("The report of the payment for {} is not saved yet", product.id);
}

}  // namespace

void Install() {
    // A new run has asked for nothing yet, and its saves hold all that it granted.
    Requests().clear();
    Unsaved().clear();
    ThePending().untold = 0;
    EarlierAsks().clear();
    IAPManager::Instance().SetFulfilment({.grant = Fulfil, .arrival = ArrivalOf, .reported = Reported});
    if (const auto local = LocalDataManager::Instance()) {
        // A write holds every grant made before it. Only then may anyone outside hear of them: a report of a grant
        // that a kill or a power cut took would count a payment twice once the store hands it over again.
        local->onWritten.Add(&IAPManager::Instance(), [](bool written) {
            if (!written) return;
            Unsaved().clear();
            for (; ThePending().untold > 0; --ThePending().untold) {
                using Track = Feature_IAP_TRACK;
                Tracker::LogEvent(Track{.action_type = Track::ACTION_TYPE::_action,
                                        .action_name = Track::ACTION_NAME::_purchase_success});
            }
        });
    }
}

void Buy(const std::string& productId, Grant grant, Shown shown, Quendel::IAPManager::FailureCallback onFailed) {
    const int serial = ++ThePending().serials;
    // A second tap while one is under way keeps the first one's grant; the manager turns the second down.
    const auto [request, asked] =
        Requests().try_emplace(productId, Request{std::move(grant), std::move(shown), serial});
    LocalDataManager& local = DataManager::Local();
    // A product that the store does not offer now is turned down at once.
    if (asked && local.Initialzied() && IAPManager::Instance().GetProduct(productId) != nullptr) {
        auto& onRecord = local.PlayerData().purchasesAsked;
        if (const auto earlier = onRecord.find(productId); earlier != onRecord.end()) {
            EarlierAsks().try_emplace(productId, earlier->second);
        }
        // Saved before the store is asked, as the payment may reach only the next start. Should the save fail, such
        // a payment is granted as its product is.
        onRecord.insert_or_assign(productId, request->second.grant);
        if (!local.SaveNow()) Engine::Log::Warning("The purchase of {} is asked for before it is saved", productId);
    }
    IAPManager::Instance().Purchase(
        productId, {}, [productId, serial, onFailed = std::move(onFailed)](const Services::Product* product) {
            const auto found = Requests().find(productId);
            if (found != Requests().end() && found->second.serial == serial) {
                Requests().erase(found);
                if (DataManager::Local().Initialzied()) ForgetAsk(productId);
            }
            if (onFailed) onFailed(product);
        });
}

std::optional<Grant> GrantOf(std::string_view productId) {
    const ShopItemConfig* item = DataConfigCollection::Instance().GetShopItem(productId);
    if (item == nullptr) return std::nullopt;
    Grant grant{.shopItemId = item->id, .placement = "iap", .piggyBank = productId == Constants::IAP_PIGGY_BANK};
    // The piggy bank's screen sends no purchase record.
    grant.tracked = !grant.piggyBank;
    // Sold by an offer that the player can be shown now, and so buy from its screen (inside its window, not ruled out,
    // under its limit for the activation): the purchase counts against its limits, as from that screen. An offer that
    // has ended or is sold out sells nothing, and the product is granted as the shop sells it.
    const auto offers = ABTestManager::Instance().SpecialOffersConfig().Value();
    const LocalDataManager& local = DataManager::Local();
    if (grant.piggyBank || offers == nullptr || !local.Initialzied()) return grant;
    const StoreModel& store = local.StoreModel();
    for (const OfferData& offer : store.Data().offers) {
        const auto row = offers->GetOffer(offer.id);
        if (!store.IsOfferAvailable(&offer) || !row || std::ranges::count(row->ShopItemIds(), item->id) == 0) continue;
        grant.offer = offer.id;
        grant.tracked = std::ranges::count(kUntrackedOffers, offer.id) == 0;
        break;
    }
    return grant;
}

}  // namespace Game::Purchases
