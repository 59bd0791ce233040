/*
 * Fetches the server time and the player's address data, and derives the online status from how
 * those requests fare. Initialize starts a loop that repeats both requests until two answers have
 * been read. Each request goes through Send, which picks the route and holds a flag while it is
 * under way; a reader then stores the result in the one shared State. The getters only look at
 * that State and send nothing.
 */
#include "framework/data/web/web_request_helper.h"

#include <stdexcept>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/immortal.h"
#include "engine/core/json_binding.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/task/task.h"
#include "framework/common/debug.h"
#include "framework/data/time/time_helper.h"
#include "framework/data/web/web_hosts.h"
#include "services/registry.h"

namespace Quendel::WebRequestHelper {
namespace {

using Engine::HttpResponse;
using Services::WebEndpoint;

constexpr int kOk = 200;
constexpr float kRetrySeconds = 3;

struct State {
    Engine::Event<bool> onlineStatusChanged;
    bool initialized = false;
    bool isOnline = false;
    // Answers that the retry loop still waits for: one time and one address.
    int connectionChecks = 2;

    // Set by Send and cleared when the answer comes. Both time sources share it, so a request to
    // one also holds back the other.
    bool requestingServerTime = false;
    Engine::DateTime serverTime;
    // The unscaled time at which it arrived; 0 until then.
    double getServerTimeAt = 0;

    bool requestingIpInfo = false;
    IPInfo ipInfo;
};

State& TheState() {
    return Engine::Immortal<State>();
}

bool IsReachable() {
    return Engine::Device::InternetReachability() != Engine::Reachability::NotReachable;
}

void SetOnlineStatus(bool isOnline) {
    // The new value is stored before the event is raised, so a handler that reads the status sees
    // it. Repeating the present status raises nothing.
    if (std::exchange(TheState().isOnline, isOnline) != isOnline) OnlineStatusChanged().Raise(isOnline);
}

// Sends nothing while the flag says that such a request is under way.
void Send(WebEndpoint endpoint, bool State::* underWay, Engine::HttpCallback onAnswer) {
    // A configured host wins over the registered service.
    const auto url = WebHosts::Current().Url(endpoint);
    auto* service = Services::Find<Services::WebService>();
    // The route is checked first, because the exchange sets the flag: with nothing to send to, it
    // would stay set and block all later requests.
    if ((!url && !service) || std::exchange(TheState().*underWay, true)) return;

    auto finish = [underWay, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        // Cleared before the callback runs, so that a reader that throws does not leave the
        // request marked as under way.
        TheState().*underWay = false;
        onAnswer(response);
    };
    if (url) {
        Engine::Http::Get(*url, std::move(finish));
    } else {
        service->Get(endpoint, std::move(finish));
    }
}

void RequestTime(WebEndpoint endpoint, bool renew, void (*read)(const std::string& body)) {
    // Comes before the check for a known time, so that a lost connection is noticed even when
    // there is nothing left to fetch.
    if (!IsReachable()) return SetOnlineStatus(false);
    if (GetServerTimeUtc() && !renew) return;
    Send(endpoint, &State::requestingServerTime, [read](const HttpResponse& response) {
        if (!response.Succeeded() || response.status != kOk) return;
        // A 200 answer counts as being online even if its body then proves unreadable.
        SetOnlineStatus(true);
        read(response.body);
    });
}

void StoreServerTime(int32_t unixSeconds) {
    TheState().serverTime = TimeHelper::UnixTimestampToDateTime(unixSeconds);
    TheState().getServerTimeAt = Engine::Time::Unscaled();
}

void ReadPlainTime(const std::string& body) {
    const auto seconds = Engine::ParseInt(body);
    // A body that is no number leaves the stored time and the counter alone.
    if (!seconds) return;
    StoreServerTime(*seconds);
    --TheState().connectionChecks;
}

void ReadWorldTime(const std::string& body) {
    const auto json = Engine::Json::Parse(body);
    if (!json || !(*json)["unixtime"].IsNumber()) throw std::runtime_error("The world-time answer holds no time.");
    StoreServerTime((*json)["unixtime"].AsInt());
}

void ReadIpInfo(const HttpResponse& response) {
    if (!response.Succeeded()) return Debug::LogError(response.error);
    SetOnlineStatus(true);
    std::string error;
    auto info = Engine::ParseJson<IPInfo>(response.body, &error);
    // Thrown before anything is stored, so the address stays empty and the next round asks again.
    if (!info) throw std::runtime_error("The IP-information answer cannot be read: " + error);
    TheState().ipInfo = std::move(*info);
    --TheState().connectionChecks;
}

Engine::Task<> UpdateInternetStateAsync() {
    // Asks at once, then waits. A round that comes while an answer is pending sends no second
    // request, and one for data already held sends none either.
    while (TheState().connectionChecks > 0) {
        RequestTovarTime();
        RequestIpInfo();
        co_await Engine::Delay(kRetrySeconds);
    }
}

}  // namespace

void Initialize() {
    // The exchange marks the start at once, so a second call cannot run a second loop that draws
    // on the same counter.
    if (!std::exchange(TheState().initialized, true)) Engine::Runtime::Lifetime().StartFlow(UpdateInternetStateAsync());
}

void RequestTovarTime(bool renew) {
    RequestTime(WebEndpoint::Time, renew, ReadPlainTime);
}

void RequestUtcTime(bool renew) {
    RequestTime(WebEndpoint::WorldTime, renew, ReadWorldTime);
}

void RequestIpInfo() {
    if (!IsReachable()) return SetOnlineStatus(false);
    if (IpInfo().ip.empty()) Send(WebEndpoint::IpInfo, &State::requestingIpInfo, ReadIpInfo);
}

std::optional<Engine::DateTime> GetServerTimeUtc() {
    const State& state = TheState();
    if (state.getServerTimeAt <= 0) return std::nullopt;
    // A time of 10:00:00 that arrived at 12 seconds on the unscaled clock reads 10:00:30 when that
    // clock shows 42.
    return state.serverTime.AddSeconds(Engine::Time::Unscaled() - state.getServerTimeAt);
}

const IPInfo& IpInfo() {
    return TheState().ipInfo;
}

bool IsOnline() {
    // The stored flag changes only when a request is tried or answered, so the connection is
    // checked afresh here. This check raises no event.
    return TheState().isOnline && IsReachable();
}

Engine::Event<bool>& OnlineStatusChanged() {
    return TheState().onlineStatusChanged;
}

}  // namespace Quendel::WebRequestHelper
