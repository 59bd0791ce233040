// The first scene: the splash, and the objects that last for the whole run.
#pragma once

namespace Game {

void RegisterStartScene();

}  // namespace Game
