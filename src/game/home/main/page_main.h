// The main page of the home screen: the level, the Play button, the collection bar and the feature buttons around
// them. Features built elsewhere put their buttons in the page's slots.
#pragma once

#include <utility>
#include <vector>

#include "engine/task/task.h"
#include "game/home/snap_scroll_page.h"
#include "game/level/difficulty/level_difficult_config.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Game {

class CollectionItemProgressBar;
class DailyRewardButton;
class LevelChestButton;
class OnlineRewardButton;
class PiggyButton;
class RaceButton;
class StarChestButton;
struct TutorialStepConfig;

class PageMain final : public SnapScrollPage {
public:
    // Fills `node`, a page of the home pager.
    static PageMain& Build(Engine::Node& node);

    struct DifficultyGroup {
        LevelDifficultType type = LevelDifficultType::None;
        std::vector<Engine::Ref<Engine::Node>> pairedObject;
    };

    Engine::Ref<DailyRewardButton> dailyRewardButton;
    Engine::Ref<OnlineRewardButton> onlineRewardButton;
    Engine::Ref<RaceButton> raceButton;
    Engine::Ref<LevelChestButton> m_btnLevelChest;
    Engine::Ref<StarChestButton> m_btnStarChest;
    Engine::Ref<PiggyButton> m_piggyButton;
    Engine::Ref<Engine::Label> m_txtLevel;
    // Set by the collection's own builder, which fills `collectionSlot`.
    Engine::Ref<CollectionItemProgressBar> m_collectionItemBar;
    Engine::Ref<Engine::Button> m_btnPlay;
    std::vector<DifficultyGroup> _levelDiffGroups;

    // Where other features build their pieces of the page: the collection bar under the top bar, a feature button
    // in each column, and the row of offer buttons (named a column, as it once was).
    Engine::Ref<Engine::Node> collectionSlot;
    Engine::Ref<Engine::Node> leftColumn;
    Engine::Ref<Engine::Node> rightColumn;
    Engine::Ref<Engine::Node> offerColumn;

    LevelChestButton* BtnLevelChest() const { return m_btnLevelChest.Get(); }
    StarChestButton* BtnStarChest() const { return m_btnStarChest.Get(); }
    PiggyButton* BtnPiggy() const { return m_piggyButton.Get(); }
    CollectionItemProgressBar* CollectionItemBar() const { return m_collectionItemBar.Get(); }
    Engine::Button* BtnPlay() const { return m_btnPlay.Get(); }

    void OnButtonPlayClick();
    void ShowTutorial(const std::vector<TutorialStepConfig>& tutorial);
    void CheckAvailableFeatures() {}

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Engine::Task<> ShowDifficulty();
};

}  // namespace Game
