// How GameDirector hands boosters and power-ups to their effects. The effects turn interaction on again.
#include <array>

#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/kit/toast_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_manager.h"

namespace Game {

using namespace Engine;

namespace {

// The waits leave time for the interface's effect panels.
constexpr float kLeadIn = 0.25f;
// This and the next two come on top of the lead-in: the magnet acts 1.75 seconds after its
// trigger, the shuffle after 0.9 and the hammer after 0.75.
constexpr float kMagnetDelay = 1.5f;
constexpr float kShuffleDelay = 0.65f;
constexpr float kHammerDelay = 0.5f;
constexpr float kFirstPowerUpDelay = 0.2f;
constexpr float kPowerUpSpacing = 2;

constexpr int kMaxStreakBonus = 3;
constexpr int kWholeCache = 0;

// One kind of power-up with the number of uses to apply at once, and the timed grant that spares
// the player's stock while it runs.
struct PowerUpUse {
    IDs::PowerUp type;
    IDs::InfDuration grant;
    int count;
};

// The streak bonus goes to both kinds, and a power-up that is switched on adds one use of its own.
// With an active streak of 5 and only the hammer on, the hammer gets 3 + 1 = 4 uses and the wand
// 3. Without a streak they get 1 and 0.
std::array<PowerUpUse, 2> PowerUpsDue() {
    const LocalDataManager& local = DataManager::Local();
    const int bonus = local.IsWinStreakActive() ? std::min(local.PlayerData().winStreak, kMaxStreakBonus) : 0;
    const auto use = [bonus](IDs::PowerUp type, IDs::InfDuration grant) {
        return PowerUpUse{type, grant, bonus + (DataManager::Transitioned().IsPowerUpActive(type) ? 1 : 0)};
    };
    return {use(IDs::PowerUp::p_Hammer, IDs::InfDuration::inf_Hammer),
            use(IDs::PowerUp::p_Wand, IDs::InfDuration::inf_Wand)};
}

}  // namespace

void GameDirector::TriggerBoosterManual(IDs::Booster type) {
    ++DataManager::Transitioned().AmountBoosterUsedInLevel;
    StartLevelFlow(OnBoosterTriggered(type, true));
}

// Interaction is shut off and the flag raised before the first wait, so that no tap lands during
// the lead-in. The flag stays up for as long as the chosen case is awaited; CheckPowerUpUse and
// the bot hold back meanwhile.
Task<> GameDirector::OnBoosterTriggered(IDs::Booster type, bool isPlayers) {
    HasAllowLevelInteraction = false;
    IsBoosterBeingUsed = true;
    DataManager::Transitioned().HasUsedBoosterBetweenStartEndLevel = true;
    co_await Delay(kLeadIn);

    switch (type) {
        // This runs as a flow of its own and is not awaited, so the flag below drops without
        // waiting for the new hole.
        case IDs::Booster::b_Tray: StartLevelFlow(_cacheHoles->AddMoreHole()); break;
        case IDs::Booster::b_Magnet:
            AddRescueBox();
            co_await Delay(kMagnetDelay);
            _boxesContainer->HandleMagnetBoosterTriggered();
            break;
        case IDs::Booster::b_ShoppingCart:
            // A box that came meanwhile, while its panel or ad was open or during the lead-in, may have taken every
            // item on the trays.
            if (!co_await _cacheHoles->HandleShoppingCartBoosterTriggered(kWholeCache) && isPlayers) {
                // Nothing was collected, so the player gets the booster back, and the refund is
                // saved at once. A cart that the player did not trigger gives no refund.
                LocalDataManager& local = DataManager::Local();
                local.AddBooster(type, 1, "game");
                local.Save();
                ToastManager::Show(BoosterFacts::kNoItemsOnTrays);
            }
            break;
        case IDs::Booster::b_Shuffle:
            AddRescueBox();
            co_await Delay(kShuffleDelay);
            co_await _gameDifficultyManager->HandleShuffleBoosterTriggered();
            break;
    }
    IsBoosterBeingUsed = false;
}

// No box is placed here. The call only raises a count, and does so before the booster's delay and
// effect.
void GameDirector::AddRescueBox() {
    if (ABTestManager::Instance().EnableSpawnRescueBoxAfterBoosters().Value()) {
        ++DataManager::Transitioned().SpawnRescueBoxCount;
    }
}

// Follows the same course as OnBoosterTriggered, but does not mark the level as played with a
// booster. Both effects are awaited, so the flag drops only when they have finished.
Task<> GameDirector::OnPowerUpTriggered(IDs::PowerUp type, int amount) {
    HasAllowLevelInteraction = false;
    IsBoosterBeingUsed = true;
    co_await Delay(kLeadIn);

    switch (type) {
        case IDs::PowerUp::p_Hammer:
            co_await Delay(kHammerDelay);
            co_await _gameDifficultyManager->HandleHammerPowerUpTriggered(amount);
            break;
        case IDs::PowerUp::p_Wand: co_await _gameDifficultyManager->HandleMagicWandPowerUpTriggered(amount); break;
    }
    IsBoosterBeingUsed = false;
}

Task<> GameDirector::CheckPowerUpUse() {
    co_await Delay(kFirstPowerUpDelay);
    co_await Until([] { return !IsScreenBusy() && HasAllowLevelInteraction && !TutorialManager::Instance().IsBusy(); });

    // The list is made once, after the wait above, so a streak or a switch that changes during the
    // loop no longer alters the counts.
    for (const PowerUpUse& use : PowerUpsDue()) {
        if (use.count < 1) continue;
        _eventDispatcher.PowerUpTriggered.Raise(use.type, use.count);
        PlayerData& player = DataManager::Local().PlayerData();
        if (player.GetInfDuration(use.grant) < 1) player.AddPowerUp(use.type, -1, "_used_in_game");
        // The hammer is first in the list. The wand follows after at least two seconds, and not
        // before the flag has dropped, which keeps their effects apart.
        co_await Delay(kPowerUpSpacing);
        co_await Until([] { return !IsBoosterBeingUsed; });
    }
}

}  // namespace Game
