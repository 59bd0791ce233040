// GameDirector's aids for developers: the switch of the bot, and the check of the early levels' pictures.
#include "engine/core/log.h"
#include "game/board/entities_manager.h"
#include "game/data/data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/level/config/sprite_item_providers.h"
#include "game/level/director/auto_play_bot.h"
#include "game/level/game_director.h"
#include "game/level/records/so_level.h"

namespace Game {

namespace {

// Used only while animations are shown; without them the bot waits a single frame.
constexpr int kFramesBetweenTaps = 3;

std::vector<int> IdsOf(const LevelInfo& level) {
    std::vector<int> ids;
    for (const CellInfo& cell : level.cells) {
        for (const ItemsInLayerCell& layer : cell.itemsLayer) {
            layer.CollectIds(ids, Constant::BASE_MAX_NUMBER_OF_UNIQUE_IDS);
        }
    }
    return ids;
}

}  // namespace

bool GameDirector::IsInAutoPlayMode() {
    return DataManager::Transitioned().IsAutoPlayActive;
}

void GameDirector::SetIsInAutoPlayMode(bool isOn) {
    DataManager::Transitioned().IsAutoPlayActive = isOn;
}

void GameDirector::AutoPlay() {
    if (IsInAutoPlayMode()) return;
    // The flag must be on before the next call, which does nothing while it is off.
    SetIsInAutoPlayMode(true);
    PartialInitializeAutoPlay();
}

// Clearing the flag ends the loop at its next turn, and cancelling the token reaches a bot that is
// still waiting for the board or for its frames.
void GameDirector::StopAutoPlay() {
    if (!IsInAutoPlayMode()) return;
    ToastManager::Show("Auto Play Stopped!");
    SetIsInAutoPlayMode(false);
    _autoPlayCancellationTokenSource.Cancel();
}

// Unlike AutoPlay, this starts the bot when the flag is already on.
void GameDirector::PartialInitializeAutoPlay() {
    if (!IsInAutoPlayMode()) return;
    ToastManager::Show("Auto Play Started!");
    StartFlow(RunAutoPlayAsync(), _autoPlayCancellationTokenSource.Renew());
}

Engine::Task<> GameDirector::RunAutoPlayAsync() {
    while (IsInAutoPlayMode()) {
        co_await Engine::When(AutoPlayBot::IsReady);
        // The choice is null when it is better to wait; the loop then pauses and asks again.
        if (GoodsItem* item = AutoPlayBot::ChooseItem()) item->OnPointerClick({});
        // The pause also applies when nothing was tapped, so that a ready board without a choice
        // does not keep the loop turning without a break.
        co_await Engine::Frames(SkipAnimations ? 1 : kFramesBetweenTaps);
    }
}

void GameDirector::CheckLevelIDs() {
    auto& pictures = _entitiesManager->CurrentSpriteConfigDictionary();
    // This is a copy, while the name above is a reference to the live dictionary. The lookups
    // below work on that dictionary, and the copy puts the running level's pictures back at the
    // end.
    const auto runningLevelPictures = pictures;
    for (int number = 1; number <= ItemFixedIDConfigAsset::kLastFixedLevel; ++number) {
        const SOLevel level = SOLevel::Numbered(number);
        try {
            // The result is dropped, since only a failure matters. It is logged for its level, and
            // the check goes on with the next one.
            _entitiesManager->GetNewSpritesForEachID(IdsOf(level.Level()));
        } catch (const std::exception& failure) {
            Engine::Log::Error("Level '{}' cannot be read: {}", level.Name(), failure.what());
        }
    }
    pictures = runningLevelPictures;
}

}  // namespace Game
