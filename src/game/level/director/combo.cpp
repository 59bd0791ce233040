// How GameDirector counts boxes completed in a row, and the stars that they earn.
#include "engine/core/numbers.h"
#include "game/data/data_manager.h"
#include "game/level/director/combo_rules.h"
#include "game/level/game_director.h"

namespace Game {

int GameDirector::CurrentComboNumber() {
    return Instance()->_comboNumber;
}

Engine::CancelToken GameDirector::ComboCancellationToken() {
    return Instance()->_comboCancellationTokenSource.Token();
}

float GameDirector::CurrentComboDecayDuration() const {
    return ComboRules::DecaySeconds(_comboNumber);
}

// A combo of 3 earns 3 stars. A combo of 7 starts from 5 and grows twice by the factor, rounded
// each time: 5.75 to 6, then 6.9 to 7.
int GameDirector::CurrentStarEarned() const {
    return ComboRules::Stars(_comboNumber);
}

void GameDirector::AddComboPoint() {
    // The count goes up first, because the stars and the countdown below are both worked out from
    // it. The third box in a row adds 3 stars, 6 in all for the run, and leaves 8 seconds for the
    // next.
    ++_comboNumber;
    int& stars = DataManager::Transitioned().StarsEarnedInCurrentLevel;
    // A sum that is too large stops at the integer limit instead of overflowing.
    stars = Engine::SaturatingAdd(stars, CurrentStarEarned());
    StartFlow(RunResetComboAfterDelayAsync(), _comboCancellationTokenSource.Renew());
    ComboChanged.Raise();
}

void GameDirector::PartialInitializeComboSystem() {
    _eventDispatcher.GameActionProceeded.Add(this, &GameDirector::OnGameActionProceededComboSystem);
    _eventDispatcher.BoxCompleted.Add(this, &GameDirector::AddComboPoint);
}

void GameDirector::OnGameActionProceededComboSystem(GameActionType action) {
    if (action != GameActionType::LevelStarted) return;
    _comboNumber = 0;
    // A countdown left from the level before must not reset the combo of the new one.
    _comboCancellationTokenSource.Renew();
    ComboChanged.Raise();
}

Engine::Task<> GameDirector::RunResetComboAfterDelayAsync() {
    // The duration is read once, as the countdown starts: 6 seconds for a combo of 5, and 5.1 for
    // 6.
    co_await Engine::Delay(CurrentComboDecayDuration());
    _comboNumber = 0;
}

}  // namespace Game
