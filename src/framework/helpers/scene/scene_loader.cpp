/*
 * Starts a load or unload and hands its progress to a flow that TimerEventsGlobal runs frame by
 * frame. A load is held back first; the flow then follows it, waits out any fixed time left,
 * reports 1, completes and may allow activation. Unloading shares that flow with no fixed time,
 * while LoadScene uses neither the flow nor callbacks.
 */
#include "framework/helpers/scene/scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/task/task.h"
#include "framework/common/timers/timer_events_global.h"
#include "framework/helpers/qutil/lists.h"

namespace Quendel::SceneLoader {
namespace {

namespace Scenes = Engine::Scenes;
using Load = std::shared_ptr<Engine::SceneLoad>;
using QUtilExtension::Raise;

// Where a load that is held back stops.
constexpr float kLoadedProgress = 0.9f;
// The share of the bar that is kept for waiting out a fixed time.
constexpr float kFakeProgress = 0.25f;

Scenes::Mode ModeOf(bool isAdditive) {
    return isAdditive ? Scenes::Mode::Additive : Scenes::Mode::Single;
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Task<> IEProcessOperation(Load load, bool autoActive, OnProgress onProgress, OnCompleted onCompleted,
                                  float fixedLoadTime) {
    Raise(onProgress, 0.0f);
    const double startTime = Engine::Time::Unscaled();
    float progress = 0;
    do {
        // A raw 0.45 counts as 0.5, and is reported as 0.375 when a fixed time reserves the last
        // quarter of the bar.
        progress = Engine::Clamp01(load->progress / kLoadedProgress);
        Raise(onProgress, fixedLoadTime > 0 ? progress * (1 - kFakeProgress) : progress);
        co_await Engine::NextFrame();
    } while (!load->done && progress < 1);

    const float additionalTime = fixedLoadTime - float(Engine::Time::Unscaled() - startTime);
    // Skipped when loading used up the fixed time, which also keeps the division off zero. With
    // 0.5 left to wait, 0.25 waited reports 0.875.
    for (float waited = Engine::Time::Delta(); additionalTime > 0 && waited <= additionalTime;
         waited += Engine::Time::Delta()) {
        Raise(onProgress, 1 - kFakeProgress + waited / additionalTime * kFakeProgress);
        co_await Engine::NextFrame();
    }
    Raise(onProgress, 1.0f);
    // Completion is raised before activation is allowed, so with `autoActive` the callback still
    // runs ahead of this flow's release of the scene.
    Raise(onCompleted);
    if (autoActive) load->allowActivation = true;
}

}  // namespace

Load LoadSceneAsync(std::string_view scene, bool isAdditive, bool autoActive, OnProgress onProgress,
                    OnCompleted onCompleted, float fixedLoadTime, bool reLoad) {
    // Both callbacks run inside this call, before the caller gets its null.
    if (Scenes::FindLoaded(scene) != nullptr && !reLoad) {
        Raise(onProgress, 1.0f);
        Raise(onCompleted);
        return nullptr;
    }
    // Neither callback is raised for an unknown scene; the log and the null are the only signs.
    if (!Scenes::IsRegistered(scene)) {
        Engine::Log::Error("There is no scene named {}", scene);
        return nullptr;
    }
    Load load = Scenes::Load(scene, ModeOf(isAdditive));
    // Set before the flow starts, since a held-back load does not become done and the flow ends on
    // its progress instead.
    load->allowActivation = false;
    TimerEventsGlobal::Instance().StartFlow(
        IEProcessOperation(load, autoActive, std::move(onProgress), std::move(onCompleted), fixedLoadTime));
    return load;
}

void LoadScene(std::string_view scene, bool isAdditive, bool reload) {
    if (Scenes::FindLoaded(scene) == nullptr || reload) Scenes::Load(scene, ModeOf(isAdditive));
}

Load UnloadSceneAsync(std::string_view scene, OnProgress onProgress, OnCompleted onCompleted) {
    if (Scenes::FindLoaded(scene) == nullptr) {
        Raise(onProgress, 1.0f);
        return nullptr;
    }
    Load unload = Scenes::Unload(scene);
    // Passing false for `autoActive` leaves the activation flag alone.
    TimerEventsGlobal::Instance().StartFlow(
        IEProcessOperation(unload, false, std::move(onProgress), std::move(onCompleted), 0));
    return unload;
}

Load UnloadScene(const Engine::Scene& scene, OnProgress onProgress, OnCompleted onCompleted) {
    return UnloadSceneAsync(scene.Name(), std::move(onProgress), std::move(onCompleted));
}

}  // namespace Quendel::SceneLoader
