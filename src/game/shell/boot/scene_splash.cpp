/*
 * Follows start-up in a single flow that polls GameBoostrap and does not rely on its state
 * callback. The bar moves in two timed stretches that only hurry once the matching boot step is
 * over, so it keeps moving whatever the real work takes. The flow then waits for the boot to
 * finish or fail, and ends in either HandOver or ShowFailure.
 */
#include "game/shell/boot/scene_splash.h"

#include <algorithm>

#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "framework/ui/bars/progress_bar.h"
#include "game/data/data_manager.h"
#include "game/shell/boot/game_boostrap.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/loading/placements.h"
#include "game/shell/scene_names.h"

namespace Game {
namespace {

using InitState = GameBoostrap::InitState;

constexpr float kServicesSeconds = 5;
// The two shares add up to 0.99, so the bar is not full until HandOver sets it to 1.
constexpr float kServicesShare = 0.66f;
constexpr float kDataSeconds = 3;
constexpr float kDataShare = 0.33f;
constexpr float kSkipSpeed = 10;
constexpr int kFirstLevelWithHome = 2;

// A boot that has failed gets no further, so there is nothing left to wait for either.
std::function<bool()> BootHasPassed(InitState state) {
    // Relies on the declared order of InitState. Waiting on InitServices, for example, ends once
    // the state is InitPlayerData or later.
    return [boot = GameBoostrap::Instance(), state] { return boot->CurInitState() > state || boot->HasFailed(); };
}

void CountSession() {
    LocalDataManager& local = DataManager::Local();
    local.AddSessionCount();
    // Checked after the count has been raised, so the popups start with the second session.
    if (local.SessionCount() > 1) DataManager::Transitioned().ShowNewSessionPopups = true;
}

}  // namespace

Engine::Task<> SceneSplash::FollowBoot() {
    const Engine::AppInfo& app = Engine::AppInfo::Current();
    m_txtVersion->SetText(Engine::Format("Version: {0}.{1}", app.version, app.buildNumber));
    m_progressBar->SetFillAmount(0);
    m_progressBar->SetMax(100);
    m_progressBar->SetValue(0);
    GameBoostrap::Instance()->onInitStateChanged = [](InitState) {};

    co_await Engine::When(BootHasPassed(InitState::WaitForOnline));
    co_await IEFakeLoading(kServicesSeconds, kServicesShare, BootHasPassed(InitState::InitServices));
    co_await IEFakeLoading(kDataSeconds, kDataShare, BootHasPassed(InitState::InitPlayerData));
    // A failed boot also gets this far, perhaps without a loaded save, and then there is nothing
    // to count in.
    if (DataManager::Local().Initialzied()) CountSession();

    co_await Engine::When(BootHasPassed(InitState::CheckNewVersion));
    // The wait ends on success and on failure alike, so the outcome has to be asked for here.
    if (GameBoostrap::Instance()->Initialized()) {
        HandOver();
    } else {
        ShowFailure();
    }
}

Engine::Task<> SceneSplash::IEFakeLoading(float loadingDuration, float maxFillRatio, std::function<bool()> onSkip) {
    const float startFill = m_progressBar->FillAmount();
    float speed = 1;
    for (float elapsed = 0; elapsed < loadingDuration;) {
        // Capped at the duration, so the stretch ends at exactly startFill + maxFillRatio. With 5
        // seconds and a share of 0.66, one second adds 0.132; if onSkip holds from then on, the
        // other 4 seconds pass in about 0.4.
        elapsed = std::min(elapsed + Engine::Time::Delta() * speed, loadingDuration);
        m_progressBar->SetFillAmount(elapsed / loadingDuration * maxFillRatio + startFill);
        if (onSkip()) speed = kSkipSpeed;
        co_await Engine::NextFrame();
    }
}

void SceneSplash::HandOver() {
    m_progressBar->SetFillAmount(1);
    visualGroup->SetActive(false);
    const int level = DataManager::Local().RealCurrentLevel();
    MasterUIRoot& master = *MasterUIRoot::Instance();
    if (level < kFirstLevelWithHome) {
        master.StartLoadingScreenForNewScene(SceneNames::kGame, {}, Placements::LoadingLevel(level));
    } else {
        master.StartLoadingScreenForNewScene(SceneNames::kHome, {}, Placements::LoadingMenu(level));
    }
}

void SceneSplash::ShowFailure() {
    Engine::Log::Error("Start-up has failed, so the game stays on its splash.");
    m_progressBar->GetNode().SetActive(false);
    _failureNotice->SetActive(true);
}

}  // namespace Game
