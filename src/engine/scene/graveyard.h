// End-of-frame destruction. Even an object destroyed at once keeps its memory until then, so that a call still running
// on it finishes safely. Private to the engine's scene code.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace Engine::Graveyard {

void Schedule(std::function<void()> destruction);
void Bury(std::unique_ptr<Object> object);
// Runs what is scheduled, and what that schedules, then frees what is buried.
void Flush();

}  // namespace Engine::Graveyard
