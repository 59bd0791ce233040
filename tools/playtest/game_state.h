// What a script can see of the running game.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace Playtest::GameState {

// Every key, as `state` prints it.
Engine::Json Whole();
// One key. Throws UsageError for an unknown key.
Engine::Json Read(std::string_view key);
// Whether that key equals `value` or, being a list, holds it. Throws UsageError for an unknown key.
bool Matches(std::string_view key, std::string_view value);

}  // namespace Playtest::GameState
