// Shows the player's share of the win-streak prize and the other winners. The coins were paid by the board; this
// popup flies them home when it closes.
#pragma once

#include <vector>

#include "game/kit/animated_panel_controller.h"
#include "game/liveops/competition/leaderboard_record_data.h"

namespace Engine {
class Label;
}

namespace Quendel {
class HorizontalAlignmentUI;
}

namespace Game {

class AvatarView;

class PopupWinStreakRaceReward final : public AnimatedPanelController {
public:
    static PopupWinStreakRaceReward& Build(Engine::Node& root);

    static constexpr int MAX_OTHER_PLAYER_AVATARS = 8;

    // Every record at the goal, the player's among them, in leaderboard order.
    void Init(int coinReward, std::vector<LeaderboardRecordData> records);
    void Refresh();

    int m_coinReward = 0;
    std::vector<LeaderboardRecordData> m_records;

protected:
    using AnimatedPanelController::Init;
    Engine::Task<> IE_HideFX() override;
    void AfterHiding() override;

private:
    Engine::Ref<Engine::Label> m_txtMessage;
    Engine::Ref<AvatarView> m_myPlayerAva;
    Engine::Ref<Quendel::HorizontalAlignmentUI> m_otherPlayerAvatarsContainer;
    std::vector<Engine::Ref<AvatarView>> m_otherPlayerAvatars;
    Engine::Ref<Engine::Node> m_rwCoin;
    Engine::Ref<Engine::Label> m_txtRwCoin;
};

}  // namespace Game
