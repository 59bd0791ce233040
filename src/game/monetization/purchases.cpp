#include "game/monetization/purchases.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "game/config/constants.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/offers/granted_rewards.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game::Purchases {
namespace {

// The store hands an unconfirmed payment over again only until it hears that it arrived, so the newest are enough.
constexpr size_t kRememberedTransactions = 100;
constexpr char kArrived[] = "Purchase Successful!";

// A purchase asked for in this run, by product: the store takes one purchase of a product at a time.
struct Request {
    Grant grant;
    Shown shown;
    int serial = 0;
};

struct Pending {
    std::map<std::string, Request, std::less<>> requests;
    std::map<std::string, Rewards, std::less<>> unsaved;
    int serials = 0;
};

Pending& ThePending() {
    return Engine::Immortal<Pending>();
}

std::map<std::string, Request, std::less<>>& Requests() {
    return ThePending().requests;
}

// Payments whose goods are granted but that no save holds yet, with what they granted. The store may hand one over
// again in this run, and must not hear that it arrived until a save holds it.
std::map<std::string, Rewards, std::less<>>& Unsaved() {
    return ThePending().unsaved;
}

bool IsRemembered(const Services::Product& product) {
    const LocalDataManager& local = DataManager::Local();
    if (product.transactionId.empty() || !local.Initialzied()) return false;
    return std::ranges::count(local.PlayerData().grantedTransactions, product.transactionId) > 0;
}

bool IsGranted(const Services::Product& product) {
    return IsRemembered(product) && !Unsaved().contains(product.transactionId);
}

// What the payment's purchase asked for: in this run, or saved before the store was asked, as long as the shop still
// sells the product that way; else what the product grants.
std::optional<Grant> AskedFor(const std::string& productId, const std::optional<Request>& request) {
    if (request) return request->grant;
    std::optional<Grant> grant = GrantOf(productId);
    const auto& asked = DataManager::Local().PlayerData().purchasesAsked;
    if (const auto found = asked.find(productId); grant && found != asked.end()) {
        const Grant& saved = found->second;
        if (saved.piggyBank == grant->piggyBank && (saved.piggyBank || saved.shopItemId == grant->shopItemId)) {
            grant = saved;
        }
    }
    return grant;
}

void Remember(std::string transactionId) {
    if (transactionId.empty()) return;
    std::vector<std::string>& granted = DataManager::Local().PlayerData().grantedTransactions;
    granted.push_back(std::move(transactionId));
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

bool Fulfil(const Services::PurchaseRecord& purchase) {
    const Services::Product& product = purchase.product;
    LocalDataManager& local = DataManager::Local();
    if (!local.Initialzied()) {
        Engine::Log::Error("A payment for {} came before the player's data had loaded", product.id);
        return false;
    }
    std::optional<Request> request;
    if (const auto found = Requests().find(product.id); found != Requests().end()) {
        request = std::move(found->second);
        Requests().erase(found);
    }
    const std::optional<Grant> grant = AskedFor(product.id, request);
    if (!grant) {
        Engine::Log::Error("The shop sells nothing as {}, so its payment stays with the store", product.id);
        return false;
    }
    // In the same save as the goods, so that a kill leaves both or neither.
    local.PlayerData().purchasesAsked.erase(product.id);
    Rewards granted;
    if (const auto unsaved = Unsaved().find(product.transactionId); unsaved != Unsaved().end()) {
        // Granted when a save failed: only the save is tried again.
        granted = unsaved->second;
    } else {
        if (grant->tracked) {
            using Track = Feature_IAP_TRACK;
            Tracker::LogEvent(Track{.action_type = Track::ACTION_TYPE::_action,
                                    .action_name = Track::ACTION_NAME::_purchase_success});
        }
        Remember(product.transactionId);
        granted = Claim(*grant);
    }
    if (!local.SaveNow()) {
        if (!product.transactionId.empty()) Unsaved().insert_or_assign(product.transactionId, granted);
        return false;
    }
    Unsaved().erase(product.transactionId);
    // Whatever the display does, the store must hear that the goods are saved.
    Engine::Log::Guarded([&] {
        if (!request) return ShowArrived(*grant, granted);
        if (request->shown) request->shown(granted);
    });
    return true;
}

}  // namespace

void Install() {
    // A new run has asked for nothing yet, and its saves hold all that it granted.
    Requests().clear();
    Unsaved().clear();
    Quendel::IAPManager::Instance().SetFulfilment({.grant = Fulfil, .isGranted = IsGranted});
}

void Buy(const std::string& productId, Grant grant, Shown shown, Quendel::IAPManager::FailureCallback onFailed) {
    const int serial = ++ThePending().serials;
    // A second tap while one is under way keeps the first one's grant; the manager turns the second down.
    const auto [request, asked] =
        Requests().try_emplace(productId, Request{std::move(grant), std::move(shown), serial});
    LocalDataManager& local = DataManager::Local();
    // A product that the store does not offer now is turned down at once.
    if (asked && local.Initialzied() && Quendel::IAPManager::Instance().GetProduct(productId) != nullptr) {
        // Saved before the store is asked, as the payment may reach only the next start.
        local.PlayerData().purchasesAsked.insert_or_assign(productId, request->second.grant);
        local.SaveNow();
    }
    Quendel::IAPManager::Instance().Purchase(
        productId, {}, [productId, serial, onFailed = std::move(onFailed)](const Services::Product* product) {
            const auto found = Requests().find(productId);
            if (found != Requests().end() && found->second.serial == serial) {
                Requests().erase(found);
                if (DataManager::Local().Initialzied()) {
                    DataManager::Local().PlayerData().purchasesAsked.erase(productId);
                }
            }
            if (onFailed) onFailed(product);
        });
}

std::optional<Grant> GrantOf(std::string_view productId) {
    const ShopItemConfig* item = DataConfigCollection::Instance().GetShopItem(productId);
    if (item == nullptr) return std::nullopt;
    return Grant{.shopItemId = item->id, .placement = "iap", .piggyBank = productId == Constants::IAP_PIGGY_BANK};
}

}  // namespace Game::Purchases
