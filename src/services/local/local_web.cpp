#include "services/local/local_web.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/json.h"

namespace Services {
namespace {

constexpr int kOk = 200;

std::string Body(WebEndpoint endpoint) {
    using Engine::Json;
    const int64_t now = Engine::Clock::UtcNow().ToUnixSeconds();
    if (endpoint == WebEndpoint::Time) return std::to_string(now);
    if (endpoint == WebEndpoint::WorldTime) return Json::Object({{"unixtime", now}}).Dump();
    const std::string& country = Engine::Device::Facts().country;
    return Json::Object({{"ip", "127.0.0.1"}, {"country", country.empty() ? "US" : country}}).Dump();
}

}  // namespace

void LocalWeb::Get(WebEndpoint endpoint, Engine::HttpCallback callback) {
    AnswerLater([this, endpoint, callback = std::move(callback)] {
        callback(CanReachServer() ? Engine::HttpResponse{.status = kOk, .body = Body(endpoint)}
                                  : Engine::HttpResponse{.error = "Cannot reach the server"});
    });
}

}  // namespace Services
