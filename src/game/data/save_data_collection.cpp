#include "game/data/save_data_collection.h"

namespace Game {

SaveDataCollection::SaveDataCollection() = default;

void SaveDataCollection::Load() {
    JObjectModelCollection::Load();
    const PlayerData newPlayer;
    CreateModel(player, "Player", &newPlayer);
    CreateModel(settings, "Settings");
}

}  // namespace Game
