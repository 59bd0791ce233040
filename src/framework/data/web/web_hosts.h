// Which hosts answer the web requests: assets/config/WebHosts.json.
#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "services/web_service.h"

namespace Quendel {

// Each is a host name, reached over HTTPS. One that begins with a scheme of its own, as a development server does, is
// taken as it stands.
struct WebHosts {
    static constexpr const char* TOVAR_TIME_API = "/gettime.php";
    static constexpr const char* WORLD_TIME_API = "/api/timezone/Etc/UTC";
    static constexpr const char* IP_INFO_API = "/json";

    std::string time;
    std::string worldTime;
    std::string ipInfo;

    static WebHosts Current();

    // None when no host is set for it.
    std::optional<std::string> Url(Services::WebEndpoint endpoint) const;
};
BOOST_DESCRIBE_STRUCT(WebHosts, (), (time, worldTime, ipInfo))

}  // namespace Quendel
