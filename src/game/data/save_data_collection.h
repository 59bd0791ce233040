// Every saved model of the game, in the order in which they are loaded, stepped and saved.
#pragma once

#include <memory>

#include "framework/data/models/j_object_model_collection.h"
#include "game/data/player/player_model.h"
#include "game/data/settings/settings_model.h"

namespace Game {

class CompetitionModel;
class QuestsModel;
class RewardModel;
class StoreModel;

class SaveDataCollection final : public Quendel::JObjectModelCollection {
public:
    // The live-ops models are held by pointer so that the many users of the player's data need not include them.
    PlayerModel player;
    std::shared_ptr<RewardModel> reward;
    SettingsModel settings;
    std::shared_ptr<QuestsModel> quest;
    std::shared_ptr<CompetitionModel> competition;
    std::shared_ptr<StoreModel> store;

    SaveDataCollection();

    void Load() override;
};

}  // namespace Game
