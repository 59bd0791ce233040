/*
 * Plays a store that answers later and keeps unconfirmed payments across restarts. Initialize
 * builds one Controller for each session from the catalogue and the registered products. A
 * purchase goes from InitiatePurchase to the sheet, or to the preset choice without one, then
 * through Answer and Charge, which writes the payment to the pending file, to Deliver, which hands
 * it to the listener. The payment stays in that file until the listener answers Complete or the
 * game calls ConfirmPendingPurchase.
 */
#include "services/local/local_store.h"

#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "services/local/event_log.h"

namespace Services {

namespace {

using Engine::Json;

// Reads "1.99" into micros; none for anything but digits with at most six places.
std::optional<int64_t> ParseMicros(std::string_view text) {
    // For "1.99", whole becomes 1 and fraction 99 with places 2; four more multiplications by ten
    // make the fraction 990000. A places of -1 means that no dot has been seen.
    int64_t whole = 0;
    int64_t fraction = 0;
    int places = -1;
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (c == '.' && places < 0) {
            places = 0;
            continue;
        }
        // A second dot ends up here and is refused as a non-digit. The bound is tested before a
        // digit is added, so whole can reach 10,000,000,009 at most, which still fits an int64_t
        // in micros.
        if (c < '0' || c > '9' || places >= 6 || whole > 1'000'000'000) return std::nullopt;
        if (places < 0) {
            whole = whole * 10 + (c - '0');
        } else {
            fraction = fraction * 10 + (c - '0');
            ++places;
        }
    }
    // Without a dot places is still -1, so the count starts from zero; the fraction is 0 then and
    // stays so.
    for (int i = std::max(places, 0); i < 6; ++i)
        fraction *= 10;
    return whole * ProductMetadata::kMicrosPerUnit + fraction;
}

// A catalogue that cannot be read gives an empty map, so Initialize finds nothing to sell and
// reports NoProductsAvailable.
std::map<std::string, Product, std::less<>> ReadCatalogue() {
    std::map<std::string, Product, std::less<>> catalogue;
    const auto text = Engine::Assets::LoadText(LocalStore::kCatalogueName);
    const auto json = text ? Json::Parse(*text) : std::nullopt;
    if (!json || !json->IsArray()) {
        Engine::Log::Error("The local store has no catalogue in " + std::string(LocalStore::kCatalogueName));
        return catalogue;
    }
    for (const Json& entry : json->Items()) {
        const std::string id = entry["id"].AsString();
        const std::string price = entry["price"].AsString();
        const auto micros = ParseMicros(price);
        if (id.empty() || !micros) {
            Engine::Log::Error("The local store skips a catalogue entry without id or price: " + entry.Dump());
            continue;
        }
        Product product{.id = id, .storeSpecificId = "local." + id};
        product.metadata.priceMicros = *micros;
        product.metadata.isoCurrencyCode = entry["currency"].AsString("USD");
        product.metadata.priceText = entry["symbol"].AsString("$") + price;
        // Of two entries with the same id, the later one wins.
        catalogue.insert_or_assign(id, std::move(product));
    }
    return catalogue;
}

}  // namespace

// One session, serving one listener. onSale points into catalogue, which works because std::map
// nodes keep their addresses; a catalogue entry must not be erased while it is on sale. The
// session refers back to its store and must not outlive it.
class LocalStore::Controller final : public StoreController {
public:
    explicit Controller(LocalStore& store) : _store(store) { LoadPending(); }

    Engine::Ref<StoreListener> listener;
    std::map<std::string, Product, std::less<>> catalogue;
    // Only the products that were registered are on sale.
    std::map<std::string, const Product*, std::less<>> onSale;

    const Product* FindProduct(std::string_view id) const override {
        const auto found = onSale.find(id);
        return found == onSale.end() ? nullptr : found->second;
    }

    const Product* FindByStoreId(std::string_view storeSpecificId) const override {
        for (const auto& [id, product] : onSale) {
            if (product->storeSpecificId == storeSpecificId) return product;
        }
        return nullptr;
    }

