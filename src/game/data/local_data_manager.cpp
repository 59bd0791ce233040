// The manager's life, and the wallet, level and flags of the player record.
#include "game/data/local_data_manager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "framework/ui/panel_events.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

using Engine::SaturatingAdd;
using Quendel::EventDispatcher;

constexpr int kLevelDataCount = 170;

Engine::Ref<LocalDataManager> m_Instance;

// Call it after the record has changed: the event carries no amounts, so a listener that wants the
// new one has to read it from the record.
void AnnouncePowerUp(IDs::PowerUp type, std::string_view placement) {
    EventDispatcher::Raise(PowerUpChangedEvent{.type = type, .placement = std::string(placement)});
}

// Keeps the list free of duplicates, so marking the same tutorial again leaves it as it is.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

Engine::Ref<LocalDataManager> LocalDataManager::Instance() {
    return m_Instance;
}

void LocalDataManager::OnCreate() {
    // A second manager removes its own node and returns before it registers, so the first one
    // stays the instance and keeps answering the ad services.
    if (m_Instance) return GetNode().Destroy();
    m_Instance = this;
    // The ad services ask it before every interstitial and banner.
    Nobrin::IRemoveAdsStatus::Register(*this);
}

void LocalDataManager::Init() {
    // A repeated call must stop here, or the listeners below would be added again.
    if (Initialzied()) return;
    // Comes before the rest because the session number logged below is read from the models that
    // this sets up.
    JObjectDBManagerV2::Init();
    // What a grant whose save failed would have told the analytics waits for a write that holds it.
    Tracker::DropKeptReports();
    onWritten.Add(this, [](bool written) {
        if (written) Tracker::SendKeptReports();
    });
    // The player's own choices ask for no save, and wait for the next one; that one then holds progress, even when it
    // is only the pause's or the quit's.
    EventDispatcher::AddListener<SettingChangedEvent>(this, [this](const auto&) { NoteChange(); });
    EventDispatcher::AddListener<AvatarChangedEvent>(this, [this](const auto&) { NoteChange(); });
    EventDispatcher::AddListener<AvatarFrameChangedEvent>(this, [this](const auto&) { NoteChange(); });
    Engine::Log::Warning("This is session no.{0}", SessionModel().Data().SessionsTotal());
    StartUserSegment();
}

// Levels up to 170 map to themselves. Past that, each round starts one level later: 171 gives 170
// / 170 + 170 % 170 + 1 = 2, and 339 gives 1 + 168 + 1 = 170. The shift can push the result past
// the end again, which is why this is a loop: 340 gives 171, and the second pass turns that into
// 2. Each pass makes the number smaller, so the loop ends.
int LocalDataManager::DataCurrentLevel() const {
    int level = RealCurrentLevel();
    while (level > kLevelDataCount) {
        level = (level - 1) / kLevelDataCount + (level - 1) % kLevelDataCount + 1;
    }
    return level;
}

// A level below 1 is raised to 1, the first level.
void LocalDataManager::SetCurrentLevel(int currentLevel) {
    PlayerData().SetCurrentLevel(std::max(1, currentLevel));
    Save();
}

void LocalDataManager::AddCurrentCoins(int addedCoins, std::string_view groupPlacement, std::string_view placement) {
    if (addedCoins <= 0) return;
    PlayerData().AddCurrency(IDs::Currency::c_Coin, addedCoins, groupPlacement, placement);
    // Raised after the record has changed, so a listener that asks for CurrentCoins gets the new
    // balance.
    CurrencyUpdated.Raise(IDs::Currency::c_Coin, addedCoins, true);
    Save();
}

void LocalDataManager::DeductCurrentCoins(int deductedCoins, std::string_view groupPlacement,
                                          std::string_view placement) {
    if (deductedCoins <= 0) return;
    // The check above leaves only positive amounts, so the negation cannot overflow.
    PlayerData().AddCurrency(IDs::Currency::c_Coin, -deductedCoins, groupPlacement, placement);
    // Carries the amount asked for, not what was really taken: with 30 coins left, a deduction of
    // 50 is told as 50.
    CurrencyUpdated.Raise(IDs::Currency::c_Coin, deductedCoins, false);
    Save();
}

bool LocalDataManager::IsEnoughCoins(int requiredCoins) const {
    if (CurrentCoins() >= requiredCoins) return true;
    // From here on the check has effects that the player sees. Code that only wants to compare can
    // use CurrentCoins, which shows nothing.
    ToastManager::Show("Not enough Coins!");
    EventDispatcher::Raise(Quendel::PushPanelEvent{.rootType = "Game.MainScreen",
                                                   .panelType = "Game.ShopPanel",
                                                   .pushMode = Quendel::PushMode::OnTop,
                                                   .keepCurrentAndReplace = true});
    return false;
}

void LocalDataManager::AddLives(int amount, std::string_view groupPlacement, std::string_view placement) {
    if (amount <= 0) return;
    PlayerData().AddCurrency(IDs::Currency::c_Live, amount, groupPlacement, placement);
    Save();
}

void LocalDataManager::DeductLife(int amount, std::string_view groupPlacement, std::string_view placement) {
    // With unlimited lives neither the record nor the save is touched.
    if (HasInfLives()) return;
    PlayerData().AddCurrency(IDs::Currency::c_Live, Engine::SaturatingSub(0, amount), groupPlacement, placement);
    Save();
}

