// The curtain behind which scenes and levels change: an iris closes, the logo pops in, and the iris opens again. Reach
// it through MasterUIRoot. A new run takes over from one that is still under way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Game {

enum class LevelDifficultType : int32_t;

class InitializerLoadingPanel final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // At this scale the cut-out clears the whole screen.
    static constexpr float CUTOUT_SCALE = 12;

    static InitializerLoadingPanel& Build(Engine::Node& root);

    // `middleAction` runs under cover, half-way through the fake time. `placement` names the screen for analytics.
    // The scene loads after the fake time, and the curtain stays shut until it sets TransitionedData::IsSceneReady.
    void LoadIntoNewScene(std::string sceneName, Callback middleAction, std::string placement);
    void MiddleLoading(Callback middleAction, std::string placement);
    // Only waits and opens.
    void InitLoading(Callback disappearAction);

    // From the call that starts a run until the iris has opened. No tap gets through meanwhile.
    bool IsShown() const;
    // Takes on the look of the current level's difficulty, once that is known.
    void UpdateBackGround();
    void SetFakeProgressDuration(float minSeconds, float maxSeconds);

    Callback MiddleActionCallback;
    Callback DisappearActionCallback;

private:
    struct LevelDiffBackground {
        LevelDifficultType type;
        Engine::Ref<Engine::Node> gameObject;
    };

    static Engine::Color CoverColor(LevelDifficultType type);
    // Ends the run in progress and shows the curtain.
    void TakeOver();
    Engine::Task<> RunLevelChange(std::string placement);
    Engine::Task<> RunSceneChange(std::string sceneName, std::string placement);
    Engine::Task<> RunOpeningOnly();
    void Announce(const std::string& placement);
    Engine::Task<> PlayAppearAsync();
    Engine::Task<> WaitFakeTime();
    Engine::Task<> PlayDisappearAsync();
    Engine::Task<> ChooseBackground();

    Engine::Ref<Engine::CanvasGroup> _rootCanvasGroup;
    Engine::Ref<Engine::Node> _circleCutoutTransform;
    Engine::Ref<Engine::Image> _circleCutoutFade;
    Engine::Ref<Engine::Node> _logoTransform;
    std::vector<LevelDiffBackground> _levelDiffBackgrounds;
    // A level run does not wait for the rebuild, so half of the minimum must be enough for it.
    float _fakeProgressMinDuration = 0.8f;
    float _fakeProgressMaxDuration = 1.2f;
    bool _hasCalledMiddleEvent = false;
    Engine::CancelSource _run;
};

}  // namespace Game
