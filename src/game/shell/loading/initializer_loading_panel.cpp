#include "game/shell/loading/initializer_loading_panel.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/common/extensions/canvas_group_extensions.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/difficulty/level_difficult_config.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

namespace Tweens = Engine::Tweens;
using LoadingAction = Feature_LOADING_SCREEN::ACTION_NAME;

constexpr float kIrisSeconds = 0.4f;
constexpr float kLogoSeconds = 0.4f;
// The logo starts to leave this long before the iris opens.
constexpr float kOpeningDelay = 0.2f;
// The logo starts to pop in this long before the iris has shut, so that the shut cover never shows without it.
constexpr float kLogoLead = 0.05f;

}  // namespace

void InitializerLoadingPanel::LoadIntoNewScene(std::string sceneName, Callback middleAction, std::string placement) {
    TakeOver();
    DisappearActionCallback = nullptr;
    MiddleActionCallback = std::move(middleAction);
    StartFlow(RunSceneChange(std::move(sceneName), std::move(placement)), _run.Token());
}

void InitializerLoadingPanel::MiddleLoading(Callback middleAction, std::string placement) {
    TakeOver();
    DisappearActionCallback = nullptr;
    MiddleActionCallback = std::move(middleAction);
    StartFlow(RunLevelChange(std::move(placement)), _run.Token());
}

void InitializerLoadingPanel::InitLoading(Callback disappearAction) {
    TakeOver();
    DisappearActionCallback = std::move(disappearAction);
    StartFlow(RunOpeningOnly(), _run.Token());
}

bool InitializerLoadingPanel::IsShown() const {
    return _rootCanvasGroup->BlocksRaycasts();
}

void InitializerLoadingPanel::UpdateBackGround() {
    StartFlow(ChooseBackground());
}

void InitializerLoadingPanel::SetFakeProgressDuration(float minSeconds, float maxSeconds) {
    _fakeProgressMinDuration = minSeconds;
    _fakeProgressMaxDuration = maxSeconds;
}

Engine::Color InitializerLoadingPanel::CoverColor(LevelDifficultType type) {
    switch (type) {
        case LevelDifficultType::Hard: return Engine::Color::Hex(0x6D26C2);
        case LevelDifficultType::HardPlus: return Engine::Color::Hex(0xB11D3C);
        default: return Engine::Color::Hex(0x004998);
    }
}

// The iris and the logo stay as the earlier run left them, so that whatever is covered stays covered.
void InitializerLoadingPanel::TakeOver() {
    _run.Renew();
    Tweens::Kill(*_circleCutoutTransform);
    Tweens::Kill(*_logoTransform);
    _hasCalledMiddleEvent = false;
    CanvasGroupExtensions::SetActive(*_rootCanvasGroup, true);
}

Engine::Task<> InitializerLoadingPanel::RunLevelChange(std::string placement) {
    Announce(placement);
    co_await PlayAppearAsync();
    co_await WaitFakeTime();
    co_await PlayDisappearAsync();
}

Engine::Task<> InitializerLoadingPanel::RunSceneChange(std::string sceneName, std::string placement) {
    DataManager::Transitioned().IsSceneReady = false;
    Announce(placement);
    co_await PlayAppearAsync();
    co_await WaitFakeTime();

    // The old scene may have reported ready meanwhile, for a level that it was still building.
    DataManager::Transitioned().IsSceneReady = false;
    co_await Engine::Scenes::Completion(Engine::Scenes::Load(sceneName));
    co_await Engine::When([] { return DataManager::Transitioned().IsSceneReady; });
    co_await PlayDisappearAsync();
}

// No closing: the iris and the logo are left as they stand, so a cover that is already shut opens, and an open one
// only holds taps for the wait.
Engine::Task<> InitializerLoadingPanel::RunOpeningOnly() {
    Announce({});
    co_await WaitFakeTime();
    co_await PlayDisappearAsync();
}

void InitializerLoadingPanel::Announce(const std::string& placement) {
    UpdateBackGround();
    Tracker::LogEvent(Feature_LOADING_SCREEN{.action_name = LoadingAction::_start});
    Tracker::LogEventScreenTracking({.screen_name = placement});
}

Engine::Task<> InitializerLoadingPanel::PlayAppearAsync() {
    const Engine::Tween logo = Tweens::Scale(*_logoTransform, 1, kLogoSeconds)
                                   .SetEase(Engine::Ease::OutBack)
                                   .SetDelay(kIrisSeconds - kLogoLead);
    co_await Tweens::Scale(*_circleCutoutTransform, 0, kIrisSeconds);
    co_await logo;
}

Engine::Task<> InitializerLoadingPanel::WaitFakeTime() {
    const float duration = Engine::Random::Range(_fakeProgressMinDuration, _fakeProgressMaxDuration);
    float elapsed = 0;
    do {
        elapsed += Engine::Time::Delta();
        if (!_hasCalledMiddleEvent && elapsed >= duration / 2) {
            _hasCalledMiddleEvent = true;
            // A copy, since the callback may start another run.
            if (const Callback middleAction = MiddleActionCallback) middleAction();
        }
        co_await Engine::NextFrame();
    } while (elapsed < duration);
}

Engine::Task<> InitializerLoadingPanel::PlayDisappearAsync() {
    const Engine::Tween logo = Tweens::Scale(*_logoTransform, 0, kLogoSeconds).SetEase(Engine::Ease::InBack);
    co_await Tweens::Scale(*_circleCutoutTransform, CUTOUT_SCALE, kIrisSeconds).SetDelay(kOpeningDelay).Unscaled();
    // At a low time scale the logo is not gone yet.
    logo.Kill(Engine::KillAt::End);

    CanvasGroupExtensions::SetActive(*_rootCanvasGroup, false);
    if (const Callback disappearAction = std::exchange(DisappearActionCallback, nullptr)) disappearAction();
    Tracker::LogEvent(Feature_LOADING_SCREEN{.action_name = LoadingAction::_end});
}

Engine::Task<> InitializerLoadingPanel::ChooseBackground() {
    const auto config = co_await DataManager::Config().GetLevelDifficultAsync(DataManager::Local().DataCurrentLevel());
    const LevelDifficultType type = config->difficultType;
    const LevelDifficultType shown = type > LevelDifficultType::MediumPLus ? type : LevelDifficultType::None;
    for (const LevelDiffBackground& background : _levelDiffBackgrounds) {
        background.gameObject->SetActive(background.type == shown);
    }
    _circleCutoutFade->SetColor(CoverColor(type));
}

}  // namespace Game
