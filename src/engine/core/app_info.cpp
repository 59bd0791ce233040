/*
 * Keeps one shared record, which Install replaces as a whole, defaults included.
 */
#include "engine/core/app_info.h"

#include <utility>

#include "engine/core/immortal.h"

namespace Engine {

const AppInfo& AppInfo::Current() {
    return Immortal<AppInfo>();
}

void AppInfo::Install(AppInfo info) {
    Immortal<AppInfo>() = std::move(info);
}

}  // namespace Engine
