// The base of a component of which a scene has one. It is never created on demand, and dies with its scene.
#pragma once

#include <mutex>

#include "engine/scene/scene.h"

namespace Quendel {

// Each `Family` keeps its own instance of T.
template <class T, class Family = void>
class MonoSingleton : public Engine::Component {
public:
    // Absent while no active node carries a T.
    static Engine::Ref<T> Instance() {
        if (s_instance) return s_instance;
        const std::scoped_lock lock(s_locker);
        s_instance = Engine::Scenes::FindFirst<T>();
        return s_instance;
    }

    virtual void Dispose() {}

protected:
    // An override calls this first. A duplicate's node goes at the end of the frame, so the rest of the hook still
    // runs.
    void OnCreate() override {
        const std::scoped_lock lock(s_locker);
        if (!s_instance) s_instance = static_cast<T*>(this);
        if (s_instance.Get() != this) GetNode().Destroy();
    }

private:
    static inline Engine::Ref<T> s_instance;
    // Re-entered when a request creates the component, whose wake-up takes it again.
    static inline std::recursive_mutex s_locker;
};

}  // namespace Quendel
