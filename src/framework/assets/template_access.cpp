/*
 * Tests the component before reading its node's name, so callers can pass a failed lookup straight
 * in.
 */
#include "framework/assets/template_access.h"

#include <string>

#include "framework/common/debug.h"

namespace Quendel::TemplateAccess {

void Log(std::string_view what, const Engine::Component* component) {
    if (component) Debug::Log(std::string(what) + component->GetNode().Name());
}

}  // namespace Quendel::TemplateAccess
