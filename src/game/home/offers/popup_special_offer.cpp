/*
 * Runs the popup of one offer from its contents to its purchase: Init loads the pack and hooks up
 * the buy button, OnEnable logs the showing and starts the countdown, and AfterShowing counts it
 * for the screen name. LoadOfferContents stores the pack in m_shopItemConfig, which BtnBuy_Pressed
 * later sells, so the pack on display is the one bought. The starter pack overrides that loading
 * step to split its cells over two rows. A purchase and an expired countdown close through
 * CloseWhenUncovered, while the back button also logs how long the popup was open.
 */
#include "game/home/offers/popup_special_offer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/offers/close_when_uncovered.h"
#include "game/home/offers/granted_rewards.h"
#include "game/home/offers/pack_price.h"
#include "game/home/offers/reward_view_inf.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "game/monetization/purchases.h"
#include "game/tracking/tracker.h"

namespace Game {

using Iap = Feature_IAP_TRACK;
namespace Pool = Quendel::ComponentExtension;

namespace {

bool IsShown(const Engine::Ref<RewardViewInf>& cell) {
    return cell->GetNode().IsActive();
}

constexpr float kLongWait = 10;
constexpr float kShortWait = 1;
constexpr float kHour = 3600;
constexpr float kOfferLookUpSeconds = 5;

bool IsCoins(const RewardConfig& reward) {
    return reward.type == IDs::RwType::r_Currency && reward.id == int32_t(IDs::Currency::c_Coin);
}

}  // namespace

// PanelHome walks this list backwards and puts each popup on top of the last, so the first entry
// is opened last and seen first. Reordering the list changes what greets the player.
const std::vector<IDs::Offer>& PopupSpecialOffer::StartOfMenuOffers() {
    static const std::vector<IDs::Offer> offers{IDs::Offer::OFFER_BEGINNER, IDs::Offer::OFFER_BEGINNER_SALE_1,
                                                IDs::Offer::OFFER_NO_ADS};
    return offers;
}

Game::StoreModel& PopupSpecialOffer::StoreModel() const {
    return DataManager::Local().StoreModel();
}

Game::OfferData* PopupSpecialOffer::OfferData() const {
    return StoreModel().GetOffer(m_offerType);
}

// AfterShowing appends the show count to this text: a count of 3 for the beginner offer gives the
// screen name "Suggest Starter 3". Offers without a case of their own, such as the beginner sale,
// share the plain "Suggest".
std::string_view PopupSpecialOffer::TrackerString() const {
    switch (m_offerType) {
        case IDs::Offer::OFFER_BEGINNER: return "Suggest Starter";
        case IDs::Offer::OFFER_NO_ADS: return "Suggest Remove Ads";
        default: return "Suggest";
    }
}

const Game::ShopItemConfig* PopupSpecialOffer::ShopItemConfig() const {
    const auto row = ABTestManager::Instance().SpecialOffersConfig().Value()->GetOffer(m_offerType);
    if (!row || row->ShopItemIds().empty()) return nullptr;
    return DataConfigCollection::Instance().GetShopItem(row->ShopItemIds().front());
}

void PopupSpecialOffer::Init() {
    AnimatedPanelController::Init();
    // A virtual call, so a starter pack fills both of its rows from this same Init.
    LoadOfferContents();
    if (m_btnBuy) m_btnBuy->onClick.Add(this, &PopupSpecialOffer::BtnBuy_Pressed);
}

void PopupSpecialOffer::LoadOfferContents() {
    m_shopItemConfig = ShopItemConfig();
    Pool::Free(m_rewardViewInfs);
    if (m_shopItemConfig == nullptr) return;
    m_txtPrice->SetText(PackPriceText(*m_shopItemConfig));
    // The row is the parent of the first cell. With an empty pool this stays null, and the row's
    // visibility is left alone at the end.
    Engine::Node* cells = m_rewardViewInfs.empty() ? nullptr : m_rewardViewInfs.front()->GetNode().Parent();
    for (const RewardConfig& reward : m_shopItemConfig->GetRewards()) {
        if (reward.type == IDs::RwType::r_NoAds) continue;
        if (IsCoins(reward)) {
            m_txtCoinValue->SetText(Engine::ToText(reward.value));
            continue;
        }
        RewardViewInf& cell = Pool::Obtain(m_rewardViewInfs, cells);
        cell.Init(reward);
        cell.GetNode().SetActive(true);
    }
    // A pack of coins alone leaves no empty row.
    if (cells != nullptr) cells->SetActive(std::ranges::any_of(m_rewardViewInfs, &IsShown));
}

void PopupStarterPackOffer::Init() {
    PopupSpecialOffer::Init();
}

// Does not call the base version, so it must set m_shopItemConfig and the price itself. Both pools
// are freed before the null check, so a missing pack leaves no old cells in use in either row.
void PopupStarterPackOffer::LoadOfferContents() {
    m_shopItemConfig = ShopItemConfig();
    Pool::Free(m_rewardViewInfs);
    Pool::Free(_bottomRewardViews);
    if (m_shopItemConfig == nullptr) return;
    m_txtPrice->SetText(PackPriceText(*m_shopItemConfig));
    constexpr int kTopRow = 4;
    int shown = 0;
    for (const RewardConfig& reward : m_shopItemConfig->GetRewards()) {
        if (reward.type == IDs::RwType::r_NoAds) continue;
        if (IsCoins(reward)) {
            m_txtCoinValue->SetText(Engine::ToText(reward.value));
            continue;
        }
        // Only rewards that need a cell are counted, so coins and ad removal use up no place in
        // the top row. With six such rewards, the counts 0 to 3 go on top, and 4 and 5 go below.
        auto& pool = shown++ < kTopRow ? m_rewardViewInfs : _bottomRewardViews;
        // Each pool needs a first cell of its own, whose parent is the row that new cells join.
        RewardViewInf& cell = Pool::Obtain(pool, pool.front()->GetNode().Parent());
        cell.Init(reward);
        cell.GetNode().SetActive(true);
    }
}

void PopupSpecialOffer::OnEnable() {
    // BtnBack_Pressed subtracts this from the same unscaled clock to log how long the popup was
    // open, so both must read the same clock.
    _startTime = Engine::Time::Unscaled();
    Tracker::LogEvent(Iap{.action_type = Iap::ACTION_TYPE::_start,
                          .action_name = Iap::ACTION_NAME::_show,
                          .placement = Iap::PLACEMENT::_home,
                          .view_from = "home"});
    if (m_txtDuration) StartRoutine(CountDown());
}

void PopupSpecialOffer::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    PlayerData& player = DataManager::Local().PlayerData();
    // Raised before the event below reads it, so the logged number includes this showing.
    player.AddShowOfferCount(m_offerType);
    Tracker::LogEventScreenTracking(
        {.screen_name = Engine::Format("{0} {1}", TrackerString(), player.showOfferCounts[m_offerType])});
}

