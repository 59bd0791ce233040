// A child that wants to know when an arranger's animation starts to move it, and when that is over.
#pragma once

#include "engine/scene/node.h"

namespace Quendel {

class ITweenItem {
public:
    // Not plain OnStart, which in a component would also override the start hook.
    virtual void OnTweenStart() = 0;
    virtual void OnTweenFinish() = 0;

    // Calls the hook if the child still exists and has such a component.
    static void Tell(const Engine::Ref<Engine::Node>& child, void (ITweenItem::*hook)()) {
        if (ITweenItem* item = child ? child->Get<ITweenItem>() : nullptr) (item->*hook)();
    }

protected:
    ~ITweenItem() = default;
};

}  // namespace Quendel
