// What a run of completed boxes is worth, and how long the player has to keep it going.
#pragma once

namespace Game::ComboRules {

// The stars for the box that makes the combo this long.
int Stars(int combo);
float DecaySeconds(int combo);

}  // namespace Game::ComboRules
