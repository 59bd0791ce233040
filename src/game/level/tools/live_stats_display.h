// A developer overlay with the running level's difficulty figures and the player's rating.
#pragma once

#include <string>

#include "framework/common/singleton/persistent_mono_singleton.h"

namespace Engine {
class Label;
}

namespace Game {

class GameDifficultyManager;

class LiveStatsDisplay final : public Quendel::PersistentMonoSingleton<LiveStatsDisplay> {
public:
    void ToggleDisplayStats();
    bool IsDisplayingStats() const { return displayStats; }
    void RegisterDifficultyManager(GameDifficultyManager& manager);

    std::string Text() const;

private:
    void OnLateUpdate() override;
    void BuildOverlay();

    bool displayStats = false;
    Engine::Ref<GameDifficultyManager> _gameDifficultyManager;
    Engine::Ref<Engine::Node> _overlay;
    Engine::Ref<Engine::Label> _label;
};

}  // namespace Game
