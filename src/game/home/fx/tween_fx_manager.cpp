/*
 * Sends reward icons flying to the counter, button or chest they belong to. For the currencies,
 * the boosters and the unlimited lives it keeps a shown value and a pending one, where a pending
 * zero means that nothing is on its way. Their gains are read from the saved player data, so a
 * grant must be saved before its flight is asked for. Counter landings move the shown value on and
 * pass the target to ReachTarget, which punches it and fires a burst. RunQueue plays the queued
 * flights from the front of one list, while collection flights and cloned widgets run beside it.
 */
#include "game/home/fx/tween_fx_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/audio/audio_controller.h"
#include "game/config/assets_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/chests/popup_tween_reward.h"
#include "game/home/fx/tween_item_float_up.h"
#include "game/home/fx/tween_item_on_way_points.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/chest_button.h"
#include "game/home/main/level_chest_button.h"
#include "game/home/main/page_main.h"
#include "game/home/main/piggy_button.h"
#include "game/home/main/star_chest_button.h"
#include "game/home/top/currency_view.h"
#include "game/home/top/live_view.h"
#include "game/liveops/rewards/reward_model.h"

namespace Game {
namespace {

constexpr int kMostIcons = 10;
constexpr float kQueueSpacing = 0.2f;
constexpr float kPunchBurstSeconds = 0.5f;
constexpr float kFloatUpBurstSeconds = 1;

constexpr IDs::Currency kCurrencies[] = {IDs::Currency::c_Coin, IDs::Currency::c_Live, IDs::Currency::c_Booster};

// A gain in at most ten icons; the last also carries what the shares leave over.
struct Split {
    // A gain of 23 makes 10 icons with a share of 2 and a remainder of 3: nine carry 2 and the
    // last carries 5. A gain of 4 makes 4 icons of 1. The lower bound of 1 keeps the divisions
    // defined for a gain of zero.
    explicit Split(int gain) : count(std::clamp(gain, 1, kMostIcons)), share(gain / count), remainder(gain % count) {}

    int For(int index) const { return index == count - 1 ? share + remainder : share; }

