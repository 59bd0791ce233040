// Detaches its node from any parent and lets it survive scene changes.
#pragma once

#include "engine/scene/node.h"

namespace Nobrin {

class PersistentRoot final : public Engine::Component {
private:
    void OnCreate() override {
        GetNode().SetParent(nullptr);
        GetNode().MakePersistent();
    }
};

}  // namespace Nobrin
