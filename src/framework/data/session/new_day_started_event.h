// Raised when the local date changes while the game is running or in the background.
#pragma once

namespace Quendel {

struct NewDayStartedEvent {};

}  // namespace Quendel