    // Members are initialised in the order they are declared, and the other two divide by the
    // count, so it must stay first.
    int count;
    int share;
    int remainder;
};

Engine::Vec3 SizeOf(const Engine::Node* node) {
    // A null node gives a zero size, so the result of a failed search can be passed straight in.
    if (node == nullptr) return Engine::Vec3(0);
    const Engine::Vec2 size = node->Size();
    return {size.x, size.y, 0};
}

PlayerData& Player() {
    return DataManager::Local().PlayerData();
}

// The first image at or under `node` that shows `sprite`.
const Engine::Image* FindImageOf(const Engine::Node& node, Engine::Sprite sprite) {
    if (const auto* image = node.Get<Engine::Image>(); image != nullptr && image->GetSprite() == sprite) return image;
    for (const auto* image : node.GetAllInChildren<Engine::Image>(Engine::Search::IncludeInactive)) {
        if (image->GetSprite() == sprite) return image;
    }
    return nullptr;
}

// An inactive node marks a free item, so the caller has to activate what it gets, or the next call
// hands out the same one. When all are busy the front item is copied, which makes it both the
// template and the first flyer. An empty pool gives null.
template <class T>
T* FirstInactive(std::vector<Engine::Ref<T>>& pool, Engine::Node& parent) {
    for (const auto& item : pool) {
        if (item && !item->GetNode().IsActive()) return item.Get();
    }
    if (pool.empty() || !pool.front()) return nullptr;
    T& copy = Engine::Instantiate(*pool.front(), &parent, Engine::Activation::Inactive);
    pool.push_back(copy);
    return &copy;
}

// A flight that has not landed well after it should have, because something in it failed, must not hold the menu.
double LandingDeadline(const TweenFXMoveItem& mover) {
    constexpr double kGrace = 3;
    // A flight of 2 seconds started at 10 on the scaled clock is given up at 15.
    return Engine::Time::Scaled() + mover.GetDuration() + kGrace;
}

}  // namespace

void TweenFXManager::OnStart() {
    PlayerData& player = Player();
    // All the shown values start at what is saved, so only gains made after this point fly in.
    m_currentInfLiveTime = _savedInfLiveTime = player.GetInfDuration(IDs::InfDuration::inf_Live);
    for (const IDs::Currency currency : kCurrencies) {
        m_currentCurrencies[currency] = player.GetCurrency(currency);
        m_processingCurrencies[currency] = 0;
    }
    for (const IDs::Booster booster : Engine::EnumValues<IDs::Booster>()) {
        m_currentBoosters[booster] = player.GetBooster(booster);
        m_processingBoosters[booster] = 0;
    }
    m_tweenFXsPools.container = GetNode();
    Quendel::EventDispatcher::AddListener(this, &TweenFXManager::OnCurrencyChanged);
}

// The unlimited lives run down on their counter by themselves, and so do the values kept for it, so that a grant made
// minutes later flies in as the time it gives.
void TweenFXManager::OnUpdate() {
    const int64_t saved = Player().GetInfDuration(IDs::InfDuration::inf_Live);
    // A fall from 600 to 590 gives 10, which is then taken off the shown value. A grant from 600
    // to 2400 gives -1800 and returns below, so the shown value stays at 600 and
    // TweenFullLiveDuration finds the 1800 to fly in.
    const int64_t ranDown = std::exchange(_savedInfLiveTime, saved) - saved;
    if (ranDown <= 0) return;
    m_currentInfLiveTime = std::max<int64_t>(m_currentInfLiveTime - ranDown, 0);
    if (m_processingInfLiveTime > 0) m_processingInfLiveTime = std::max<int64_t>(m_processingInfLiveTime - ranDown, 0);
}

int TweenFXManager::ShownCurrency(IDs::Currency currency) const {
    const auto found = m_currentCurrencies.find(currency);
    return found != m_currentCurrencies.end() ? found->second : 0;
}

int TweenFXManager::PendingCurrency(IDs::Currency currency) const {
    const auto found = m_processingCurrencies.find(currency);
    return found != m_processingCurrencies.end() ? found->second : 0;
}

bool TweenFXManager::Processing() const {
    // The list is already empty while the last flights are still in the air. The running flag
    // covers that stretch, and the counter covers the flights that never enter the list.
    return !m_tweenItemCollectEntities.empty() || m_runningQueue || m_countSecondaryTweenItemCollect > 0 ||
           (m_popupTweenReward && m_popupTweenReward->GetNode().IsActive());
}

// Targets.

CurrencyView* TweenFXManager::GetCurrencyView(IDs::Currency currency) {
    const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance();
    if (!root) return nullptr;
    if (currency == IDs::Currency::c_Coin) return root->coinView.Get();
    if (currency == IDs::Currency::c_Live) return root->liveView.Get();
    // Boosters have a saved record but no counter on the screen, so there is no view to give for
    // them.
    return nullptr;
}

int TweenFXManager::GetCurrencyValue(IDs::Currency currency) {
    if (currency == IDs::Currency::c_Coin) return Player().CurrentCoins;
    if (currency == IDs::Currency::c_Live) return Player().live;
    // -1 marks a currency without a balance here. Callers test for a negative value and drop the
    // flight.
    return -1;
}

namespace {
PageMain* MainPage() {
    const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance();
    return root ? root->PageMain() : nullptr;
}
}  // namespace

// Null while the home root or its main page is not there. The callers treat that as nothing to fly
// to, as they do for the other buttons found this way.
LevelChestButton* TweenFXManager::GetLevelChestButton() {
    PageMain* page = MainPage();
    return page != nullptr ? page->BtnLevelChest() : nullptr;
}

StarChestButton* TweenFXManager::GetStarChestButton() {
    PageMain* page = MainPage();
    return page != nullptr ? page->BtnStarChest() : nullptr;
}

PiggyButton* TweenFXManager::GetPiggyButton() {
    PageMain* page = MainPage();
    return page != nullptr ? page->BtnPiggy() : nullptr;
}

CollectionItemProgressBar* TweenFXManager::GetCollectionProgressBar() {
    PageMain* page = MainPage();
    return page != nullptr ? page->CollectionItemBar() : nullptr;
}

Engine::Node* TweenFXManager::GetPlayButton() {
    PageMain* page = MainPage();
    return page != nullptr && page->BtnPlay() != nullptr ? &page->BtnPlay()->GetNode() : nullptr;
}

Engine::Node* TweenFXManager::GetMainPageToggle() {
    const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance();
    if (!root) return nullptr;
    for (const auto& tab : root->tabContents) {
        // The tab's toggle stands in for the play button when that button is not on show, so a
        // booster still has somewhere to land.
        if (tab.content && tab.content->page == SnapScrollPage::Tab::Main) return &tab.toggle->GetNode();
    }
    return nullptr;
}

Engine::Node* TweenFXManager::TweenRewardTarget(const RewardConfig& reward) {
    if (reward.type == IDs::RwType::r_Currency) {
        CurrencyView* view = GetCurrencyView(IDs::Currency(reward.id));
        return view != nullptr ? &view->ImgIcon().GetNode() : nullptr;
    }
    if (reward.type == IDs::RwType::r_InfDuration && reward.id == int(IDs::InfDuration::inf_Live)) {
        CurrencyView* view = GetCurrencyView(IDs::Currency::c_Live);
        return view != nullptr ? &view->ImgIcon().GetNode() : nullptr;
    }
    // Boosters and every other reward without a counter of their own go to the play button.
    return GetPlayButton();
}

Engine::Node& TweenFXManager::StartOf(Engine::Node* from) const {
    return from != nullptr ? *from : *m_defaultStartPoint;
}

// Counter flights.

void TweenFXManager::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    // Gains are left alone here. The distance between the shown value and the balance is what
    // TweenCurrency turns into a flight, and closing it now would leave nothing to fly.
    if (event.curValue >= event.preValue) return;
    // Spent: the counter shows the new balance at once, and nothing is on its way to it any more.
    const int saved = GetCurrencyValue(event.currency);
    if (saved < 0) return;
    m_currentCurrencies[event.currency] = saved;
    // The number of flights stays as it is: icons already in the air still land, and the last one
    // of each flight counts itself out.
    m_processingCurrencies[event.currency] = 0;
}

