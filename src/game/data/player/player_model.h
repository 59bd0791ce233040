// Makes time pass for the player record: lives come back and timed grants run down, with scaled time while the game
// runs and all at once at the next launch. Time in the background does not count.
#pragma once

#include "framework/data/models/j_object_model.h"
#include "framework/data/models/second_ticker.h"
#include "game/data/player/player_data.h"

namespace Game {

class PlayerModel final : public Quendel::JObjectModel<PlayerData> {
public:
    void SetAvatar(int selectionIndex);
    void SetAvatarFrame(int selectionIndex);

    void OnPostLoad(int utcNowTimestamp, int offlineSeconds) override;
    void OnUpdate(float deltaTime) override;

private:
    void StepLives();
    void CatchUpLives(int offlineSeconds);
    void RegenerateLives(int count);
    void RunDownGrants(int seconds);

    Quendel::SecondTicker _ticker;
};

}  // namespace Game
