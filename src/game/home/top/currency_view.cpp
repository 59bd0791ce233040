/*
 * Keeps one currency's counter, whose shown number may lag behind the saved one. A fall is written
 * as soon as its CurrencyChangedEvent arrives. A rise in lives starts a fly-in instead, and a rise
 * in coins changes nothing here: it waits for a call of AddValue, SetValue or RefreshNow.
 */
#include "game/home/top/currency_view.h"

#include <algorithm>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/common/counter_punch.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/tracking/tracker.h"

namespace Game {

void CurrencyView::OnStart() {
    Quendel::EventDispatcher::AddListener(this, &CurrencyView::OnCurrencyChanged);
    // With 500 coins saved and 80 of them from the last level, the counter starts at 420; with 50
    // saved and 80 earned it starts at 0.
    const PlayerData& player = DataManager::Local().PlayerData();
    if (m_currency == IDs::Currency::c_Live) {
        m_curValue = player.live;
    } else if (m_currency == IDs::Currency::c_Coin) {
        // The start-up's fly-in adds the last level's coins. Some may have been spent since, so the counter never
        // starts below zero.
        m_curValue = std::max(player.CurrentCoins - DataManager::Transitioned().CoinsEarnedInLastPlaySession, 0);
    }
    if (m_txtValue) m_txtValue->SetText(std::to_string(m_curValue));
    if (m_btnSelect) m_btnSelect->onClick.Add(this, &CurrencyView::OnButtonSelectClick);
}

void CurrencyView::OnDestroy() {
    // Undoes the registration in OnStart, so that no later event is sent to a destroyed view.
    Quendel::EventDispatcher::RemoveListener(this, &CurrencyView::OnCurrencyChanged);
}

void CurrencyView::SetValue(int pValue) {
    // Compared before the old value is overwritten; only a rise punches the counter.
    if (pValue > m_curValue) Punch();
    m_curValue = pValue;
    if (m_txtValue) m_txtValue->SetText(std::to_string(m_curValue));
}

// Adds to the number shown, not to the saved amount, so a reward can land in parts: 420 plus four
// times 20 reaches 500.
void CurrencyView::AddValue(int pValue) {
    if (pValue > 0) Punch();
    m_curValue += pValue;
    if (m_txtValue) m_txtValue->SetText(std::to_string(m_curValue));
}

// Jumps to the saved amount. An AddValue that comes later for coins already saved would count them
// twice on the display.
void CurrencyView::RefreshNow() {
    const PlayerData& player = DataManager::Local().PlayerData();
    if (m_currency == IDs::Currency::c_Live) SetValue(player.live);
    if (m_currency == IDs::Currency::c_Coin) SetValue(player.CurrentCoins);
}

void CurrencyView::Punch() {
    if (m_txtValue) PunchCounter(m_txtValue->GetNode());
}

void CurrencyView::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    if (event.currency != m_currency) return;
    // A fall sets the absolute new amount, which also ends any lag of the counter; equal values do
    // nothing.
    if (event.curValue < event.preValue) {
        SetValue(event.curValue);
    } else if (event.curValue > event.preValue && m_currency == IDs::Currency::c_Live) {
        if (const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance()) {
            root->tweenFXManager->TweenCurrency(IDs::Currency::c_Live);
        }
    }
}

void CurrencyView::OnButtonSelectClick() {
    if (m_currency == IDs::Currency::c_Live) {
        if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPanelBuyLive();
    } else if (m_currency == IDs::Currency::c_Coin) {
        if (const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance()) root->SetPage(SnapScrollPage::Tab::Shop, true);
    }
    using Click = Feature_UI_TRACK;
    // Logged after either branch, even when the home root was absent and nothing opened.
    Tracker::LogEvent(Click{.action_type = Click::ACTION_TYPE::_action,
                            .action_name = Click::ACTION_NAME::_click,
                            .placement = "_home",
                            .button_name = Engine::EnumName(m_currency)});
}

}  // namespace Game