// Brings the coin and life counters to the saved values when nothing is flying to them. A counter
// with a flight on its way is passed over, since showing the full balance early would make the
// landing icons add nothing.
void TweenFXManager::SettleCounters() {
    for (const IDs::Currency currency : {IDs::Currency::c_Coin, IDs::Currency::c_Live}) {
        if (_currencyFlights[currency] > 0) continue;
        const int saved = GetCurrencyValue(currency);
        m_currentCurrencies[currency] = saved;
        m_processingCurrencies[currency] = 0;
        if (CurrencyView* view = GetCurrencyView(currency)) view->SetValue(saved);
    }
    // The cast of a null view is null as well, so a missing home root skips this part.
    if (auto* lives = dynamic_cast<LiveView*>(GetCurrencyView(IDs::Currency::c_Live))) {
        const int infinite = Player().GetInfDuration(IDs::InfDuration::inf_Live);
        // A pending value that the counter already shows is no flight on its way.
        const bool flying = m_processingInfLiveTime != 0 && m_processingInfLiveTime != m_currentInfLiveTime;
        if (infinite != m_currentInfLiveTime && !flying) {
            m_currentInfLiveTime = infinite;
            m_processingInfLiveTime = 0;
            lives->SetInfDuration(infinite);
        }
    }
}

// Queues the icons for one gain, and the landing callback raises the counter share by share. From
// 100 with a gain of 23, nine icons bring it to 118 and the last to 123. If 10 are spent before
// the first lands, the counter drops to 113 and stays there, because every step is capped by the
// balance. Gives null when the view or the mover is missing or there is no gain.
TweenItemCollectEntityPtr TweenFXManager::FlyCurrency(IDs::Currency currency, Engine::Node* from, int gain) {
    CurrencyView* view = GetCurrencyView(currency);
    TweenFXMoveItem* mover = (currency == IDs::Currency::c_Coin ? m_coinTweenFX : m_anyTweenFX).Get();
    if (view == nullptr || mover == nullptr || gain <= 0) return nullptr;
    const Split split(gain);
    Engine::Node& icon = view->ImgIcon().GetNode();
    TweenFXMoveItem::Config config;
    config.moveFrom = StartOf(from);
    config.moveTo = icon;
    config.count = split.count;
    config.icon = AssetsCollection::Instance().GetCurrencyIcon(currency);
    config.displayValue = "x" + std::to_string(gain);
    config.sizeIcon = SizeOf(&icon);
    // Counted when it is queued and not when it takes off, so SettleCounters does not jump to the
    // balance while the flight still waits its turn.
    _currencyFlights[currency] += 1;
    const Engine::Ref<CurrencyView> target(view);
    config.onFinished = [this, currency, split, target](int index) {
        int& shown = m_currentCurrencies[currency];
        // What was spent while the icons flew has left the balance: the counter never climbs past it.
        shown = std::min(shown + split.For(index), std::max(GetCurrencyValue(currency), 0));
        if (index == split.count - 1) {
            m_processingCurrencies[currency] = 0;
            // With nothing else on its way, the counter ends on the balance, whatever happened meanwhile.
            if (--_currencyFlights[currency] <= 0) {
                _currencyFlights[currency] = 0;
                shown = std::max(GetCurrencyValue(currency), 0);
            }
        }
        // The view is held by a reference that is tested here, since it may be gone by the time an
        // icon lands. The kept values above move on either way.
        if (target) {
            target->SetValue(shown);
            ReachTarget(&target->ImgIcon().GetNode());
        }
    };
    return QueueItemCollect(*mover, std::move(config), {}, true);
}

TweenItemCollectEntityPtr TweenFXManager::TweenCurrency(IDs::Currency currency, Engine::Node* from) {
    const int saved = GetCurrencyValue(currency);
    if (saved < 0) return nullptr;
    int& pending = m_processingCurrencies[currency];
    if (saved == pending) return nullptr;
    int& shown = m_currentCurrencies[currency];
    // A new gain is measured from what is already on its way. With 100 shown and 120 saved, 20 fly
    // and 120 is pending; if the balance then reaches 150 before they land, the next call flies
    // only 30. A repeated call with no change has already returned above.
    const int base = pending != 0 ? pending : shown;
    pending = saved;
    // A balance below the base is a loss, which has no flight: the counter simply takes the lower
    // value.
    if (saved < base) {
        shown = saved;
        pending = 0;
        if (CurrencyView* view = GetCurrencyView(currency)) view->SetValue(saved);
        return nullptr;
    }
    if (saved == base) return nullptr;
    return FlyCurrency(currency, from, saved - base);
}

TweenItemCollectEntityPtr TweenFXManager::TweenCurrencyFromFakeValue(IDs::Currency currency, Engine::Node* from,
                                                                     int difference) {
    // Sets the counter back and lets it climb again, for a balance that may already be on show.
    // With 500 saved and a difference of 80 it drops to 420 and the icons bring it back to 500.
    const int saved = GetCurrencyValue(currency);
    if (saved < 0) return nullptr;
    // Some of what was earned may have been spent since; the counter cannot start below zero.
    difference = std::clamp(difference, 0, saved);
    m_currentCurrencies[currency] = saved - difference;
    // With the balance marked as pending, a following TweenCurrency finds nothing new and does not
    // fly the same gain twice.
    m_processingCurrencies[currency] = saved;
    if (CurrencyView* view = GetCurrencyView(currency)) view->SetValue(saved - difference);
    if (difference == 0) return nullptr;
    return FlyCurrency(currency, from, difference);
}

