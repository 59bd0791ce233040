/*
 * Plays a loading page over a random time and lets the caller's callback do its work while the
 * page hides the game. The page fades in, the bar fills, and an opaque cover then takes the page's
 * place and fades out. The fades run on unscaled time, and the second callback comes once the
 * cover has faded.
 */
#include "game/shell/scene_loader/scene_fake_loader_screen.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/common/extensions/canvas_group_extensions.h"

namespace Game::SceneLoading {

Engine::Task<> SceneFakeLoaderScreen::RunSceneFakeLoadAsync(std::function<void()> middleSceneAppearedAction,
                                                            std::function<void()> afterSceneAppearedAction) {
    const auto fade = [this](auto& target, float from, float to) {
        return Engine::Tweens::Fade(target, to, _fadeTransitionedDuration)
            .From(from)
            .SetEase(Engine::Ease::Linear)
            .Unscaled();
    };
    CanvasGroupExtensions::SetActiveWithoutAlpha(*_rootCanvasGroup, true);
    co_await fade(*_rootCanvasGroup, 0, 1);
    co_await FillBar(std::move(middleSceneAppearedAction));

    // The cover goes up before the page is switched off, so that there is no gap through which the
    // game shows. Behind it the bar can go back to 0 unseen.
    _fadeTransitionedImage->GetNode().SetActive(true);
    CanvasGroupExtensions::SetActive(*_rootCanvasGroup, false);
    UpdateLoadingProgress(0);
    co_await fade(*_fadeTransitionedImage, 1, 0);

    if (afterSceneAppearedAction) afterSceneAppearedAction();
    _fadeTransitionedImage->GetNode().SetActive(false);
    co_await Engine::NextFrame();
}

Engine::Task<> SceneFakeLoaderScreen::FillBar(std::function<void()> halfWay) {
    UpdateLoadingProgress(0);
    const float duration = Engine::Random::Range(_fakeProgressMinDuration, _fakeProgressMaxDuration);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::Delta();
        // The callback is emptied before it is called, so later passes skip it. With a duration of
        // 1 second it runs on the first frame at or past 0.5.
        if (halfWay && elapsed >= duration / 2) std::exchange(halfWay, nullptr)();
        UpdateLoadingProgress(std::min(elapsed / duration, 1.0f));
        co_await Engine::NextFrame();
    }
    // A duration of 0 skips the loop, and the callback must still run.
    if (halfWay) halfWay();
}

}  // namespace Game::SceneLoading
