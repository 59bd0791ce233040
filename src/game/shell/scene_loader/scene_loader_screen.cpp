/*
 * Shows the page during a load, then swaps it for an opaque cover that fades to reveal the new
 * scene. UpdateStartLoadScene comes first, since it switches the page on and keeps the timing that
 * ResetWhenSceneChanged reads later. The fade out runs as a flow of its own, so the caller does
 * not wait for it.
 */
#include "game/shell/scene_loader/scene_loader_screen.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Game::SceneLoading {

void SceneLoaderScreen::UpdateStartLoadScene(const SceneLoadingInfo& info) {
    _sceneLoadingInfo = info;
    _rootCanvasGroup->GetNode().SetActive(true);
}

Engine::Task<> SceneLoaderScreen::PrepareLoadingSceneAsync() {
    UpdateLoadingProgress(0);
    co_await Engine::Tweens::Fade(*_rootCanvasGroup, 1, _startLoadSceneDelay)
        .From(0.0f)
        .SetEase(Engine::Ease::InOutCubic)
        .Unscaled();
}

void SceneLoaderScreen::ResetWhenSceneChanged(std::function<void()> afterSceneAppearedAction) {
    // The last fade left the cover at zero alpha or below, so it is made opaque again before it
    // replaces the page.
    _fadeImageCanvas->SetAlpha(1);
    _fadeImageCanvas->GetNode().SetActive(true);
    _rootCanvasGroup->GetNode().SetActive(false);
    // Without a load so far, as for the first scene of a run, there is no info: no delay then, and
    // the screen's own speed. Once set, the info also serves later changes of scene.
    const float delay = _sceneLoadingInfo ? _sceneLoadingInfo->fadeInDelay : 0;
    const float speed = _sceneLoadingInfo ? _sceneLoadingInfo->fadeInSpeed : _sceneFirstLoadFadeInSpeed;
    StartFlow(FadeSceneIn(delay, speed, std::move(afterSceneAppearedAction)));
}

void SceneLoaderScreen::Hide() {
    _fadeImageCanvas->GetNode().SetActive(false);
    _rootCanvasGroup->GetNode().SetActive(false);
}

Engine::Task<> SceneLoaderScreen::FadeSceneIn(float delay, float speed,
                                              std::function<void()> afterSceneAppearedAction) {
    if (delay > 0) co_await Engine::DelayUnscaled(delay);
    // At speed 3 and 0.02 seconds a frame, alpha drops by 0.06 a frame. A speed of 0 would never
    // end the loop, so it skips the fade and the cover goes at once.
    while (speed > 0 && _fadeImageCanvas->Alpha() > 0) {
        _fadeImageCanvas->SetAlpha(_fadeImageCanvas->Alpha() - Engine::Time::UnscaledDelta() * speed);
        co_await Engine::NextFrame();
    }
    if (afterSceneAppearedAction) afterSceneAppearedAction();
    Hide();
}

}  // namespace Game::SceneLoading