TweenItemCollectEntityPtr TweenFXManager::TweenFullLiveDuration(Engine::Node* from) {
    const int64_t saved = Player().GetInfDuration(IDs::InfDuration::inf_Live);
    if (saved == m_processingInfLiveTime) return nullptr;
    // Works as in TweenCurrency, but in seconds, and on values that OnUpdate lowers as the time
    // runs out.
    const int64_t base = m_processingInfLiveTime != 0 ? m_processingInfLiveTime : m_currentInfLiveTime;
    m_processingInfLiveTime = saved;
    auto* lives = dynamic_cast<LiveView*>(GetCurrencyView(IDs::Currency::c_Live));
    if (saved < base) {
        m_currentInfLiveTime = saved;
        m_processingInfLiveTime = 0;
        if (lives != nullptr) lives->SetInfDuration(int(saved));
        return nullptr;
    }
    if (saved == base || lives == nullptr || !m_anyTweenFX) return nullptr;
    Engine::Node& icon = lives->ImgIcon().GetNode();
    TweenFXMoveItem::Config config;
    config.moveFrom = StartOf(from);
    config.moveTo = icon;
    config.icon = AssetsCollection::Instance().GetInfDurationIcon(IDs::InfDuration::inf_Live);
    // Grants come in whole minutes, and the unlimited time runs down while the popup that granted it is still up: the
    // label reads the nearest minute, or an hour bought would fly in as 59m.
    const int64_t gainInMinutes = (saved - base + 30) / 60;
    config.displayValue = Quendel::TimeHelper::FormatDHMs(double(gainInMinutes * 60), 1);
    config.sizeIcon = SizeOf(&icon);
    const Engine::Ref<LiveView> target(lives);
    config.onFinished = [this, target](int) {
        // The duration is read again on landing, because it kept running down while the icon flew.
        m_currentInfLiveTime = Player().GetInfDuration(IDs::InfDuration::inf_Live);
        m_processingInfLiveTime = 0;
        if (!target) return;
        target->SetInfDuration(int(m_currentInfLiveTime));
        ReachTarget(&target->ImgIcon().GetNode());
    };
    return QueueItemCollect(*m_anyTweenFX, std::move(config), {}, true);
}

TweenItemCollectEntityPtr TweenFXManager::TweenBooster(IDs::Booster booster, Engine::Node* from) {
    const int saved = Player().GetBooster(booster);
    int& pending = m_processingBoosters[booster];
    if (saved == pending) return nullptr;
    int& shown = m_currentBoosters[booster];
    // Boosters have no counter to update, so these two values serve only to work out how many are
    // new since the last flight.
    const int base = pending >= 1 ? pending : shown;
    pending = saved;
    if (saved < base) {
        shown = saved;
        return nullptr;
    }
    if (saved == base || !m_anyTweenFX) return nullptr;
    Engine::Node* target = GetPlayButton();
    // A button on a page that is not active cannot be seen, so the flight goes to the main page's
    // tab instead.
    if (target == nullptr || !target->IsActiveInHierarchy()) target = GetMainPageToggle();
    if (target == nullptr) return nullptr;
    Engine::Node& start = StartOf(from);
    const Engine::Sprite icon = AssetsCollection::Instance().GetBoosterIcon(booster);
    // The flying icon takes the size of the picture it seems to leave from. When the start shows
    // no image with this sprite, the size is zero.
    const Engine::Image* shown_image = FindImageOf(start, icon);
    TweenFXMoveItem::Config config;
    config.moveFrom = start;
    config.moveTo = *target;
    config.icon = icon;
    config.displayValue = "x" + std::to_string(saved - base);
    config.sizeIcon = SizeOf(shown_image != nullptr ? &shown_image->GetNode() : nullptr);
    const Engine::Ref<Engine::Node> landing(target);
    config.onFinished = [this, booster, landing](int) {
        m_currentBoosters[booster] = Player().GetBooster(booster);
        m_processingBoosters[booster] = 0;
        ReachTarget(landing.Get());
    };
    return QueueItemCollect(*m_anyTweenFX, std::move(config), {}, true);
}

void TweenFXManager::TweenLevelChest() {
    if (!DataManager::Local().IsLevelChestsEventActive() || !DataManager::Transitioned().HasWonLastLevel) return;
    LevelChestButton* button = GetLevelChestButton();
    if (button == nullptr || !button->GetNode().IsActiveInHierarchy() || !m_levelChestPointTweenFX) return;
    const int completed = Player().CurrentLevel - 1;
    // The number of completed levels serves as a mark for the flight under way. A second call for
    // the same level finds it and returns, and the landing clears it.
    if (completed == m_processingLevelChestPoint) return;
    m_processingLevelChestPoint = completed;
    TweenFXMoveItem::Config config;
    config.moveFrom = button->m_fxPosition;
    config.moveTo = button->m_Icon->GetNode();
    config.displayValue = "x1";
    const Engine::Ref<LevelChestButton> target(button);
    config.onFinished = [this, target](int) {
        m_processingLevelChestPoint = 0;
        if (!target) return;
        target->AddValue(1);
        ReachTarget(&target->m_Icon->GetNode());
    };
    QueueItemCollect(*m_levelChestPointTweenFX, std::move(config), {}, true);
}

