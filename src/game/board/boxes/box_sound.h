// Sound settings of a box. They are not played: a box asks the audio controller for its sounds by id.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Game {

class BoxSound final : public Engine::Component {
public:
    std::string clipBoxFinish;
    std::vector<std::string> clipMeows;

    void PlaySoundFinish() const {}
    void PlaySoundMeow() const {}
};

}  // namespace Game
