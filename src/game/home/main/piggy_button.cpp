/*
 * Shows the saved coins of the piggy bank on a button and opens the bank's popup on a tap. OnStart
 * begins with the saved value less the coins of the last level, and SetValue moves the shown
 * number on from there. A PiggyBankChangedEvent or a later enable goes through Refresh instead,
 * which jumps straight to the saved value.
 */
#include "game/home/main/piggy_button.h"

#include <algorithm>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/config/constants.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/common/counter_punch.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"

namespace Game {
namespace {

int SavedValue() {
    return DataManager::Local().RewardModel().Data().piggy.value;
}

}  // namespace

int PiggyButton::UnlockLevel() const {
    return Constants::LEVEL_UNLOCK_PIGGY;
}

void PiggyButton::OnEnable() {
    // An enable that comes before OnStart does nothing, so the full saved value is not shown ahead
    // of the reduced one.
    if (_started) Refresh();
}

void PiggyButton::Refresh() {
    GetNode().SetActive(DataManager::Local().IsPiggyAvailable());
    m_curValue = SavedValue();
    ShowValue();
}

void PiggyButton::OnStart() {
    _started = true;
    // A bank that has been bought stays hidden, whatever the level.
    const bool unlocked = CheckUnlockStatus() && DataManager::Local().IsPiggyAvailable();
    GetNode().SetActive(unlocked);
    if (!unlocked) return;
    m_btnShowPopup->onClick.Add(this, [] {
        if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPopupPiggyBank();
    });
    // The fly-in of the last level's coins brings the number up to the saved one.
    m_curValue = std::clamp(SavedValue() - DataManager::Transitioned().PiggyCoinsEarnedInLastLevel, 0,
                            Constants::PIGGY_BANK_MAX);
    // With 50 saved and 20 earned the label starts at 30; with 20 saved and 30 earned the clamp
    // holds it at 0 instead of -10.
    ShowValue();
    Quendel::EventDispatcher::AddListener<PiggyBankChangedEvent>(this, [this](const auto&) { Refresh(); });
}

void PiggyButton::SetValue(int pValue) {
    // Only a rise punches the counter, so the comparison must come before m_curValue is
    // overwritten.
    if (pValue > m_curValue && m_txtValue) PunchCounter(m_txtValue->GetNode());
    m_curValue = pValue;
    ShowValue();
}

void PiggyButton::ShowValue() {
    if (!m_txtValue) return;
    // A value above the maximum also reads "FULL!", since SetValue stores what it is given without
    // a clamp.
    m_txtValue->SetText(m_curValue >= Constants::PIGGY_BANK_MAX ? std::string("FULL!") : std::to_string(m_curValue));
}

}  // namespace Game
