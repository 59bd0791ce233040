// The frame loop and the life of the application. A host (the window, the playtest driver, a test) drives it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/event.h"

namespace Engine::Runtime {

// Runs one frame of that length: scene loads, input, fixed steps, updates, tweens and flows, late updates, layout,
// `draw`, and destruction.
void RunFrame(double seconds, const std::function<void()>& draw = {});

// Lays the scenes out again at the screen's present size and runs `draw`, with no time passing and no hooks sent: for a
// host whose window changed size or lost what it showed while no frames run.
void Redraw(const std::function<void()>& draw);

// Leaving sends pause and then focus-lost; returning sends resume and then focus-gained. No frame runs in between.
void Pause();
void Resume(double secondsAway);
bool IsPaused();

// Sends the quit hook, raises Suspending and destroys every scene.
void Quit();
// True from the start of Quit on, when nothing should be created on demand any more.
bool IsQuitting();
// Raised after the hooks of a pause or a quit: the last chance to write anything down.
Event<>& Suspending();

// Ends this run of the game without sending its hooks, destroys every scene and forgets all of the run's state, as
// if the process had just started. For a program that runs the game more than once, such as the tests.
void Reset();

// The owner for flows and listeners that belong to no object and last as long as the game.
Object& Lifetime();

// How many fixed steps have run since the start: a clock for what poses at some of them only, all in the same ones.
int64_t FixedStepCount();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Runtime
