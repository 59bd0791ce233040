/*
 * Keeps a home button in step with its offer: shown while the store calls the offer available,
 * hidden otherwise, with the time left or the offer's name beneath. OnStart hooks up the press and
 * waits for the store's offers, and Init then settles whether the button shows. Later changes
 * arrive through the update event, through OnEnable and at the end of the countdown. A press opens
 * the popup through the home panel.
 */
#include "game/home/offers/special_offer_button.h"

#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/liveops/store/store_model.h"

namespace Game {

Game::StoreModel& SpecialOfferButton::StoreModel() const {
    return DataManager::Local().StoreModel();
}

Game::OfferData* SpecialOfferButton::OfferData() const {
    return StoreModel().GetOffer(m_offerId);
}

std::optional<Game::OfferConfig> SpecialOfferButton::OfferConfig() const {
    return ABTestManager::Instance().SpecialOffersConfig().Value()->GetOffer(m_offerId);
}

void SpecialOfferButton::OnCreate() {
    Quendel::EventDispatcher::AddListener(this, &SpecialOfferButton::OnSpecialOfferUpdatedEvent);
}

void SpecialOfferButton::OnDestroy() {
    Quendel::EventDispatcher::RemoveListener(this, &SpecialOfferButton::OnSpecialOfferUpdatedEvent);
    // The wait is registered only in OnStart, so a button destroyed before it started has nothing
    // to withdraw.
    if (_started) StoreModel().StopWaitForOffersInitialized(this, &SpecialOfferButton::Init);
}

void SpecialOfferButton::OnStart() {
    _started = true;
    if (!StoreModel().IsOfferAvailable(m_offerId)) {
        GetNode().SetActive(false);
        return;
    }
    m_btnOpen->onClick.Add(this, &SpecialOfferButton::Open);
    // On true the offers are ready and the countdown may start, provided the node is active in the
    // scene. On false the button hides, and Init decides later whether it comes back.
    if (StoreModel().WaitForOffersInitialized(this, &SpecialOfferButton::Init)) {
        if (GetNode().IsActiveInHierarchy()) StartRoutine(CountDown());
    } else {
        GetNode().SetActive(false);
    }
}

void SpecialOfferButton::Init() {
    const Game::OfferData* offer = OfferData();
    const bool available = offer != nullptr && StoreModel().IsOfferAvailable(offer);
    // Set first, so that a button that this shows starts its countdown.
    m_initialized = available;
    GetNode().SetActive(available);
}

void SpecialOfferButton::OnEnable() {
    const bool available = StoreModel().IsOfferAvailable(m_offerId);
    GetNode().SetActive(available);
    // Before Init has found the offer available, enabling the button starts no countdown from
    // here.
    if (available && m_initialized) StartRoutine(CountDown());
}

void SpecialOfferButton::OnSpecialOfferUpdatedEvent(const SpecialOfferUpdatedEvent& /*event*/) {
    ShowByAvailability();
}

void SpecialOfferButton::ShowByAvailability() {
    GetNode().SetActive(StoreModel().IsOfferAvailable(OfferData()));
}

Engine::Task<> SpecialOfferButton::CountDown() {
    for (double waited = 0; OfferData() == nullptr && waited < 5; waited += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
    }
    // No record within about five seconds of frame time means no countdown, and the tags stay as
    // they were.
    if (OfferData() == nullptr) co_return;
    float remaining = OfferData()->GetEndCountdown();
    // Each label stands on a tag of its own, which comes and goes with it.
    m_txtName->GetNode().Parent()->SetActive(remaining <= 0);
    m_txtTime->GetNode().Parent()->SetActive(remaining > 0);
    // An offer without an end skips the loop and keeps its name tag. Otherwise the last pass
    // writes the zero time and waits one more second before availability is checked.
    while (remaining > 0) {
        const Game::OfferData* offer = OfferData();
        remaining = offer != nullptr ? offer->GetEndCountdown() : 0;
        m_txtTime->SetText(Quendel::TimeHelper::FormatDHMs(remaining, 2));
        co_await Engine::DelayUnscaled(remaining > 3600 ? 10 : 1);
    }
    ShowByAvailability();
}

void SpecialOfferButton::Open() {
    // The home panel root loads the popup on first use.
    StartFlow(OpenAsync());
}

Engine::Task<> SpecialOfferButton::OpenAsync() {
    if (PanelHome* panels = HomeUIRoot::PanelHome()) {
        // The reference points at the button's own wrapper and not at a copy of it.
        co_await panels->ShowPopupSpecialOffer(
            Engine::Ref<Quendel::AssetBundleWrap<Quendel::PanelController>>(&m_popupSpecialOffer));
    }
}

}  // namespace Game
