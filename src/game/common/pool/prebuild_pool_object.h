// For a component on the root of a pooled prefab that wants to prepare each new copy once.
#pragma once

namespace Game {

class IPrebuildPoolObject {
public:
    virtual ~IPrebuildPoolObject() = default;

    virtual void Prebuild() = 0;
};

}  // namespace Game
