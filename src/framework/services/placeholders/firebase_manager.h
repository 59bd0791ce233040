// Starts the framework's own cloud services. A placeholder: they never start. The game has its own analytics object.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Quendel {

class FirebaseManager final : public Engine::Component {
public:
    explicit FirebaseManager(bool survivesScenes = false) : dontDestroy(survivesScenes) {}

    // The first one to wake; any later one destroys its node.
    static Engine::Ref<FirebaseManager> Instance() { return m_Instance; }

    static void Init(const std::function<void(bool succeeded)>& onFinished = {});
    // Ignored until initialised.
    static void SetUser(std::string id, std::string name);

    static inline bool initialized = false;
    static inline std::string userId;
    static inline std::string userName;

private:
    void OnCreate() override;

    static inline Engine::Ref<FirebaseManager> m_Instance;
    bool dontDestroy;
};

}  // namespace Quendel
