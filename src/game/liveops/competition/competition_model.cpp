// The steps of the model's life, which serve both races.
#include "game/liveops/competition/competition_model.h"

#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"

namespace Game {

void CompetitionModel::Init() {
    Quendel::EventDispatcher::AddListener(this, &CompetitionModel::OnLevelChanged);
}

void CompetitionModel::OnPostLoad(int /*utcNowTimestamp*/, int offlineSeconds) {
    LoadRace();
    // Comes before the load, which then sees the wait already shortened by the time away.
    data->winStreakRace.ShortenWait(float(offlineSeconds));
    LoadWinStreakRace();
}

// Does not look at the flag: going into a pause and coming back both take off the seconds passed
// in.
void CompetitionModel::OnPause(bool /*pause*/, int /*utcNowTimestamp*/, int offlineSeconds) {
    UpdateRaceTimers(offlineSeconds);
    UpdateWinStreakRaceTimers(offlineSeconds);
}

void CompetitionModel::OnUpdate(float deltaTime) {
    if (!_ticker.Advance(deltaTime)) return;
    UpdateRaceTimers(1);
    UpdateWinStreakRaceTimers(1);
}

void CompetitionModel::OnLevelChanged(const LevelChangedEvent& /*event*/) {
    const int level = DataManager::Local().RealCurrentLevel();
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    // Loading starts the week at the very level that unlocks the race. Above it, the table is read
    // only for its side effects: an opponent at the goal finishes the round.
    if (level == operations->race.unlockLevel) {
        LoadRace();
    } else if (level > operations->race.unlockLevel) {
        GetRaceRecords();
    }
    if (level == operations->lavaQuest.unlockLevel) LoadWinStreakRace();
}

}  // namespace Game
