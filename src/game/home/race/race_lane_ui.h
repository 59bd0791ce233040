// One lane of the race track: a car that drives from the start toward the finish as its racer wins levels, with the
// racer's name, score and badge, and after the round the winner's chest with the claim button.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/liveops/competition/leaderboard_record_data.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Quendel {
class JustButton;
}

namespace Game {

class PanelRace;

struct RaceLaneUI_Reward {
    Engine::Ref<Engine::Node> node;
    Engine::Ref<Engine::Image> imgBg;
    Engine::Sprite myRwBg;
    Engine::Sprite otherRwBg;
    Engine::Ref<Quendel::JustButton> btnClaim;
    Engine::Ref<Engine::Image> imgChest;
    Engine::Ref<Engine::Label> txtClaim;
    Engine::Ref<Engine::Image> imgRank;
};

class RaceLaneUI final : public Engine::Component {
public:
    struct RankIcons {
        Engine::Sprite badge;
        Engine::Sprite chest;
    };

    void Init(const LeaderboardRecordData& record, int maxScore);
    void SetScore(int score, int maxScore);
    RankIcons GetRankIcons(int pRank) const;
    float FillingScore() const { return m_fillAmount * float(m_maxScore); }
    float FillAmount() const { return m_fillAmount; }

    Engine::Ref<PanelRace> m_panelRace;
    Engine::Ref<Engine::Image> m_imgRank;
    std::vector<Engine::Sprite> m_sptRanks;
    Engine::Ref<Engine::Image> m_imgCar;
    Engine::Sprite m_sptPlayerCar;
    Engine::Sprite m_sptNpcCar;
    Engine::Ref<Engine::Image> m_imgName;
    Engine::Sprite m_sptPlayerName;
    Engine::Sprite m_sptNpcName;
    Engine::Ref<Engine::Label> m_txtScore;
    Engine::Ref<Engine::Label> m_txtPlayerName;
    Engine::Ref<Engine::Node> m_carStartPoint;
    Engine::Ref<Engine::Node> m_carGoalPoint;
    std::vector<Engine::Sprite> m_sptChests;
    RaceLaneUI_Reward m_reward;

private:
    void SetAt(float fill);
    void PlaceCar(float progress);

    int m_score = 0;
    int m_maxScore = 0;
    float m_fillAmount = 0;
};

}  // namespace Game
