/*
 * Draws and switches one power-up toggle without storing the pick itself: the pick lives in the
 * transitioned data, the owned count and unlimited time in the local data. Refresh redraws the
 * parts from these, so code that changes the pick has to call it afterwards. It also runs on a
 * PowerUpChangedEvent for this type and when the countdown ends. CountDown loops from OnStart
 * until OnDestroy and ticks its own copy of the remaining seconds, which Refresh sets again.
 */
#include "game/home/start/power_up_button.h"

#include <string>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/panel_root.h"
#include "framework/ui/panel_template.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/panel_home.h"
#include "game/hud/main_screen.h"
#include "game/hud/purchase/power_up_panel.h"

namespace Game {
namespace {

// Any type other than p_Hammer gets the wand's grant, so a further power-up would need its own
// case here.
IDs::InfDuration GrantOf(IDs::PowerUp powerUp) {
    return powerUp == IDs::PowerUp::p_Hammer ? IDs::InfDuration::inf_Hammer : IDs::InfDuration::inf_Wand;
}

int UnlockLevelOf(IDs::PowerUp powerUp) {
    return ABTestManager::Instance().BalancingConfig().Value()->GetPowerUpUnlockLevel(powerUp);
}

}  // namespace

bool PowerUpButton::IsSelected() const {
    return DataManager::Transitioned().IsPowerUpActive(m_powerUp);
}

void PowerUpButton::SetIsSelected(bool selected) {
    DataManager::Transitioned().SetPowerUpActive(m_powerUp, selected);
}

int64_t PowerUpButton::InfiniteDuration() const {
    return DataManager::Local().PlayerData().GetInfDuration(GrantOf(m_powerUp));
}

void PowerUpButton::OnStart() {
    m_btnSelect->onClick.Add(this, &PowerUpButton::BtnSelect_Pressed);
    // CountDown never returns by itself; cancelling this token in OnDestroy is what ends it.
    StartFlow(CountDown(), _tokenSource.Token());
}

void PowerUpButton::OnDestroy() {
    _tokenSource.Cancel();
}

// One bought through the purchase panel that this button opened shows at once, not at the next showing.
void PowerUpButton::OnEnable() {
    Quendel::EventDispatcher::AddListener<PowerUpChangedEvent>(this, [this](const PowerUpChangedEvent& event) {
        if (event.type == m_powerUp) Refresh();
    });
}

void PowerUpButton::OnDisable() {
    Quendel::EventDispatcher::RemoveListener<PowerUpChangedEvent>(this);
}

void PowerUpButton::BeforeShowing() {
    // Drops a pick left from an earlier showing unless unlimited use runs. It comes before
    // Refresh, which draws from the stored pick.
    SetIsSelected(InfiniteDuration() > 0);
    Refresh();
}

void PowerUpButton::Refresh() {
    const int unlock = UnlockLevelOf(m_powerUp);
    const int quantity = DataManager::Local().GetPowerUps(m_powerUp);
    if (m_txtQuantity) m_txtQuantity->SetText(std::to_string(quantity));
    const bool unlocked = DataManager::Local().RealCurrentLevel() >= unlock;
    // Must come before `selected` is read, or auto play's pick would be stored but drawn as
    // unpicked.
    if (unlocked && DataManager::Transitioned().IsAutoPlayActive) SetIsSelected(true);
    const bool selected = IsSelected();
    // The badge is the label's parent, so hiding it takes the number and its background together.
    Engine::Node* quantityBadge = m_txtQuantity ? m_txtQuantity->GetNode().Parent() : nullptr;
    const auto show = [](const Engine::Ref<Engine::Node>& node, bool on) {
        if (node) node->SetActive(on);
    };

    m_btnSelect->SetInteractable(unlocked);
    show(m_lockGroup, !unlocked);
    if (m_effect) m_effect->SetGrey(!unlocked);
    if (!unlocked) {
        if (m_lockTxt) m_lockTxt->SetText(Engine::Format("Lv. {0}", unlock));
        show(m_addTick, false);
        show(m_selectedTick, false);
        show(m_infinityGroup, false);
        if (quantityBadge != nullptr) quantityBadge->SetActive(false);
        return;
    }
    const int64_t infinite = InfiniteDuration();
    // Starts the count again from the stored time, so drift from the one-second waits lasts only
    // until the next Refresh.
    _infDurationCountdown = infinite;
    // Unlimited time outranks the other states: at 120 the infinity tag shows, without plus, badge
    // or tick. At 0 with two owned, an unpicked button shows the badge and a picked one the tick;
    // with none owned, the plus shows.
    show(m_infinityGroup, infinite >= 1);
    show(m_addTick, quantity < 1 && infinite < 1);
    if (m_imgButton) m_imgButton->SetSprite(infinite >= 1 || selected ? m_sptSelected : m_sptUnselected);
    if (quantityBadge != nullptr) quantityBadge->SetActive(infinite < 1 && quantity >= 1 && !selected);
    show(m_selectedTick, selected && infinite < 1);
}

void PowerUpButton::BtnSelect_Pressed() {
    if (InfiniteDuration() >= 1) return;
    if (IsSelected()) {
        SetIsSelected(false);
        Refresh();
        return;
    }
    if (DataManager::Local().GetPowerUps(m_powerUp) > 0) {
        SetIsSelected(true);
        Refresh();
        return;
    }
    Quendel::PanelTemplate<PowerUpPanel> panel(PowerUpPanel::Variant(m_powerUp));
    // Inside a level there is no home screen; the level's own root sells it there.
    if (!Quendel::PanelRoot::PushOuterPanel<PanelHome>(panel.Get())) {
        Quendel::PanelRoot::PushOuterPanel<MainScreen>(panel.Get());
    }
}

Engine::Task<> PowerUpButton::CountDown() {
    while (true) {
        // A count of 2 is shown as 2, 1 and 0 on three passes; the third takes it to -1 and
        // refreshes. A locked button's Refresh returns before it sets the count, which then stays
        // at -1 and is skipped here.
        if (_infDurationCountdown >= 0) {
            if (m_txtInfinityDuration) {
                m_txtInfinityDuration->SetText(Quendel::TimeHelper::FormatHhMmSs(double(_infDurationCountdown), 3));
            }
            _infDurationCountdown -= 1;
            if (_infDurationCountdown < 0) {
                // Unlimited use picked it. Once that has run out, a level must not use one that is not owned.
                const bool owned = DataManager::Local().GetPowerUps(m_powerUp) > 0;
                // The stored duration is read again because it may have been extended since the
                // count was copied; then the pick stays and Refresh starts the new count.
                if (IsSelected() && InfiniteDuration() < 1 && !owned) SetIsSelected(false);
                Refresh();
            }
        }
        co_await Engine::DelayUnscaled(1);
    }
}

}  // namespace Game
