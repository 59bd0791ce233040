#include "services/local/local_store_page.h"

#include "engine/core/app_info.h"
#include "engine/core/device.h"

namespace Services {

void LocalStorePage::ShowReview() {
    Engine::Device::OpenUrl("market://details?id=" + Engine::AppInfo::Current().identifier);
}

}  // namespace Services
