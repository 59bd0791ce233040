/*
 * Turns an endpoint into a full address by joining the host configured for it with that service's
 * fixed path. An endpoint without a host gives none, which lets the caller choose another route.
 */
#include "framework/data/web/web_hosts.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace Quendel {
namespace {

std::optional<std::string> Join(const std::string& host, const char* path) {
    if (host.empty()) return std::nullopt;
    return (Engine::Strings::Contains(host, "://") ? "" : "https://") + host + path;
}

}  // namespace

WebHosts WebHosts::Current() {
    // Without a readable config all hosts stay empty, so Url gives none for each endpoint.
    const auto settings = Engine::Assets::LoadConfig<WebHosts>();
    return settings ? *settings : WebHosts();
}

std::optional<std::string> WebHosts::Url(Services::WebEndpoint endpoint) const {
    switch (endpoint) {
        case Services::WebEndpoint::Time: return Join(time, TOVAR_TIME_API);
        case Services::WebEndpoint::WorldTime: return Join(worldTime, WORLD_TIME_API);
        case Services::WebEndpoint::IpInfo: return Join(ipInfo, IP_INFO_API);
    }
    return std::nullopt;
}

}  // namespace Quendel
