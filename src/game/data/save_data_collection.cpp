/*
 * Registers each model under its name. The constructor is defined here, where the headers of the
 * live-ops models are included, since the class declaration knows them only as forward
 * declarations; Load then dereferences the pointers it has filled.
 */
#include "game/data/save_data_collection.h"

#include "game/liveops/collection/quests_model.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"

namespace Game {

SaveDataCollection::SaveDataCollection()
    : reward(std::make_shared<RewardModel>()),
      quest(std::make_shared<QuestsModel>()),
      competition(std::make_shared<CompetitionModel>()),
      store(std::make_shared<StoreModel>()) {}

void SaveDataCollection::Load() {
    JObjectModelCollection::Load();
    const PlayerData newPlayer;
    // Only the player is given a starting record, which exists no longer than this call of Load.
    CreateModel(player, "Player", &newPlayer);
    CreateModel(*reward, "DailyReward");
    CreateModel(settings, "Settings");
    CreateModel(*quest, "Quests");
    CreateModel(*competition, "Competition");
    CreateModel(*store, "Store");
}

}  // namespace Game
