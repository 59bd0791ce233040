// The web services that tell the true time and the player's country. A request goes over HTTP when the settings name a
// host for it, and otherwise to the service installed under this interface.
#pragma once

#include "engine/core/http.h"

namespace Services {

enum class WebEndpoint {
    // UTC Unix seconds as plain text.
    Time,
    // A JSON object with the same in "unixtime".
    WorldTime,
    // A JSON object with the strings "ip", "city", "region", "country" and "timezone".
    IpInfo,
};

class WebService {
public:
    virtual ~WebService() = default;

    virtual void Get(WebEndpoint endpoint, Engine::HttpCallback callback) = 0;
};

}  // namespace Services
