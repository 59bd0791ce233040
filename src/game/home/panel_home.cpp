/*
 * Runs the stack of popups over the home screen: it picks those that greet the player, lets the
 * back key close the top one, tells subscribers when the stack has emptied, and fades the dimmer.
 * The stack itself is the base root's, and this code asks it for the top panel and the count.
 * ShowOnHomeMenuStartPopups counts a return to the menu with each call, so it should run once per
 * return.
 */
#include "game/home/panel_home.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/session/new_day_started_event.h"
#include "game/data/data_manager.h"
// The root destroys the wraps of the win-streak race, which need the whole classes.
#include "game/home/win_streak/panel_win_streak_race.h"
#include "game/home/win_streak/popup_win_streak_race_ready.h"
#include "game/home/win_streak/popup_win_streak_race_start.h"
#include "game/kit/screen.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/liveops/store/store_model.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

constexpr float kDimmerFadeAlpha = 0.9f;

}  // namespace

PanelHome& PanelHome::Build(Engine::Node& root) {
    auto& panels = root.Add<PanelHome>();
    panels.Validate();
    Kit::Dimmer(panels);
    return panels;
}

void PanelHome::OnCreate() {
    PanelRoot::OnCreate();
    DataManager::Local().StoreModel().AutoActiveOffers();
}

void PanelHome::OnStart() {
    // Nothing on the home screen waits for a new day here; the buttons and popups follow it themselves.
    Quendel::EventDispatcher::AddListener<Quendel::NewDayStartedEvent>(this, [](const Quendel::NewDayStartedEvent&) {});
}

Engine::Ref<Quendel::PanelController> PanelHome::OnReceivedPanelRequest(const std::string& panelTypeFullName,
                                                                        const std::any& /*value*/) {
    LogError("The home screen opens no panel by request: " + panelTypeFullName);
    return nullptr;
}

void PanelHome::OnUpdate() {
    if (!MasterUIRoot::BackKeyWentDown()) return;
    // A tutorial's steps stand on the popup under them: closing it would leave them pointing at the home screen.
    if (TutorialManager::Instance().ActiveTutorialHandler() != nullptr) return;
    // One press closes one panel; with an empty stack it does nothing.
    if (Quendel::PanelController* top = TopPanel()) top->Back();
}

void PanelHome::OnAnyChildHide(Quendel::PanelController& panel) {
    PanelRoot::OnAnyChildHide(panel);
    // Subscribers wait for the last panel: with two stacked, hiding one leaves a count of 1 and
    // calls nobody.
    if (StackCount() > 0 || OnAllChildPanelsCleared.empty()) return;
    // A subscriber may subscribe again while it runs; that belongs to the next time.
    const auto subscribers = std::exchange(OnAllChildPanelsCleared, {});
    for (const auto& subscriber : subscribers) {
        if (subscriber) subscriber();
    }
}

// The dimmer jumps to an alpha of 0.9, holds it for a delay of 1 and then fades to 0 over a
// duration of 1.
void PanelHome::FadeInAndOutDimmerOverlay() {
    if (!m_dimmerOverlay) return;
    auto* image = m_dimmerOverlay->GetNode().Get<Engine::Image>();
    if (image == nullptr) return;
    Engine::Node& dimmer = image->GetNode();
    dimmer.SetActive(true);
    const Engine::Color color = image->GetColor();
    image->SetColor(color.WithAlpha(kDimmerFadeAlpha));
    const Engine::TweenId id(image, "fade");
    // A call during a running fade starts it over; two fades at once would both write the alpha.
    Engine::Tweens::Kill(id);
    Engine::Tweens::Float(*image, kDimmerFadeAlpha, 0, 1,
                          [image](float alpha) {
                              // Switched on at each step, so the fade stays visible even if the
                              // dimmer is turned off meanwhile.
                              image->GetNode().SetActive(true);
                              image->SetColor(image->GetColor().WithAlpha(alpha));
                          })
        .SetDelay(1)
        .SetId(id)
        .OnComplete([this, image] {
            // Panels that are still open need the dimmer, so it stays on for them; either way its
            // alpha is restored for the next use.
            image->GetNode().SetActive(StackCount() > 0);
            image->SetColor(image->GetColor().WithAlpha(kDimmerFadeAlpha));
        });
}

Engine::Task<> PanelHome::ShowOnHomeMenuStartPopups() {
    TransitionedData& run = DataManager::Transitioned();
    // Counted before the auto-play check, so returns during auto-play count towards the threshold
    // below.
    run.NumberOfTimesReturnedToMainMenu += 1;
    if (run.IsAutoPlayActive) co_return;
    if (run.ShowNewSessionPopups) {
        // Cleared at once, so that later returns follow the configured rule instead.
        run.ShowNewSessionPopups = false;
        ShowPopupSpecialOffers();
    } else {
        const auto [level, returns] = FirebaseManager::Instance()->ShowMenuIAPPopUpConfig();
        const int current = DataManager::Local().RealCurrentLevel();
        // With a level of 10 and 3 returns configured, level 11 shows the offers on each return,
        // level 15 only from the third return on, and level 10 or lower not at all.
        if (current == level + 1 || (current > level && run.NumberOfTimesReturnedToMainMenu >= returns)) {
            ShowPopupSpecialOffers();
        }
    }
    CheckDailyRw();
    co_await Engine::NextFrame();
}

}  // namespace Game
