/*
 * Takes the rating popup from the choice of stars to its outcome. A tapped star lights the row up
 * to itself and stores its count; Submit then closes the panel on a low rating, or saves a good
 * one, starts the store's review and swaps the question for the thanks. Closing goes through the
 * overridden Back, which also logs it.
 */
#include "game/hud/rate/rate_us_panel.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "game/data/data_manager.h"
#include "game/level/game_director.h"
#include "game/tracking/tracker.h"
#include "services/registry.h"
#include "services/store_page_service.h"

namespace Game {
namespace {

constexpr float kAutoPlayDelay = 2;
// Ratings above this one count as a good rating.
constexpr int kLowRating = 3;

// Step 1 is the question shown and step 2 the thanks, so level 12 logs "Rating 12-1" and then
// "Rating 12-2".
void TrackScreen(int step) {
    Tracker::LogEventScreenTracking({Engine::Format("Rating {0}-{1}", DataManager::Local().RealCurrentLevel(), step)});
}

}  // namespace

void RateUsPanel::Init() {
    AnimatedPanelController::Init();
    // With no star groups the subtraction wraps round, but LightStars then has nothing to loop
    // over.
    LightStars(starGroups.size() - 1);
    for (size_t k = 0; k < starGroups.size(); ++k) {
        // Each handler keeps its own index: the third star has k = 2, lights indices 0 to 2 and
        // selects 3.
        starGroups[k].rateButton->onClick.Add(this, [this, k] {
            LightStars(k);
            _selectedStarCount = starGroups[k].starsCount;
        });
    }
    _submitButton->onClick.Add(this, &RateUsPanel::OnSubmitButtonClicked);
    _okButton->onClick.Add(this, &RateUsPanel::OnClickOkButton);
}

void RateUsPanel::LightStars(size_t lastLit) {
    for (size_t i = 0; i < starGroups.size(); ++i) {
        starGroups[i].enabledStarObject->SetActive(i <= lastLit);
    }
}

void RateUsPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    _beforeSubmitPanel->SetActive(true);
    _afterSubmitPanel->SetActive(false);
    // The full rating is the choice until the player makes another.
    LightStars(starGroups.size() - 1);
    // The number of groups serves as the top rating, which holds while their counts run from 1
    // without gaps, as Build makes them.
    _selectedStarCount = int(starGroups.size());
    if (GameDirector::IsInAutoPlayMode()) _autoPlayClose = CallLater(kAutoPlayDelay, [this] { Back(); });
}

void RateUsPanel::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    TrackScreen(1);
}

void RateUsPanel::BeforeHiding() {
    AnimatedPanelController::BeforeHiding();
    // Stops the auto-play timer, so a panel that closes early does not get a late Back.
    _autoPlayClose.Stop();
}

void RateUsPanel::OnSubmitButtonClicked() {
    // The bound itself is low: 3 closes the panel, 4 goes on.
    if (_selectedStarCount <= kLowRating) return Back();
    DataManager::Local().ApplyRateUsGood();
    // Runs on the runtime's lifetime, so closing the panel does not cut the review short.
    // RequestReview is static and uses nothing of the panel.
    Engine::Runtime::Lifetime().StartFlow(RequestReview());
    _afterSubmitPanel->SetActive(true);
    _beforeSubmitPanel->SetActive(false);
    TrackScreen(2);
}

void RateUsPanel::Back() {
    // Noted before the base call, so that only a Back that really takes the panel off the stack is
    // logged. A panel without a parent counts as not open.
    const bool wasOpen = ParentPanel() != nullptr && ParentPanel()->Contains(this);
    AnimatedPanelController::Back();
    // The stack refuses while the panel is coming in, and closes whatever lies above it first.
    if (wasOpen && !ParentPanel()->Contains(this)) Tracker::LogEventScreenTracking({"Unlock Magnet Booster 2"});
}

void RateUsPanel::OpenRating() {
    Engine::Runtime::Lifetime().StartFlow(RequestReview());
}

Engine::Task<> RateUsPanel::RequestReview() {
    Services::StorePageService& store = Services::Get<Services::StorePageService>();
    // An empty string means success. The launch is reached only after a successful request, and a
    // failure of either step is logged and falls back to ShowReview.
    if (const std::string error = co_await store.RequestReviewFlow(); !error.empty()) {
        Engine::Log::Error("Android rating Request Flow Operation error: " + error);
        store.ShowReview();
        co_return;
    }
    if (const std::string error = co_await store.LaunchReviewFlow(); !error.empty()) {
        Engine::Log::Error("Android rating Launch Flow Operation error: " + error);
        store.ShowReview();
    }
}

}  // namespace Game