void PopupSpecialOffer::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    Tracker::LogEvent(Iap{.action_type = Iap::ACTION_TYPE::_end,
                          .action_name = Iap::ACTION_NAME::_end,
                          .duration = Engine::Time::Unscaled() - _startTime,
                          .placement = Iap::PLACEMENT::_home});
}

Engine::Task<> PopupSpecialOffer::CountDown() {
    // Hidden until there is an end to count to: ad removal sold from a level's banner has none.
    Engine::Node& timer = *m_txtDuration->GetNode().Parent();
    timer.SetActive(false);
    // The record may not exist yet when the popup opens, so it is looked for each frame until
    // about five seconds of frame time have passed. If none turns up, the timer stays hidden and
    // the popup stays open.
    for (double waited = 0; OfferData() == nullptr && waited < kOfferLookUpSeconds; waited += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
    }
    if (OfferData() == nullptr) co_return;
    float remaining = OfferData()->GetEndCountdown();
    timer.SetActive(remaining > 0);
    // An offer without an end leaves here with its popup open; the check inside the loop closes
    // only a popup whose countdown had time left when it began.
    if (remaining <= 0) co_return;
    while (true) {
        if (remaining <= 0) {
            CloseWhenUncovered(*this);
            co_return;
        }
        m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(remaining, 2));
        co_await Engine::DelayUnscaled(remaining > kHour ? kLongWait : kShortWait);
        // The store replaces its records when the saved data is loaded again.
        const Game::OfferData* offer = OfferData();
        remaining = offer != nullptr ? offer->GetEndCountdown() : 0;
    }
}

void PopupSpecialOffer::BtnBuy_Pressed() {
    if (m_shopItemConfig == nullptr) return;
    Tracker::LogEvent(Iap{.action_type = Iap::ACTION_TYPE::_action,
                          .action_name = Iap::ACTION_NAME::_click_button_iap,
                          .placement = Iap::PLACEMENT::_home});
    // The store may answer after this popup is gone: the goods are granted and shown all the same.
    const Engine::Ref<PopupSpecialOffer> self(this);
    Purchases::Buy(m_shopItemConfig->PackId(), {.shopItemId = m_shopItemConfig->id, .offer = m_offerType},
                   [self](const Purchases::Rewards& rewards) {
                       if (self) CloseWhenUncovered(*self);
                       // Once the popup is gone there is no node to pass on, so null goes in its
                       // place.
                       GrantedRewards::Show(rewards, self ? &self->GetNode() : nullptr);
                   });
}

}  // namespace Game
