// The base of a component of which the run has one. It survives scene changes, and a blank one is made on demand.
#pragma once

#include <mutex>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace Quendel {

// Each `Family` keeps its own instance of T.
template <class T, class Family = void>
class PersistentMonoSingleton : public Engine::Component {
public:
    static T& Instance() {
        if (s_instance) return *s_instance;
        const std::scoped_lock lock(s_locker);
        s_instance = Engine::Scenes::FindFirst<T>();
        if (!s_instance) {
            Engine::Node& node = Engine::Node::Create({});
            s_instance = node.Add<T>();
            node.SetName(Engine::ShortTypeName<T>());
            node.MakePersistent();
        }
        return *s_instance;
    }

    // For disable and destroy hooks, which must not bring back an instance that is already gone.
    static bool HasInstance() { return static_cast<bool>(s_instance); }

protected:
    // An override calls this first. A duplicate's node goes at the end of the frame, so the rest of the hook still
    // runs.
    void OnCreate() override {
        const std::scoped_lock lock(s_locker);
        if (s_instance && s_instance.Get() != this) return GetNode().Destroy();
        s_instance = static_cast<T*>(this);
        GetNode().SetName("[PersistentSingleton] " + Engine::ShortTypeName<T>());
        GetNode().MakePersistent();
    }

private:
    static inline Engine::Ref<T> s_instance;
    // Re-entered when a request creates the component, whose wake-up takes it again.
    static inline std::recursive_mutex s_locker;
};

}  // namespace Quendel
