// The hub through which the board, the director and the level's interface tell one another what happened. Reach it as
// GameDirector::EventDispatcher(). It lasts as long as the game scene, and the director's listeners always run first.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/config/ids.h"
#include "game/level/game_action_type.h"

namespace Game {

class GoldenItem;
class GoodsItem;

class GameEventDispatcher final : public Engine::Object {
public:
    // The booster is already paid for.
    Engine::Event<IDs::Booster> BoosterTriggered;
    // With the number of uses that are applied at once.
    Engine::Event<IDs::PowerUp, int> PowerUpTriggered;
    // With the amount, and whether it was added.
    Engine::Event<IDs::Currency, int, bool> CurrencyUpdated;

    Engine::Event<> BoxCompleted;
    // A locked box place was tapped by a player who is sold those in a popup.
    Engine::Event<> AddBoxPopupRequested;
    // The player has bought one more box place.
    Engine::Event<> AddMoreBox;
    Engine::Event<> NewBoxAppear;

    // An item has left its shelf for a box or the cache row.
    Engine::Event<GoodsItem&> ItemPicked;
    Engine::Event<GoldenItem&> GoldenItemPicked;
    // An item of a completed box is being retired.
    Engine::Event<GoodsItem&> ItemCompleted;
    // An item has started its move into a box.
    Engine::Event<GoodsItem&> ItemMoveOnBox;
    Engine::Event<> ShelfCleared;

    Engine::Event<GameActionType> GameActionProceeded;
    // Under the curtain, before the next level is built in place of the last: the curtain may open before that level
    // has started.
    Engine::Event<> LevelReloaded;
    // Both carry true for a win. The level is decided; then its result is booked and the result screen is due.
    Engine::Event<bool> GameEnded;
    Engine::Event<bool> GameResultDisplayed;
};

}  // namespace Game
