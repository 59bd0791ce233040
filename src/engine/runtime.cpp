/*
 * Runs the game frame by frame and takes it through pause, resume, quit and reset. One State holds
 * the flags, the fixed-step clock and the owner of game-long flows. Pausing or quitting stops
 * RunFrame at its first line, while Redraw still works in a pause. Pause and Quit send their hooks
 * first and then go through Suspend, which tells the listeners and saves the preferences.
 */
#include "engine/runtime.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/http.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/debug_draw.h"
#include "engine/render/texture_sheet.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/ticker.h"
#include "engine/storage/preferences.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Engine::Runtime {
namespace {

struct State {
    Object lifetime;
    Event<> suspending;
    double unsteppedTime = 0;
    int64_t fixedSteps = 0;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitting = false;
};

[[gnu::hot]] State& TheState() {
    return Immortal<State>();
}

// Frame time is saved up and spent in whole steps, and the rest carries over: a frame of 2.6 fixed
// deltas runs two steps and leaves 0.6, so an equal frame after it runs three. A short frame may
// run none.
[[gnu::hot]] void RunFixedSteps() {
    double& unstepped = TheState().unsteppedTime;
    for (unstepped += Time::Delta(); unstepped >= Time::kFixedDelta; unstepped -= Time::kFixedDelta) {
        // Counted before the hooks run, so that they read the number of the present step, 1 in the
        // first.
        ++TheState().fixedSteps;
        Ticker::RunFixedUpdates();
        Tweens::FixedStep();
    }
}

void Suspend() {
    TheState().suspending.Visit([](const auto& listener) { Log::Guarded(listener); });
    // Whatever is still unsaved, which those who asked for their changes to be kept have tried already.
    const Prefs::NotProgress routine;
    // Comes after the listeners, so that preferences they set are saved too.
    Prefs::Save();
}

}  // namespace

[[gnu::hot]] void RunFrame(double seconds, const std::function<void()>& draw) {
    if (IsPaused() || IsQuitting()) return;
    Time::Advance(seconds);
    DebugDrawing::Advance(float(seconds));
    Http::Pump();
    Scenes::RunRequests();
    Canvas::FitAll();
    Ticker::RunStarts();
    Input::BeginFrame();
    PointerRouter::Dispatch();

    RunFixedSteps();
    Ticker::RunUpdates();
    Tweens::Step();
    Wait::ResumeDue();
    Ticker::RunLateUpdates();
    // Layout waits until updates, tweens and flows have changed what they will, so that `draw`
    // sees this frame's result.
    Layout::Update();

    if (draw) Log::Guarded(draw);
    Graveyard::Flush();
}

void Redraw(const std::function<void()>& draw) {
    if (IsQuitting()) return;
    Layout::Update();
    if (draw) Log::Guarded(draw);
}

void Pause() {
    if (std::exchange(TheState().paused, true)) return;
    Input::PostReleaseAll();
    Ticker::SendPause(true);
    Ticker::SendFocus(false);
    AudioDevice::Current().SetSuspended(true);
    Suspend();
}

void Resume(double secondsAway) {
    if (!std::exchange(TheState().paused, false)) return;
    Time::SkipPause(secondsAway);
    AudioDevice::Current().SetSuspended(false);
    Ticker::SendPause(false);
    Ticker::SendFocus(true);
}

bool IsPaused() {
    return TheState().paused;
}

void Quit() {
    // Set before the hooks, which thus see IsQuitting true; a second Quit does nothing. Quitting
    // from a pause raises Suspending once more.
    if (std::exchange(TheState().quitting, true)) return;
    Ticker::SendQuit();
    // The sound fades out as it does for a pause, before the scenes' voices stop mid-wave and the device closes.
    AudioDevice::Current().SetSuspended(true);
    // The scenes still stand here, so listeners can save from them.
    Suspend();
    Lifetime().StopFlows();
    Scenes::DestroyAll();
    AudioDevice::Install(nullptr);
}

void Reset() {
    Lifetime().StopFlows();
    Scenes::Forget();
    // Places on the sheet carry its generation, so it is cleared rather than made anew.
    TextureSheet::Shared().Clear();
    Detail::run.fetch_add(1, std::memory_order_relaxed);
}

bool IsQuitting() {
    return TheState().quitting;
}

Event<>& Suspending() {
    return TheState().suspending;
}

Object& Lifetime() {
    return TheState().lifetime;
}

int64_t FixedStepCount() {
    return TheState().fixedSteps;
}

int TargetFrameRate() {
    return TheState().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or less becomes 1.
    TheState().targetFrameRate = std::max(1, framesPerSecond);
}

}  // namespace Engine::Runtime