void TweenFXManager::TweenStarChest() {
    const int earned = DataManager::Transitioned().StarsEarnedInLastPlaySession;
    if (!DataManager::Local().IsStarChestsEventActive() || earned < 1) return;
    StarChestButton* button = GetStarChestButton();
    if (button == nullptr || !button->GetNode().IsActiveInHierarchy() || !m_starChestPointTweenFX) return;
    const int stars = Player().currentStars;
    // The star total is the mark here, so the same stars are not queued again while they fly.
    if (stars == m_processingStarChestPoint) return;
    m_processingStarChestPoint = stars;
    const Split split(earned);
    TweenFXMoveItem::Config config;
    config.moveFrom = button->m_fxPosition;
    config.moveTo = button->m_Icon->GetNode();
    config.count = split.count;
    config.displayValue = "x" + std::to_string(earned);
    const Engine::Ref<StarChestButton> target(button);
    config.onFinished = [this, target, split](int index) {
        // The mark is cleared before the button is tested, so it goes even if the button has been
        // destroyed meanwhile.
        if (index == split.count - 1) m_processingStarChestPoint = 0;
        if (!target) return;
        target->AddValue(split.For(index));
        ReachTarget(&target->m_Icon->GetNode());
    };
    QueueItemCollect(*m_starChestPointTweenFX, std::move(config), {}, true);
}

void TweenFXManager::TweenPiggy() {
    if (!DataManager::Local().IsPiggyAvailable()) return;
    PiggyButton* button = GetPiggyButton();
    if (button == nullptr || !m_piggyPointTweenFX) return;
    // The bank already holds what the last level earned, so the count starts lower and climbs
    // back. With 500 in the bank and 30 earned it starts at 470, and ten icons of 3 bring it to
    // 500. Earnings above the bank are cut to it, so the start is never negative.
    const int bank = DataManager::Local().RewardModel().Data().piggy.value;
    const int earned = std::clamp(DataManager::Transitioned().PiggyCoinsEarnedInLastLevel, 0, std::max(bank, 0));
    const int start = std::max(bank - earned, 0);
    m_currentPiggyPoint = start;
    if (start >= bank) return;
    const Split split(bank - start);
    TweenFXMoveItem::Config config;
    config.moveFrom = button->m_fxPosition;
    config.moveTo = button->m_Icon->GetNode();
    config.count = split.count;
    config.icon = AssetsCollection::Instance().GetCurrencyIcon(IDs::Currency::c_Coin);
    config.displayValue = "x" + std::to_string(bank - start);
    const Engine::Ref<PiggyButton> target(button);
    config.onFinished = [this, target, split](int index) {
        // This button is given a running total, unlike the chest buttons, which are given each
        // share to add.
        m_currentPiggyPoint += split.For(index);
        if (!target) return;
        target->SetValue(m_currentPiggyPoint);
        ReachTarget(&target->m_Icon->GetNode());
    };
    QueueItemCollect(*m_piggyPointTweenFX, std::move(config), {}, true);
}

void TweenFXManager::TweenRewards(const std::vector<RewardConfig>& rewards,
                                  const std::vector<Engine::Ref<Engine::Node>>& from) {
    // Makes RunQueue launch the rewards of one grant together, a short delay apart, instead of
    // holding each back until the one before is half-way.
    m_spawningRewards = true;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardConfig& reward = rewards[i];
        // The starts are used in turn: with three rewards and two nodes, the third leaves from the
        // first node again. An empty list gives null, which StartOf replaces with the default
        // start.
        Engine::Node* start = from.empty() ? nullptr : from[i % from.size()].Get();
        switch (reward.type) {
            // The reward's own amount is not passed on. The first coin reward in a list flies the
            // whole unshown gain, and a second one finds it pending and adds no flight.
            case IDs::RwType::r_Currency: TweenCurrency(IDs::Currency(reward.id), start); break;
            case IDs::RwType::r_Booster: TweenBooster(IDs::Booster(reward.id), start); break;
            case IDs::RwType::r_InfDuration:
                if (reward.id == int(IDs::InfDuration::inf_Live)) TweenFullLiveDuration(start);
                break;
            default: break;
        }
    }
}

// Chests.

void TweenFXManager::ClaimLevelChest() {
    if (LevelChestButton* button = GetLevelChestButton()) ClaimChest(*button);
}

void TweenFXManager::ClaimStarChest() {
    if (StarChestButton* button = GetStarChestButton()) ClaimChest(*button);
}

