// What a player can read right now, for tests and the playtest driver.
#pragma once

#include <string>
#include <vector>

namespace Engine {

// The words, without tags, of every label and world text that is on screen and neither faded out, scaled to nothing
// nor clipped away, in tree order. Text that something else merely covers is included.
std::vector<std::string> VisibleTexts();

}  // namespace Engine
