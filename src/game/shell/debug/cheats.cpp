/*
 * Turns each cheat into a change of the save, an event for the running level or a call to a
 * service. LoadedData guards the save: it gives null both when the object is missing and when its
 * data has not loaded, so callers test a single pointer. The level cheats look up the director or
 * its dispatcher on each call and keep neither, since a level can end between two calls.
 */
#include "game/shell/debug/cheats.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/hud/main_screen.h"
#include "game/level/game_director.h"
#include "game/level/tools/live_stats_display.h"
#include "game/liveops/collection/quests_model.h"
#include "game/liveops/competition/competition_data.h"
#include "sdk/attribution/adjust_config.h"
#include "sdk/debugger/sdk_debugger.h"
#include "services/ad_mediation_service.h"
#include "services/registry.h"

namespace Game::Cheats {

LocalDataManager* LoadedData() {
    const auto data = LocalDataManager::Instance();
    return data && data->Initialzied() ? data.Get() : nullptr;
}

void GoToLevel(int level) {
    LocalDataManager* data = LoadedData();
    if (data == nullptr) return;
    // The level is stored before the event is raised, so its handlers already find the new number.
    // With no level running, the number is still stored.
    data->SetCurrentLevel(level);
    if (const auto events = GameDirector::EventDispatcher())
        events->GameActionProceeded.Raise(GameActionType::LevelNext);
}

void StepLevel(int step) {
    if (const LocalDataManager* data = LoadedData()) {
        // Added in 64 bits, because the sum could overflow an int, and then capped: level
        // 2147483640 with a step of 100 gives 2147483647.
        GoToLevel(int(std::min<int64_t>(int64_t(data->RealCurrentLevel()) + step, std::numeric_limits<int>::max())));
    }
}

void WinLevel() {
    if (const auto events = GameDirector::EventDispatcher()) events->GameEnded.Raise(true);
}

void LoseLevel() {
    if (const auto events = GameDirector::EventDispatcher()) events->GameEnded.Raise(false);
}

void CheckLevelIDs() {
    if (const auto director = GameDirector::Instance()) director->CheckLevelIDs();
}

void SetAutoPlay(bool isOn) {
    if (const auto director = GameDirector::Instance()) isOn ? director->AutoPlay() : director->StopAutoPlay();
}

void ToggleDisplayStats() {
    LiveStatsDisplay::Instance().ToggleDisplayStats();
}

bool IsUIVisible() {
    return Engine::Scenes::FindFirst<MainScreen>() != nullptr;
}

void SetUIVisible(bool isVisible) {
    // Inactive screens are searched too, so that one that is switched off can still be reached and
    // shown again.
    for (MainScreen* screen : Engine::Scenes::FindAll<MainScreen>(Engine::Search::IncludeInactive)) {
        screen->ToggleVisibility(isVisible);
    }
}

void Add500Piggy() {
    if (LocalDataManager* data = LoadedData()) data->AddPiggyValue(500);
}

void Add500StarChest() {
    if (LocalDataManager* data = LoadedData()) data->AddStars(500);
}

void Add5Collection() {
    // This counter lies in the transitioned data and not in the save, so LoadedData is not asked.
    DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel += 5;
}

void ResetCollection() {
    if (const LocalDataManager* data = LoadedData()) data->QuestsModel().ResetCollection();
}

void AddShoppingQuest() {
    if (LocalDataManager* data = LoadedData()) data->AddWinStreakRacePoints(true);
}

void LoseShoppingQuest() {
    if (LocalDataManager* data = LoadedData()) data->AddWinStreakRacePoints(false);
}

void EndWaitTimeShoppingQuest() {
    constexpr float kSecondsLeft = 5;
    // The countdown is shortened to its last five seconds, not set to zero, so it still has to run
    // out.
    if (const LocalDataManager* data = LoadedData())
        data->CompetitionData().winStreakRace.newRoundCountdown = kSecondsLeft;
}

void AddOneDay() {
    if (LocalDataManager* data = LoadedData()) data->SessionModel().AddOneDay();
}

std::string AdjustToken() {
    // Existence is checked before the instance is used; without a config the answer is an empty
    // string.
    return Nobrin::AdjustConfig::IsExist() ? Nobrin::AdjustConfig::Instance()->AppToken() : "";
}

void ShowPanelADVisualizer() {
    Nobrin::SdkDebugger::Show();
}

void ShowMaxMediationDebugger() {
    if (auto* mediation = Services::Find<Services::AdMediationService>()) mediation->ShowMediationDebugger();
}

bool NoAds() {
    const LocalDataManager* data = LoadedData();
    // Reads as false while the save is not loaded.
    return data != nullptr && data->PlayerData().noAds;
}

void SetNoAds(bool noAds) {
    const LocalDataManager* data = LoadedData();
    if (data == nullptr) return;
    // Written before the event goes out, so listeners that read the flag see it set. Each call
    // with true raises the event, even if the flag was on already.
    data->PlayerData().noAds = noAds;
    if (noAds) Quendel::EventDispatcher::Raise(ClaimRewardsEvent{{RewardConfig(IDs::RwType::r_NoAds, 0, 1)}});
}

int UserSegmentGroup() {
    const LocalDataManager* data = LoadedData();
    // Zero is also the answer while no save is loaded.
    return data != nullptr ? data->CurrentUserSegmentConfigID() : 0;
}

void SetUserSegmentGroup(int group) {
    if (LocalDataManager* data = LoadedData()) data->SwitchUserSegmentGroupIndex(group);
}

}  // namespace Game::Cheats
