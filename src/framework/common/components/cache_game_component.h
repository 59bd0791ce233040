// A component that keeps hold of its node, and of one other component on that node.
#pragma once

#include "engine/scene/node.h"

namespace Quendel {

template <class T>
class CacheGameComponent : public Engine::Component {
public:
    Engine::Ref<Engine::Node> CachedTransform;
    Engine::Ref<T> component;

    virtual void Reset() { GetReference(); }

protected:
    void OnCreate() override {
        if (!CachedTransform) CachedTransform = GetNode();
        GetReference();
    }

private:
    void GetReference() {
        if (!component) component = GetNode().template Get<T>();
    }
};

}  // namespace Quendel
