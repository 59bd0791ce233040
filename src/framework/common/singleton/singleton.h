// The base of a component of which a scene has one. A blank one is made on demand, and dies with its scene.
#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace Quendel {

template <class T>
class Singleton : public Engine::Component {
public:
    static T& Instance() {
        if (!s_instance) s_instance = Engine::Scenes::FindFirst<T>();
        if (!s_instance) s_instance = Engine::Node::Create(Engine::ShortTypeName<T>()).template Add<T>();
        return *s_instance;
    }

protected:
    // Overrides of these two call them first.
    void OnCreate() override {
        if (!s_instance) s_instance = static_cast<T*>(this);
        if (s_instance.Get() != this) GetNode().Destroy();
    }
    void OnDestroy() override {
        if (s_instance.Get() == this) s_instance = nullptr;
    }

private:
    static inline Engine::Ref<T> s_instance;
};

}  // namespace Quendel
