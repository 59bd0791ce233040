/*
 * Runs one booster's button from tap to trigger. Init wires the tap and the stock listener and
 * paints the first count; SetLocked chooses which face shows. A tap passes the shared level
 * guards, the lock and the booster's own check, in that order, and then either spends one from the
 * save or raises the buy request. Spending ends with BoosterTriggered: the effect on the board is
 * left to that event's listeners.
 */
#include "game/hud/boosters/booster_button.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/board/boxes/box.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/common/extensions/list_extensions.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/hud/level_reports.h"
#include "game/kit/toast_manager.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

// How many items the cart's tutorial wants on the tray line.
constexpr int kItemsToCartAway = 4;

// Refuses in silence while the board is busy, and with a toast once the full hole is active.
bool CheckCanUseTrayBooster() {
    if (!GameDirector::HasAllowLevelInteraction || GameDirector::IsAnimationInProgress()) return false;
    if (!GameDirector::CacheHoles().IsFullHoleActive()) return true;
    ToastManager::Show("Max number of trays reached!");
    return false;
}

// Items that no box wants find their own way to the tray line.
void FillTrayLine() {
    const BoxList boxes = GameDirector::BoxesContainer().ActiveBoxes();
    ItemList unwanted = GameDirector::EntitiesManager().FrontLayerItems();
    // Items are matched to boxes by ID, so whatever an active box would take stays on its shelf.
    std::erase_if(unwanted, [&](const auto& item) {
        return std::ranges::any_of(boxes, [&](const auto& box) { return box->ID() == item->ID(); });
    });

    // With one hole already occupied, three items are sent to make up the four.
    const int missing = kItemsToCartAway - GameDirector::CacheHoles().OccupiedHolesCount();
    for (const auto& item : ListExtensions::GetRandomElements(std::move(unwanted), missing)) {
        item->Shelf()->PrepareItemForDeparture(*item);
        item->CheckMove();
    }
}

}  // namespace

std::string BoosterButton::BoosterName() const {
    return BoosterFacts::BoosterName(_boosterType);
}

void BoosterButton::Init() {
    // Clearing first leaves this as the only tap handler, even if Init runs again.
    _useBoosterButton->onClick.Clear();
    _useBoosterButton->onClick.Add(this, &BoosterButton::OnClickBoosterButton);
    UpdateBoosterAmount();
    GameDirector::EventDispatcher()->CurrencyUpdated.Add(this, &BoosterButton::OnCurrencyUpdated);
}

void BoosterButton::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    _lockedGroup->SetActive(isLocked);
    _enabledGroup->SetActive(!isLocked);
    if (isLocked) {
        _lockText->SetText(Engine::Format("Lv.{0}", BoosterFacts::UnlockLevel(_boosterType)));
    } else {
        // The sparks play on each call with false, whether or not the button was locked before.
        _unlockVFX->Play();
    }
}

void BoosterButton::StartBoosterTutorial() {
    if (GameDirector::IsInAutoPlayMode() || BoosterFacts::HasDoneTutorial(_boosterType)) return;
    // The cart refuses to work on an empty tray line, so the line is filled before the tutorial
    // asks for the tap.
    if (_boosterType == IDs::Booster::b_ShoppingCart) FillTrayLine();
    TutorialManager::Instance().StartCanvasTutorial(_unlockTutorial);
}

void BoosterButton::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({"Tutorial " + BoosterName()});
}

void BoosterButton::OnTutorialFinish() {
    LocalDataManager& local = DataManager::Local();
    // Marked as done only at the end, so a tutorial cut short can start again.
    local.SetUpHasCompletedBoosterTutorial(_boosterType);
    Tracker::LogEventScreenTracking({Engine::Format("Ingame Level {0}-2", local.RealCurrentLevel())});
}

void BoosterButton::OnEnable() {
    Quendel::EventDispatcher::AddListener(this, &BoosterButton::OnRewardsClaimed);
}

void BoosterButton::OnDisable() {
    Quendel::EventDispatcher::RemoveListener(this, &BoosterButton::OnRewardsClaimed);
}

void BoosterButton::OnCurrencyUpdated(IDs::Currency type, int /*amount*/, bool /*isAdd*/) {
    // The event does not say which booster changed, so each button reads its own stock again
    // instead of using the amount.
    if (type == IDs::Currency::c_Booster) UpdateBoosterAmount();
}

void BoosterButton::UpdateBoosterAmount() {
    const int amount = DataManager::Local().GetBoosters(_boosterType);
    _amountPanelObject->SetActive(amount > 0);
    _plusIconObject->SetActive(amount < 1);
    if (amount > 0) _amountText->SetText(Engine::ToText(amount));
}

void BoosterButton::OnClickBoosterButton() {
    // An ended level takes none either: its board is settled, and a booster used then would be spent for nothing.
    if (!GameDirector::HasAllowLevelInteraction || GameDirector::IsGameEnded || GameDirector::IsBoosterBeingUsed)
        return;
    if (GameDirector::CacheHoles().IsFullHoleOccupied()) return;
    if (_isLocked) return ToastManager::Show(Engine::Format("Unlock Lv.{0}", BoosterFacts::UnlockLevel(_boosterType)));
    // This comes before the stock check, so nobody is asked to buy a booster that could not be
    // used now.
    if (!CheckCanUseBooster()) return;

    if (DataManager::Local().IsEnoughBoosters(_boosterType, 1)) {
        UseBooster();
    } else {
        OnBuyBoosterPanelRequest.Raise(_boosterType);
    }
}

bool BoosterButton::CheckCanUseBooster() const {
    if (_boosterType == IDs::Booster::b_Tray) return CheckCanUseTrayBooster();
    if (_boosterType == IDs::Booster::b_ShoppingCart) return BoosterFacts::CheckCanUseShoppingCart();
    return true;
}

void BoosterButton::UseBooster() {
    using Analysis = Feature_LEVEL_ANALYSIS;
    LevelReports::SendAnalysis({.action_type = Analysis::ACTION_TYPE::_action,
                                .action_name = Analysis::ACTION_NAME::_in_game_used_booster,
                                .booster_name = _boosterType});
    // The stock drops before the event goes out, so listeners already see the lowered count.
    DataManager::Local().DeductBoosters(_boosterType, 1, "game");
    GameDirector::EventDispatcher()->BoosterTriggered.Raise(_boosterType);
}

}  // namespace Game
