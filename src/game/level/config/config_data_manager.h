// Owns what levels are made from: their order, the pictures of goods and boxes, and the difficulty curves. Reach it as
// DataManager::Config(). The files are in assets/config/levels.
#pragma once

#include <memory>
#include <optional>

#include "engine/task/task.h"
#include "framework/common/singleton/persistent_mono_singleton.h"
#include "game/level/config/box_color_config_asset.h"
#include "game/level/config/difficulty_settings.h"
#include "game/level/config/level_order_definition.h"
#include "game/level/config/sprite_item_providers.h"
#include "game/level/difficulty/level_difficult_config.h"

namespace Game {

class ConfigDataManager final : public Quendel::PersistentMonoSingleton<ConfigDataManager> {
public:
    // Start-up awaits this once, after the save has loaded. It waits up to five seconds for the remote values.
    Engine::Task<> InitializeAsync();

    // Takes a data level, and never gives null. With dynamic difficulty on, the player's rating picks the curve.
    Engine::Task<std::shared_ptr<const LevelDifficultConfig>> GetLevelDifficultAsync(int level);

    // These four are null until start-up has loaded them.
    const LevelOrderDefinition* LevelOrderConfig() const { return _levelOrderConfig.get(); }
    const ISpriteItemProvider* ItemSpriteConfig() const { return _itemSpriteConfig.get(); }
    const BoxColorConfigAsset* BoxColorConfig() const { return _boxColorConfig.get(); }
    const Game::LevelDifficultTypeCurveDefinition* LevelDifficultTypeCurveDefinition() const {
        return _curveDefinition.get();
    }

    // The remote record when start-up could read one, and otherwise the default.
    const Game::LevelDiffCurveExpABT& LevelDiffCurveExpABT() const;
    const Game::DynamicDifficultyFeatureConfig& DynamicDifficultyFeatureConfig() const;

private:
    void LoadLevelDiffCurveDefnition();
    void LoadLevelOrderConfig();
    void LoadLevelSpritesConfig();
    void LoadRemoteLevelDiffCurveExpABTConfig();
    void LoadDynamicDifficultyFeatureConfig();

    std::shared_ptr<const LevelOrderDefinition> _levelOrderConfig;
    std::shared_ptr<const ISpriteItemProvider> _itemSpriteConfig;
    std::shared_ptr<const BoxColorConfigAsset> _boxColorConfig;
    std::shared_ptr<const Game::LevelDifficultTypeCurveDefinition> _curveDefinition;

    Game::LevelDiffCurveExpABT _defaultLevelDiffCurveExpABTConfig;
    std::optional<Game::LevelDiffCurveExpABT> _cachedLevelDiffCurveExpABTRemoteConfig;
    Game::DynamicDifficultyFeatureConfig _defaultDynamicDifficultyFeatureConfig;
    std::optional<Game::DynamicDifficultyFeatureConfig> _cachedDynamicDifficultyFeatureConfig;
};

}  // namespace Game
