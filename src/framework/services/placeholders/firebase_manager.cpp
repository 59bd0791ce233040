/*
 * Keeps one manager component as the shared instance, and answers a start request with failure
 * while the services are not initialised.
 */
#include "framework/services/placeholders/firebase_manager.h"

#include "engine/scene/node.h"
#include "framework/services/placeholders/notify.h"

namespace Quendel {

void FirebaseManager::Init(const std::function<void(bool)>& onFinished) {
    if (!initialized) Notify(onFinished, false);
}

void FirebaseManager::SetUser(std::string id, std::string name) {
    if (!initialized) return;
    userId = std::move(id);
    userName = std::move(name);
}

void FirebaseManager::OnCreate() {
    // Returns before m_Instance is touched, so the first manager stays the shared one.
    if (m_Instance) return GetNode().Destroy();
    m_Instance = this;
    if (dontDestroy) GetNode().MakePersistent();
}

}  // namespace Quendel
