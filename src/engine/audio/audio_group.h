// A gain bus: one volume for all the sources that send their output to it.
#pragma once

#include "engine/core/event.h"

namespace Engine {

class AudioGroup {
public:
    float Volume() const { return _volume; }
    void SetVolume(float volume) {
        _volume = volume;
        _changed.Raise();
    }
    Event<>& Changed() { return _changed; }

private:
    float _volume = 1;
    Event<> _changed;
};

}  // namespace Engine
