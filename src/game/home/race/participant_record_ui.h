// One line of the race's record strip: badge, name and score, with the player's own line highlighted.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/liveops/competition/leaderboard_record_data.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Quendel {
class JustToggle;
}

namespace Game {

class ParticipantRecordUI final : public Engine::Component {
public:
    static void Build(Engine::Node& root);
    static ParticipantRecordUI& Create(Engine::Node& parent);

    void Init(const LeaderboardRecordData& record, bool isMyRecord);

    Engine::Ref<Engine::Image> m_imgRank;
    Engine::Ref<Engine::Label> m_txtName;
    Engine::Ref<Engine::Label> m_txtScore;
    Engine::Ref<Quendel::JustToggle> m_togMyRecord;
    Engine::Color m_playerTextColor;
    Engine::Color m_otherTextColor;
    // Index: rank less one.
    std::vector<Engine::Sprite> m_sptRanks;
};

}  // namespace Game