void TweenFXManager::ClaimChest(ChestButton& button) {
    if (!m_chestTweenFX || !button.m_Icon) return;
    // Shared by the two callbacks below: the landing fills it in, and the queue's end condition
    // reads it. It lives as long as either of them does.
    struct Claim {
        bool landed = false;
        Engine::Ref<Quendel::PanelController> popup;
    };
    auto claim = std::make_shared<Claim>();
    Engine::Image& icon = *button.m_Icon;
    TweenFXMoveItem::Config config;
    config.moveFrom = icon.GetNode();
    config.moveTo = m_defaultStartPoint;
    config.icon = icon.GetSprite();
    config.sizeIcon = SizeOf(&icon.GetNode());
    const Engine::Ref<ChestButton> target(&button);
    config.onFinished = [claim, target](int) {
        claim->landed = true;
        // If the button is gone the popup stays empty, and the end condition then holds as soon as
        // the icon has landed, so the queue goes on.
        if (target) claim->popup = target->Open();
    };
    // Every later flight waits until the player has closed the chest.
    QueueItemCollect(
        *m_chestTweenFX, std::move(config),
        [claim] { return claim->landed && !(claim->popup && claim->popup->Displayed()); }, true);
}

// Flights beside the queue.

TweenItemCollectEntityPtr TweenFXManager::TweenCollectionItem(Engine::Sprite icon, Engine::Node& to,
                                                              std::function<void()> onFinished,
                                                              std::function<bool()> endCondition) {
    if (!m_collectionItemCollect) return nullptr;
    TweenFXMoveItem::Config config;
    config.moveFrom = m_defaultStartPoint;
    config.moveTo = to;
    config.icon = icon;
    // Only a target that is itself an image lends its size. Any other node may be a container
    // whose rectangle says nothing about the icon.
    if (to.Get<Engine::Image>() != nullptr) config.sizeIcon = SizeOf(&to);
    const Engine::Ref<Engine::Node> target(&to);
    config.onFinished = [this, target, onFinished](int) {
        if (onFinished) onFinished();
        ReachTarget(target.Get());
    };
    return QueueItemCollect(*m_collectionItemCollect, std::move(config), std::move(endCondition), false);
}

TweenItemCollectEntityPtr TweenFXManager::TweenCollectionReward(Engine::Sprite icon, Engine::Node& to,
                                                                std::function<void()> onFinished,
                                                                std::string displayValue,
                                                                std::function<bool()> endCondition) {
    if (!m_collectionRewardCollect) return nullptr;
    TweenFXMoveItem::Config config;
    config.moveFrom = m_defaultStartPoint;
    config.moveTo = to;
    config.icon = icon;
    config.displayValue = std::move(displayValue);
    if (to.Get<Engine::Image>() != nullptr) config.sizeIcon = SizeOf(&to);
    const Engine::Ref<Engine::Node> target(&to);
    config.onFinished = [this, target, onFinished](int) {
        // The caller's callback runs before the counters are settled, so a balance that it changes
        // is shown as well.
        if (onFinished) onFinished();
        // The milestone's coins or lives were granted without a flight of their own: show them now.
        SettleCounters();
        ReachTarget(target.Get());
    };
    return QueueItemCollect(*m_collectionRewardCollect, std::move(config), std::move(endCondition), false);
}

void TweenFXManager::CloneAndTweenRewardOnWayPoint(Engine::Node& widget, Engine::Node& from, const RewardConfig& reward,
                                                   std::function<void()> onCompleted) {
    Engine::Node* target = nullptr;
    std::function<void()> arrive;
    const int amount = int(reward.value);
    switch (reward.type) {
        case IDs::RwType::r_Currency:
            if (CurrencyView* view = GetCurrencyView(IDs::Currency(reward.id))) {
                target = &view->ImgIcon().GetNode();
                const Engine::Ref<CurrencyView> counter(view);
                // The counter is raised by the reward's own amount and not set to the balance, so
                // several widgets landing one after another each add their part.
                arrive = [counter, amount] {
                    if (counter) counter->AddValue(amount);
                };
            }
            break;
        case IDs::RwType::r_Booster:
            target = GetPlayButton();
            // There is no booster counter to change, so the landing only moves the kept value on,
            // which stops TweenBooster from flying the same boosters again.
            arrive = [this, booster = IDs::Booster(reward.id), amount] {
                m_currentBoosters[booster] += amount;
                m_processingBoosters[booster] = 0;
            };
            break;
        case IDs::RwType::r_InfDuration:
            if (CurrencyView* view = GetCurrencyView(IDs::Currency::c_Live)) {
                target = &view->ImgIcon().GetNode();
                const Engine::Ref<CurrencyView> counter(view);
                arrive = [counter] {
                    if (counter) counter->SetInfDuration(Player().GetInfDuration(IDs::InfDuration::inf_Live));
                };
            }
            break;
        default: break;
    }
    // A reward with no place to land ends here, and onCompleted is not called for it.
    if (target == nullptr) return;
    // Keeps Processing true for a flight that the queue knows nothing about, until the landing
    // callback takes it off again.
    m_countSecondaryTweenItemCollect += 1;
    const Engine::Ref<Engine::Node> landing(target);
    CloneAndTweenItemOnWayPoint(widget, from, *target, [this, landing, arrive, onCompleted] {
        m_countSecondaryTweenItemCollect -= 1;
        if (arrive) arrive();
        if (onCompleted) onCompleted();
        ReachTarget(landing.Get());
    });
}

