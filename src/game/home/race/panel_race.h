// The weekly race: five lanes of a track on which the player's car and four opponents' drive toward the finish as
// their drivers win levels. After the round the winner's lane holds a chest, which the player claims on a first place.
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

class PopupIntroduction;
class RaceLaneUI;

class PanelRace final : public Quendel::PanelController {
public:
    static PanelRace& Build(Engine::Node& root);

    void Refresh();
    void ClaimRewards(int round, int rank, LeaderboardRecordData record);
    void Back() override;

    const std::vector<Engine::Ref<RaceLaneUI>>& Lanes() const { return m_lanes; }

    // What opened the panel, as its opener was told ("RaceButton", "PopupRaceStart", "RaceBottomUI").
    std::string showFrom;

protected:
    void Init() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;

private:
    void OnEnable() override;
    Engine::Task<> IE_RoundTimer();
    void ShowIntroduction();

    // panel_race_layout.cpp
    void BuildLane(Engine::Node& track, int index);

    std::vector<Engine::Ref<RaceLaneUI>> m_lanes;
    Engine::Ref<Engine::Label> m_txtDuration;
    Engine::Ref<Quendel::JustButton> m_btnInfo;
    Quendel::PanelTemplate<PopupIntroduction> m_popupRaceIntro;
    Engine::Ref<Engine::Label> m_txtMessage;
};

}  // namespace Game
