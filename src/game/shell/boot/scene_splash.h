// The first thing on screen. Its bar follows start-up; then it counts the session and sends a new player into the first
// level and everybody else home.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Engine {
class Label;
}

namespace Quendel {
class ProgressBar;
}

namespace Game {

class SceneSplash final : public Engine::Component {
public:
    static SceneSplash& Build(Engine::Node& root);

private:
    void OnStart() override { StartFlow(FollowBoot()); }

    Engine::Task<> FollowBoot();
    // Adds `maxFillRatio` to the bar over that time, ten times as fast once `onSkip` has held.
    Engine::Task<> IEFakeLoading(float loadingDuration, float maxFillRatio, std::function<bool()> onSkip);
    void HandOver();
    void ShowFailure();

    Engine::Ref<Quendel::ProgressBar> m_progressBar;
    Engine::Ref<Engine::Label> m_txtVersion;
    Engine::Ref<Engine::Node> visualGroup;
    Engine::Ref<Engine::Node> _failureNotice;
};

}  // namespace Game