void TweenFXManager::CloneAndTweenItemOnWayPoint(Engine::Node& widget, Engine::Node& from, Engine::Node& to,
                                                 std::function<void()> onCompleted) {
    TweenItemOnWayPoints* flyer = FirstInactive(m_itemOnWayPoints, GetNode());
    if (flyer == nullptr) return;
    flyer->Init(widget, from, std::move(onCompleted));
    // The copy rises to the middle of the screen before it sets off.
    if (!flyer->wayPoints.empty() && !flyer->wayPoints[0].target) flyer->wayPoints[0].target = m_defaultStartPoint;
    // Flyers are reused, so the end point is set on every flight; otherwise a copy would go to the
    // target of the flight before.
    if (flyer->wayPoints.size() > 1) flyer->wayPoints[1].target = to;
    GetNode().SetAsLastSibling();
    // Activated last, when the widget and the way points are in place. This also takes the flyer
    // out of the free ones in the pool.
    flyer->GetNode().SetActive(true);
}

void TweenFXManager::CloneAndTweenItemFloatUp(Engine::Node& widget, Engine::Node& from,
                                              std::function<void()> onCompleted) {
    TweenItemFloatUp* flyer = FirstInactive(m_itemFloatUps, GetNode());
    if (flyer == nullptr) return;
    flyer->Init(widget, from, std::move(onCompleted));
    flyer->GetNode().SetActive(true);
    // The burst goes off where the widget starts to rise, as there is no target for it to reach.
    Burst(flyer->GetNode().Position(), kFloatUpBurstSeconds);
}

// Arrival.

void TweenFXManager::ReachTarget(Engine::Node* target, std::string soundId) {
    if (target == nullptr) return;
    if (!soundId.empty()) AudioController::Instance().PlaySoundEffect(std::move(soundId));
    Engine::Node& node = *target;
    const int32_t id = node.InstanceId();
    Engine::Animator* animator = node.Get<Engine::Animator>();
    if (animator != nullptr) {
        // A punch that restarts another keeps the state from before the first.
        _animatorsBeforePunch.try_emplace(id, animator->IsEnabled());
        // A running animator could write the scale itself and undo the punch, so it is off until
        // the punch completes.
        animator->SetEnabled(false);
    }
    const Engine::TweenId punch(id, "reach");
    // Several icons of one flight can land within a single punch of 0.4 seconds. The old punch is
    // stopped and the scale reset first, or the new one would start from a scale in mid-swing. The
    // id combines the node with a name, so other tweens on the node are left alone.
    Engine::Tweens::Kill(punch);
    node.SetLocalScale(1);
    Engine::Tweens::PunchScale(node, Engine::Vec3(0.1f), 0.4f, 10, 1)
        .SetEase(Engine::Ease::OutElastic)
        .Unscaled()
        .SetId(punch)
        .OnComplete([this, target, id] {
            if (auto* restored = target->Get<Engine::Animator>()) {
                const auto found = _animatorsBeforePunch.find(id);
                if (found != _animatorsBeforePunch.end()) restored->SetEnabled(found->second);
            }
            _animatorsBeforePunch.erase(id);
            // Targets are taken to rest at a scale of 1. One laid out at another scale would be
            // left at 1 after its first punch.
            target->SetLocalScale(1);
        });
    Burst(node.Position(), kPunchBurstSeconds);
}

void TweenFXManager::Burst(Engine::Vec3 where, float seconds) {
    // Each burst is the root of a copy, with its particles under it.
    Engine::Node* root = nullptr;
    for (const auto& burst : m_burstParticle) {
        // A burst is free when its root, the parent of the particles, is inactive. The timer at
        // the end of this method switches the root off and so gives it back.
        if (burst && burst->GetNode().Parent() != nullptr && !burst->GetNode().Parent()->IsActive()) {
            root = burst->GetNode().Parent();
            break;
        }
    }
    if (root == nullptr) {
        if (m_burstParticle.empty() || !m_burstParticle.front()) return;
        // The first burst is the template, and it is copied from its root so that the whole effect
        // comes along. The copy stays inactive until it has been placed.
        Engine::Node& copy =
            Engine::Instantiate(*m_burstParticle.front()->GetNode().Parent(), &GetNode(), Engine::Activation::Inactive);
        auto* particles = copy.GetInChildren<Engine::ParticleSystem>(Engine::Search::IncludeInactive);
        if (particles == nullptr) return;
        m_burstParticle.emplace_back(particles);
        root = &copy;
    }
    root->SetParent(&GetNode(), Engine::Keep::Local);
    // Set after the new parent, because the change of parent keeps the local values and so would
    // shift the burst in the world.
    root->SetPosition(where);
    root->SetActive(true);
    if (auto* particles = root->GetInChildren<Engine::ParticleSystem>()) particles->Play();
    const Engine::Ref<Engine::Node> held(root);
    CallLater(seconds, [held] {
        if (held) held->SetActive(false);
    });
}

// The queue.

