// Answers the time and country requests from the device's own clock and locale.
#pragma once

#include "services/local/stand_in.h"
#include "services/web_service.h"

namespace Services {

class LocalWeb final : public WebService, public StandIn {
public:
    void Get(WebEndpoint endpoint, Engine::HttpCallback callback) override;
};

}  // namespace Services
