// Plays the running level as a hasty player would: it fills the open boxes, and digs when nothing fits them.
#pragma once

namespace Game {
class GoodsItem;
}

namespace Game::AutoPlayBot {

// Whether a tap would be taken now, and the boxes are where they will stay.
bool IsReady();
// Only goods that a player could tap now; null when it is better to wait.
GoodsItem* ChooseItem();

}  // namespace Game::AutoPlayBot
