// The race's record strip: one line per racer and the time left. At home it offers Join while no round runs; in a
// level it shows only while a round is in progress.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Engine {
class Label;
}

namespace Quendel {
class JustButton;
}

namespace Game {

class ParticipantRecordUI;

class RaceBottomUI final : public Engine::Component {
public:
    static void Build(Engine::Node& root);
    // A strip for home, or for a level.
    static RaceBottomUI& Create(Engine::Node& parent, bool isInGame);

    void Refresh();

    Engine::Ref<Engine::Label> m_txtDuration;
    Engine::Ref<Engine::Node> m_recordsContainer;
    std::vector<Engine::Ref<ParticipantRecordUI>> m_records;
    Engine::Ref<Engine::Node> m_joinContainer;
    Engine::Ref<Quendel::JustButton> m_btnJoin;
    bool m_isInGame = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    void OnJoin();
    Engine::Task<> IE_Timer();

    int m_duration = 0;
};

}  // namespace Game
