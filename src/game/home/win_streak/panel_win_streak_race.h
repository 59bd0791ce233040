// The board of the win-streak race: eight rows of stepping stones over lava, from the start to the goal, on which the
// player and nine chosen opponents stand. Each showing replays the steps played since the last one: those still in
// the run hop one row up, the others fall into the lava. When every step is shown, a lost run is closed and a won one
// is paid, with the reward popup over the board.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/panel_controller.h"
#include "framework/ui/panel_template.h"
#include "game/liveops/competition/leaderboard_record_data.h"

namespace Engine {
class Label;
}

namespace Quendel {
class JustButton;
}

namespace Game {

class AvatarView;
class PopupIntroduction;
class PopupWinStreakRaceReward;
class SinkAvatar;
class WinStreakRaceData;
class WinStreakRaceSpots;

class PanelWinStreakRace final : public Quendel::PanelController {
public:
    static PanelWinStreakRace& Build(Engine::Node& root);

    static constexpr int kBoardOpponents = 9;

    // Stands everybody whose run reached that row on it, and hides the rows that lie below it.
    void SetPlayerSpots(int score);
    // The `number` lava pools nearest to `position`, nearest first.
    std::vector<Engine::Ref<SinkAvatar>> GetRandomSinkSpots(Engine::Vec3 position, int number) const;

    // The ten on the board: the player first, then the opponents in leaderboard order.
    const std::vector<LeaderboardRecordData>& SelectedRecords() const { return m_selectedRecords; }
    bool IsAnimating() const { return _animating || _tutoring; }

    // What opened the board, as its opener was told ("WinStreakRaceButton", "PopupWinStreakRaceStart").
    std::string fromPlacement;

protected:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;

private:
    // panel_win_streak_race_layout.cpp
    void BuildHeader(Engine::Node& safeArea);
    void BuildBoard(Engine::Node& board);
    void BuildTutorial(Engine::Node& root);

    static WinStreakRaceData& Race();
    void ChooseRecords();
    int CountRecordsAtLeast(int score) const;
    void UpdateLock();

    Engine::Task<> IE_AnimateSteps();
    Engine::Task<> IE_Tutorial();
    Engine::Task<> IE_Countdown();
    void AnimateOne(AvatarView& avatar, int row, int& fromSpot, int& toSpot,
                    std::vector<Engine::Ref<SinkAvatar>>& sinks, size_t& sinkIndex);
    void EndRun();
    void OnRewardPopupHidden();
    void OnNextTutorial() { _waitTutorial = false; }
    void ShowIntroduction();

    Engine::Ref<Quendel::JustButton> m_btnInfo;
    Quendel::PanelTemplate<PopupIntroduction> m_popupWinStreakRaceInfo;
    Engine::Ref<Engine::Label> m_txtDuration;
    Engine::Ref<Engine::Label> m_txtLevel;
    Engine::Ref<Engine::Label> m_txtPlayerCount;
    Engine::Ref<Engine::Label> m_txtGrandPrize;
    std::vector<Engine::Ref<WinStreakRaceSpots>> m_rtLevels;
    std::vector<Engine::Ref<AvatarView>> m_playerAvatars;
    std::vector<Engine::Ref<SinkAvatar>> m_sinkAvatars;
    Quendel::PanelTemplate<PopupWinStreakRaceReward> m_popupWinStreakRaceReward;
    Engine::Ref<Engine::Node> m_goOn;
    Engine::Ref<Engine::Node> m_failed;
    Engine::Ref<Engine::Node> m_tutorial;
    std::vector<Engine::Ref<AvatarView>> m_tutAvatars;
    std::vector<Engine::Ref<Engine::Node>> m_steps;
    Engine::Ref<Engine::Button> m_btnNextTutorial;

    LeaderboardRecordData m_myRecord;
    std::vector<LeaderboardRecordData> m_allRecords;
    std::vector<LeaderboardRecordData> m_selectedRecords;

    bool _animating = false;
    bool _tutoring = false;
    bool _waitTutorial = false;
};

}  // namespace Game