TweenItemCollectEntityPtr TweenFXManager::QueueItemCollect(TweenFXMoveItem& moverTemplate,
                                                           TweenFXMoveItem::Config config,
                                                           std::function<bool()> endCondition, bool queued) {
    auto entity = std::make_shared<TweenItemCollectEntity>();
    entity->moverTemplate = moverTemplate;
    entity->config = std::move(config);
    entity->endCondition = std::move(endCondition);
    // An unqueued flight starts at once and leaves the list and the running flag untouched, so it
    // neither waits for the queue nor holds it up.
    if (!queued) {
        StartRoutine(RunUnqueued(entity));
        return entity;
    }
    m_tweenItemCollectEntities.push_back(entity);
    if (!m_runningQueue) {
        // Set before the routine starts, so further flights queued in the same frame join the list
        // instead of starting a second loop over it.
        m_runningQueue = true;
        StartRoutine(RunQueue());
    }
    return entity;
}

TweenFXMoveItem& TweenFXManager::SpawnItemCollect(TweenFXMoveItem& moverTemplate,
                                                  const TweenFXMoveItem::Config& config) {
    // The last sibling is drawn on top, so the icons pass over panels that were opened since the
    // last flight.
    GetNode().SetAsLastSibling();
    TweenFXMoveItem& mover = m_tweenFXsPools.Get(moverTemplate).Spawn();
    if (!mover.m_initParent) mover.m_initParent = GetNode();
    mover.Play(config);
    return mover;
}

Engine::Task<> TweenFXManager::RunQueue() {
    // The wait of one frame lets flights that are asked for together gather in the list before the
    // first pass begins.
    co_await Engine::NextFrame();
    while (true) {
        int index = 0;
        std::vector<Engine::Ref<TweenFXMoveItem>> pass;
        // Walked by index from the front, since flights can be queued while the pass waits.
        while (!m_tweenItemCollectEntities.empty()) {
            // The shared pointer is copied before the entry is erased, which keeps the entity
            // alive through the waits below.
            const TweenItemCollectEntityPtr entity = m_tweenItemCollectEntities.front();
            m_tweenItemCollectEntities.erase(m_tweenItemCollectEntities.begin());
            if (!entity->moverTemplate) continue;
            // The third flight of a pass is held back by 2 * 0.2 = 0.4 seconds. The index starts
            // again from zero with each pass.
            entity->config.additionalModeDelay = float(index) * kQueueSpacing;
            TweenFXMoveItem& mover = SpawnItemCollect(*entity->moverTemplate, entity->config);
            entity->instance = mover;
            pass.push_back(mover);
            index += 1;
            // Rewards of one grant skip both waits below, so they are all launched in the same
            // frame and only their delays set them apart.
            if (m_spawningRewards) continue;
            const Engine::Ref<TweenFXMoveItem> flying(&mover);
            const double deadline = LandingDeadline(mover);
            // A short flight, or one long frame, can go past its half-way mark unseen; a landed mover ends the wait
            // too, or the menu would never take input again.
            co_await Engine::When([flying, deadline] {
                if (!flying || !flying->GetNode().IsActive() || Engine::Time::Scaled() > deadline) return true;
                const auto state = flying->CurState();
                return state == TweenFXMoveItem::State::MoveOneHalf || state == TweenFXMoveItem::State::Hide;
            });
            // This wait has no deadline, unlike the one above: a chest may stay open for as long
            // as the player likes.
            if (entity->endCondition) co_await Engine::When(entity->endCondition);
        }
        // The launch waits only saw each flight half-way, so the pass is over when all its movers
        // are inactive or past their deadlines. A mover that is already gone ends its wait at
        // once, so its deadline of 0 does not matter.
        for (const auto& mover : pass) {
            const double deadline = mover ? LandingDeadline(*mover) : 0;
            co_await Engine::When([mover, deadline] {
                return !mover || !mover->GetNode().IsActive() || Engine::Time::Scaled() > deadline;
            });
        }
        // Flights queued while the last ones landed get another pass.
        if (m_tweenItemCollectEntities.empty()) break;
        co_await Engine::NextFrame();
    }
    // There is no wait between finding the list empty and clearing the flag, so no flight can be
    // queued in between and be left without a loop to play it.
    m_runningQueue = false;
    m_spawningRewards = false;
}

// The entity is passed by value, so the coroutine holds its own share of it across the waits, even
// if the caller drops the pointer it was given.
Engine::Task<> TweenFXManager::RunUnqueued(TweenItemCollectEntityPtr entity) {
    m_countSecondaryTweenItemCollect += 1;
    TweenFXMoveItem& mover = SpawnItemCollect(*entity->moverTemplate, entity->config);
    entity->instance = mover;
    const Engine::Ref<TweenFXMoveItem> flying(&mover);
    const double deadline = LandingDeadline(mover);
    // Here the wait lasts until the icon hides and not just to the half-way mark, since nothing is
    // queued behind it that could start sooner.
    co_await Engine::When([flying, deadline] {
        return !flying || !flying->GetNode().IsActive() || flying->CurState() == TweenFXMoveItem::State::Hide ||
               Engine::Time::Scaled() > deadline;
    });
    if (entity->endCondition) co_await Engine::When(entity->endCondition);
    // Lowered only after the end condition, so Processing stays true for as long as the caller's
    // condition does not hold.
    m_countSecondaryTweenItemCollect -= 1;
}

}  // namespace Game