    void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                 FetchFailed onFailure) override {
        Later(
            [this, products = std::move(products), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
                if (!_store.CanReachServer()) {
                    if (onFailure) onFailure(StoreFailure::PurchasingUnavailable, "The store cannot be reached.");
                    return;
                }
                // Products go on sale one at a time, and the first unknown id ends the loop with
                // onFailure; those ahead of it in the list stay on sale.
                for (const ProductDefinition& definition : products) {
                    const auto known = catalogue.find(definition.id);
                    if (known == catalogue.end()) {
                        if (onFailure) onFailure(StoreFailure::NoProductsAvailable, "Unknown product " + definition.id);
                        return;
                    }
                    // ReadCatalogue sets no type, so it comes from the caller's definition.
                    // IsSubscribed depends on it.
                    known->second.type = definition.type;
                    onSale.insert_or_assign(definition.id, &known->second);
                }
                if (onSuccess) onSuccess();
            });
    }

    // The order of the checks matters: a payment already taken is handed over before the offline
    // test, so it arrives even without a connection. Refusals go through Later too, like any other
    // answer.
    void InitiatePurchase(std::string_view productId) override {
        const std::string id(productId);
        const Product* product = FindProduct(id);
        // With no product there is nothing to show the sheet, so this is the one refusal that
        // takes no hold.
        if (product == nullptr) return FailLater(id, PurchaseFailure::ProductUnavailable, "The store has no " + id);
        // The sheet is up from the request until the caller has its answer, however late the store gives it, so that
        // nothing beneath takes a tap meanwhile: a level given up while its revive is being paid for.
        const auto hold = Hold::Of(_store._sheet, *product);
        // Paid for in an earlier try: hand it over again, for nothing.
        if (_unconfirmed.contains(id)) return Later([this, id, hold] { Deliver(id); });
        // Covers both the time until Answer runs and the wait for approval after a deferral, so
        // one product cannot be charged for twice in parallel.
        if (_asking.contains(id) || _deferred.contains(id)) {
            return FailLater(id, PurchaseFailure::ExistingPurchasePending, "A purchase of " + id + " is under way.",
                             hold);
        }
        if (_store.IsOffline()) {
            return FailLater(id, PurchaseFailure::PurchasingUnavailable, "The store is offline.", hold);
        }
        // Marked at the request and not when the sheet asks, so a second request during the delay
        // is refused.
        _asking.insert(id);
        Later([this, id, hold] {
            const Product* asked = FindProduct(id);
            // The preset choice is read when the answer is due, so a change made after the request
            // still counts.
            if (_store._sheet == nullptr) return Answer(id, _store.choice);
            // The sheet may answer after this session is gone, so the callback tests its own copy
            // of the flag before it touches the session. Capturing hold keeps the wait open until
            // the callback itself is released.
            _store._sheet->Ask(*asked, [this, id, alive = _alive, hold](bool buy) {
                if (*alive) Answer(id, buy ? Choice::Buy : Choice::Cancel);
            });
        });
    }

    void ConfirmPendingPurchase(const Product& product) override {
        // Erased before saving, so that the rewritten file no longer has the payment and the next
        // session does not deliver it again.
        if (_unconfirmed.erase(product.id) > 0) SavePending();
        EventLog::Append("store_confirm", Json::Object({{"product", product.id}}));
    }

    bool IsSubscribed(const Product& product, const std::optional<std::string>& /*introductoryPrice*/) const override {
        // Deliver puts the receipt on the record's copy and not on the catalogue's product, so the
        // answer depends on which Product is passed in.
        return product.type == ProductType::Subscription && !product.receipt.empty();
    }

    bool ResolveDeferred(const std::string& id, bool approve) {
        // Erasing first means that a second call for the same id returns false and cannot charge
        // again, and that the listener may start a new purchase from its callback.
        if (_deferred.erase(id) == 0) return false;
        if (approve) {
            Charge(id);
        } else {
            Fail(id, PurchaseFailure::PaymentDeclined, "The purchase was not approved.");
        }
        return true;
    }

    void DeliverUnconfirmed() {
        // Walks a copy of the ids, because Deliver may confirm a payment and erase it from
        // _unconfirmed during the loop.
        for (const std::string& id : UnconfirmedIds())
            Deliver(id);
    }