void LocalDataManager::SetCurrency(IDs::Currency currency, int amount, std::string_view placement) {
    const int before = PlayerData().GetCurrency(currency);
    PlayerData().SetCurrency(currency, amount, placement);
    // Read back instead of trusting `amount`, since the record may hold a different number. The
    // event then tells the real change: going from 100 to 40 coins raises 60 and false, and
    // setting the same balance raises nothing. Lives do not go through CurrencyUpdated.
    const int after = PlayerData().GetCurrency(currency);
    // Both lie in 0..INT_MAX, so their distance does too.
    if (currency == IDs::Currency::c_Coin && after != before)
        CurrencyUpdated.Raise(currency, std::abs(after - before), after > before);
    Save();
}

// Asks for no save, unlike DeductBoosters, so a caller that needs the grant written soon has to
// call Save itself.
void LocalDataManager::AddBooster(IDs::Booster boosterType, int addedBoosters, std::string_view placement) {
    if (addedBoosters <= 0) return;
    PlayerData().AddBooster(boosterType, addedBoosters, placement);
    CurrencyUpdated.Raise(IDs::Currency::c_Booster, addedBoosters, true);
}

void LocalDataManager::SetBooster(IDs::Booster boosterType, int amount, std::string_view placement) {
    PlayerData().SetBooster(boosterType, amount, placement);
    CurrencyUpdated.Raise(IDs::Currency::c_Booster, amount, true);
    Save();
}

void LocalDataManager::DeductBoosters(IDs::Booster boosterType, int deductedBoosters, std::string_view placement) {
    if (deductedBoosters <= 0) return;
    // `deductedBoosters` is above 0 here, so it can be negated without overflow.
    PlayerData().AddBooster(boosterType, -deductedBoosters, placement);
    CurrencyUpdated.Raise(IDs::Currency::c_Booster, deductedBoosters, false);
    Save();
}

void LocalDataManager::AddPowerUp(IDs::PowerUp powerUpType, int addedPowerUps, std::string_view placement) {
    if (addedPowerUps <= 0) return;
    PlayerData().AddPowerUp(powerUpType, addedPowerUps, placement);
    AnnouncePowerUp(powerUpType, placement);
}

void LocalDataManager::SetPowerUp(IDs::PowerUp powerUpType, int amount, std::string_view placement) {
    PlayerData().SetPowerUp(powerUpType, amount, placement);
    AnnouncePowerUp(powerUpType, placement);
}

void LocalDataManager::DeductPowerUps(IDs::PowerUp powerUpType, int deductedPowerUps, std::string_view placement) {
    if (deductedPowerUps <= 0) return;
    PlayerData().AddPowerUp(powerUpType, -deductedPowerUps, placement);
    AnnouncePowerUp(powerUpType, placement);
}

void LocalDataManager::AddStars(int amount) {
    if (amount <= 0) return;
    PlayerData().currentStars = SaturatingAdd(PlayerData().currentStars, amount);
    // The same stars are added to two counts. The one in the record is saved; this one lasts only
    // for the run, so a restart loses it while the total stays.
    int& notYetShown = DataManager::Transitioned().StarsEarnedInLastPlaySession;
    notYetShown = SaturatingAdd(notYetShown, amount);
    Save();
}

// Results are kept under the real level, not the one whose data was loaded. The first attempt is
// written once, when the level has no entry yet, and each win replaces the last attempt. So a win
// at the first try fills both, and a loss on a later try changes neither. The booster and revive
// counts come from the run's data, so call this before they are cleared for another level.
void LocalDataManager::RecordLevelPlayResult(bool isWin, float duration) {
    const TransitionedData& run = DataManager::Transitioned();
    const LevelPlayResultRating attempt{.isWonLevel = isWin,
                                        .amountBoosterUsed = run.AmountBoosterUsedInLevel,
                                        .amountReviveOrBoxUsed = run.AmountAddBoxOrRetryUsedInLevel,
                                        .duration = duration};
    const auto [entry, isFirst] = PlayerData().levelPlayResults.try_emplace(RealCurrentLevel());
    if (isFirst) entry->second.firstAttemptRating = attempt;
    if (isWin) entry->second.lastAttemptRating = attempt;
}

void LocalDataManager::UpdateLevelRatingDeficit(const LevelPlayResultRating& lastAttemptOfLevel) {
    using namespace DynamicDifficultyManager;
    int& deficit = PlayerData().levelRatingDeficit;
    const bool wasCalm = lastAttemptOfLevel.StressLevel() < LevelPlayResultRating::MAX_STRESS_LEVEL;
    // The top is compared before the gain is added, so the deficit may end above it; the next call
    // then resets it, however calm the win.
    deficit = wasCalm && deficit < MAX_DEFICIT_LEVEL ? deficit + DEFICIT_GAIN_EACH_WIN : DEFAULT_DEFICIT_LEVEL;
}

void LocalDataManager::ApplyRateUsGood() {
    PlayerData().rated = true;
    Save();
}

// IsRemoveAds reads this same flag, so the ad services get the new answer the next time they ask,
// without waiting for the save.
void LocalDataManager::SetUpHasBoughtRemoveAds() {
    PlayerData().noAds = true;
    Save();
}

void LocalDataManager::SetUpHasCompletedTutorial(LiveOpsType type) {
    AddOnce(HasDoneTutorials(), type);
    Save();
}

void LocalDataManager::SetUpHasCompletedBoosterTutorial(IDs::Booster type) {
    AddOnce(HasDoneBoosterTutorials(), type);
    Save();
}

// Stops at the largest int instead of overflowing, as AddReviveCount does.
void LocalDataManager::AddSessionCount() {
    PlayerData().sessionCount = SaturatingAdd(SessionCount(), 1);
}

void LocalDataManager::AddReviveCount() {
    PlayerData().reviveCount = SaturatingAdd(ReviveCount(), 1);
}

}  // namespace Game
