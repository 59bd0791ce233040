#include "services/local/local_store_page.h"

#include "engine/core/app_info.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"

namespace Services {

void LocalStorePage::ShowReview() {
    Engine::Device::OpenUrl("market://details?id=" + Engine::AppInfo::Current().identifier);
}

Engine::Task<std::string> LocalStorePage::RequestReviewFlow() {
    co_await Engine::NextFrame();
    co_return std::string();
}

Engine::Task<std::string> LocalStorePage::LaunchReviewFlow() {
    co_await Engine::NextFrame();
    Engine::Log::Info("The simulated store would ask for a review now.");
    co_return std::string();
}

}  // namespace Services
