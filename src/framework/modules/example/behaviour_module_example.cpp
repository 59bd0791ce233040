/*
 * Ties the module's place in the manager's list to the life of its scene component: it registers
 * on creation and unregisters on destruction. m_isRegistered carries the outcome from the one to
 * the other.
 */
#include "framework/modules/example/behaviour_module_example.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/modules/module_manager.h"

namespace Quendel::ModulePattern::Example {

std::string BehaviourModuleExample::ModuleID() const {
    return fmt::format("BehaviourModule_{}", GetNode().InstanceId());
}

void BehaviourModuleExample::OnCreate() {
    Report("Created");
    ModuleManager* manager = ModuleManager::Instance();
    // False when there is no manager, or when a module of this exact class is already active.
    m_isRegistered = manager && manager->RegisterExistingModule(this);
    if (!m_isRegistered) {
        Engine::Log::Warning("[BehaviourModuleExample] Registration failed, perhaps as a duplicate. ID: {}",
                             ModuleID());
    }
}

void BehaviourModuleExample::OnDestroy() {
    Report("Destroyed");
    if (!m_isRegistered) return;
    if (ModuleManager* manager = ModuleManager::Instance()) manager->UnregisterModule(this);
}

void BehaviourModuleExample::Report(std::string_view what) const {
    Engine::Log::Info("[BehaviourModuleExample] {}. ID: {}", what, ModuleID());
}

}  // namespace Quendel::ModulePattern::Example