    std::vector<std::string> UnconfirmedIds() const {
        std::vector<std::string> ids;
        for (const auto& [id, paid] : _unconfirmed)
            ids.push_back(id);
        return ids;
    }

private:
    struct Paid {
        std::string transactionId;
        std::string receipt;
    };

    // One request's wait on the sheet. The answers of the request share it, and the last of them to go, once it has
    // told the caller (or been dropped with an older session), ends the wait.
    class Hold {
    public:
        // Wait is called here and EndWait in the destructor, so the two stay paired. Without a
        // sheet there is no hold, and nothing to end.
        static std::shared_ptr<Hold> Of(std::shared_ptr<PurchaseSheet> sheet, const Product& product) {
            if (sheet == nullptr) return nullptr;
            sheet->Wait(product);
            return std::make_shared<Hold>(std::move(sheet));
        }
        explicit Hold(std::shared_ptr<PurchaseSheet> sheet) : _sheet(std::move(sheet)) {}
        // A copy would call EndWait a second time for the same wait.
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { _sheet->EndWait(); }

    private:
        std::shared_ptr<PurchaseSheet> _sheet;
    };

    void Answer(const std::string& id, Choice choice) {
        // The request is over whatever the choice was; clearing it first lets the listener ask for
        // the product again from its callback.
        _asking.erase(id);
        if (choice == Choice::Cancel) return Fail(id, PurchaseFailure::UserCancelled, "The player cancelled.");
        // Tested after the cancel, so a failing store still reports a cancelled purchase as
        // cancelled, while both Buy and Defer are declined.
        if (_store.conditions.failing) return Fail(id, PurchaseFailure::PaymentDeclined, "The payment was declined.");
        if (choice == Choice::Defer) {
            _deferred.insert(id);
            if (listener) listener->OnDeferredPurchase(*FindProduct(id));
            return;
        }
        Charge(id);
    }

    // The payment is on the disk before the listener hears of it, so a game that stops between the
    // two is handed it again at the next start.
    void Charge(const std::string& id) {
        const std::string transaction = fmt::format("local-{:016x}", Engine::Random::Unseeded().NextBits());
        _unconfirmed.insert_or_assign(id, Paid{transaction, "{\"Store\":\"Local\",\"TransactionID\":\"" + transaction +
                                                                "\",\"Payload\":\"simulated\"}"});
        // A payment that the store does not keep on the disk is gone at the next start, and with it the goods, when
        // the game could not save them either (a full disk, a folder that may not be written): it is not taken.
        if (!SavePending()) {
            _unconfirmed.erase(id);
            return Fail(id, PurchaseFailure::PurchasingUnavailable,
                        "The store could not keep a record of the payment, so it took none.");
        }
        EventLog::Append("store_purchase", Json::Object({{"product", id}, {"transaction", transaction}}));
        Deliver(id);
    }

    void Deliver(const std::string& id) {
        const Product* product = FindProduct(id);
        const auto paid = _unconfirmed.find(id);
        // The payment is kept when this session does not sell the product or has no listener; a
        // later session that does can still deliver it.
        if (product == nullptr || paid == _unconfirmed.end() || !listener) return;
        PurchaseRecord purchase{*product};
        purchase.product.transactionId = paid->second.transactionId;
        purchase.product.receipt = paid->second.receipt;
        if (listener->ProcessPurchase(purchase) == PurchaseAnswer::Complete) ConfirmPendingPurchase(purchase.product);
        // Repeats the same transaction only if the first answer left it unconfirmed, as a Complete
        // has erased it by now. The listener is tested again because its own callback has run in
        // between.
        if (_store.conditions.doubleAnswers && listener && _unconfirmed.contains(id)) {
            if (listener->ProcessPurchase(purchase) == PurchaseAnswer::Complete) {
                ConfirmPendingPurchase(purchase.product);
            }
        }
    }

    void Fail(const std::string& id, PurchaseFailure reason, std::string message) {
        // Logged before the checks: for an id that is not on sale there is no Product to pass to
        // the listener, so the log is the only trace.
        EventLog::Append("store_failure", Json::Object({{"product", id}, {"message", message}}));
        const Product* product = FindProduct(id);
        if (product == nullptr || !listener) return;
        listener->OnPurchaseFailed(*product, PurchaseFailureDescription{reason, std::move(message)});
    }

