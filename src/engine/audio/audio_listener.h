// Marks the node that stands for the player's ears. The mix is not spatial: sounds hang under it only to have a home.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class AudioListener : public Component {};

}  // namespace Engine
