#include "services/local/local_store_page.h"

#include "engine/core/app_info.h"
#include "engine/core/device.h"
#include "engine/task/wait.h"

namespace Services {

void LocalStorePage::ShowReview() {
    const std::string url = "market://details?id=" + Engine::AppInfo::Current().identifier;
    if (_sheet != nullptr) return _sheet->ShowStorePage(url);
    Engine::Device::OpenUrl(url);
}

Engine::Task<std::string> LocalStorePage::RequestReviewFlow() {
    co_await Engine::NextFrame();
    co_await Latency();
    co_return CanReachServer() ? std::string() : std::string(kNetworkError);
}

Engine::Task<std::string> LocalStorePage::LaunchReviewFlow() {
    co_await Engine::NextFrame();
    if (_sheet == nullptr) co_return std::string();
    // Shared with the sheet, which may answer after this flow has been dropped.
    const auto closed = std::make_shared<bool>(false);
    _sheet->AskForReview([closed] { *closed = true; });
    co_await Engine::Until([closed] { return *closed; });
    co_return std::string();
}

}  // namespace Services