    void FailLater(const std::string& id, PurchaseFailure reason, std::string message,
                   std::shared_ptr<Hold> hold = nullptr) {
        // The lambda never reads hold; capturing it keeps the sheet waiting until the failure has
        // been reported.
        Later([this, id, reason, message = std::move(message), hold = std::move(hold)] { Fail(id, reason, message); });
    }

    // Answers that arrive after a newer session has replaced this one are dropped.
    void Later(std::function<void()> answer) {
        // The flag is captured by value, since reading it through the session would touch freed
        // memory once that session is destroyed.
        _store.AnswerLater([alive = _alive, answer = std::move(answer)] {
            if (*alive) answer();
        });
    }

    void LoadPending() {
        const auto text = Engine::Files::Read(kPendingFile);
        // No file is the normal state before the first purchase, so it is not logged as an error.
        if (!text) return;
        const auto json = Json::Parse(*text);
        if (!json || !json->IsObject()) {
            Engine::Log::Error("The local store cannot read its unconfirmed purchases");
            return;
        }
        for (const auto& [id, paid] : json->Members()) {
            _unconfirmed.insert_or_assign(id, Paid{paid["transaction"].AsString(), paid["receipt"].AsString()});
        }
    }

    bool SavePending() const {
        Json json = Json::Object();
        for (const auto& [id, paid] : _unconfirmed) {
            json.Set(id, Json::Object({{"transaction", paid.transactionId}, {"receipt", paid.receipt}}));
        }
        // Rewrites the whole set each time. Charge relies on the result to decide whether the
        // payment stands.
        return Engine::Files::Write(kPendingFile, json.Dump(2));
    }

    LocalStore& _store;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::set<std::string, std::less<>> _asking;
    std::set<std::string, std::less<>> _deferred;
    std::map<std::string, Paid, std::less<>> _unconfirmed;

public:
    // Answers still queued share this flag and find it false, so they return without touching the
    // destroyed session.
    ~Controller() override { *_alive = false; }
};

// Constructor and destructor are defined here because destroying the session needs the complete
// Controller type.
LocalStore::LocalStore() = default;
LocalStore::~LocalStore() = default;

void LocalStore::Initialize(Engine::Ref<StoreListener> listener, std::vector<ProductDefinition> products) {
    // The connection is tested when the answer runs, not at the call, so going offline in between
    // fails the initialization.
    AnswerLater([this, listener, products = std::move(products)] {
        if (!listener) return;
        if (!CanReachServer()) {
            return listener->OnInitializeFailed(StoreFailure::PurchasingUnavailable, "The store cannot be reached.");
        }
        // A new session for this listener; what an older one left unconfirmed is read again from the file.
        auto session = std::make_unique<Controller>(*this);
        session->listener = listener;
        session->catalogue = ReadCatalogue();
        for (const ProductDefinition& definition : products) {
            const auto known = session->catalogue.find(definition.id);
            if (known == session->catalogue.end()) {
                // An unknown product is only skipped here, whereas FetchAdditionalProducts fails
                // on it.
                Engine::Log::Warning("The local store does not sell " + definition.id);
                continue;
            }
            known->second.type = definition.type;
            session->onSale.insert_or_assign(definition.id, &known->second);
        }
        // A session that sells nothing leaves the one before it serving its own listener, which still holds it.
        if (session->onSale.empty()) {
            return listener->OnInitializeFailed(StoreFailure::NoProductsAvailable, "None of the products is on sale.");
        }
        // Replacing the session destroys the old one and drops its late answers. It comes before
        // OnInitialized so that ResolveDeferred and UnconfirmedIds already reach the new session
        // from that callback.
        _controller = std::move(session);
        listener->OnInitialized(*_controller);
        // As a real store does, what was paid for and never confirmed is handed over again at once.
        if (_controller) _controller->DeliverUnconfirmed();
    });
}

bool LocalStore::ResolveDeferred(const std::string& productId, bool approve) {
    // Also false before the first successful Initialize, when there is no session.
    return _controller && _controller->ResolveDeferred(productId, approve);
}

std::vector<std::string> LocalStore::UnconfirmedIds() const {
    return _controller ? _controller->UnconfirmedIds() : std::vector<std::string>();
}

}  // namespace Services
