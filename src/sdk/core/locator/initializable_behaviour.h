// The base of a component that is handed what it depends on, in place of looking it up.
#pragma once

#include "engine/scene/component.h"

namespace Nobrin {

template <class T>
class InitializableBehaviour : public Engine::Component {
public:
    virtual void Init(T value) = 0;
};

}  // namespace Nobrin
