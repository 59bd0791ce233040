/*
 * Drives the web request helper through its fetches of the time and of the IP details, and checks
 * what callers then read back. The fixture puts a virtual clock, a virtual device and a scripted
 * HTTP responder in place, so a test sets answers by URL, runs frames to deliver them and looks at
 * the recorded requests. One test swaps the responder for the curl client and talks to a loopback
 * server instead.
 */
#include "framework/data/web/web_request_helper.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/http.h"
#include "framework/data/time/time_helper.h"
#include "platform/network/curl_http_client.h"
#include "services/local/local_services.h"
#include "support/frames.h"
#include "support/loopback_server.h"

namespace Quendel::WebRequestHelper {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

// Noon UTC on 7 March 2026, far enough from the served times that a result shows which clock it
// came from.
constexpr int kDeviceTime = 1772884800;
constexpr char kTimeUrl[] = "https://time.test/gettime.php";
constexpr char kWorldTimeUrl[] = "https://world.test/api/timezone/Etc/UTC";
constexpr char kIpUrl[] = "https://ip.test/json";

class WebRequests : public testing::Test {
protected:
    WebRequests() {
        Engine::Http::InstallResponder([this](const Engine::HttpRequest& request) {
            // The URL is recorded before the lookup, so requests without a prepared answer are
            // counted too. For those, operator[] inserts and returns a default response.
            asked.push_back(request.url);
            return answers[request.url];
        });
    }

    // Hosts come from this config, so a test has to call this before its first request if it
    // expects the scripted URLs to be asked.
    static void NameHosts() {
        Engine::Assets::OverrideText("config/WebHosts",
                                     R"({"time":"time.test","worldTime":"world.test","ipInfo":"ip.test"})");
    }

    std::shared_ptr<Engine::VirtualClock> clock =
        Engine::Clock::InstallVirtual(Engine::DateTime::FromUnixSeconds(kDeviceTime));
    std::shared_ptr<Engine::VirtualDevice> device = Engine::Device::InstallVirtual();
    std::map<std::string, Engine::HttpResponse> answers;
    std::vector<std::string> asked;
};

TEST_F(WebRequests, WithNoHostsTheDeviceAnswers) {
    Services::InstallLocalServices();
    device->facts.country = "JP";
    Initialize();
    EXPECT_FALSE(IsOnline());

    // Going online takes frames: right after Initialize the state is still offline, even when the
    // device itself supplies the answers.
    RunFrames(2);
    EXPECT_TRUE(IsOnline());
    EXPECT_EQ(IpInfo().country, "JP");
    EXPECT_EQ(GetServerTimeUtc().value().ToUnixSeconds(), kDeviceTime);
    EXPECT_THAT(asked, testing::IsEmpty());
}

TEST_F(WebRequests, ReachesNamedHostsThroughTheRealClient) {
    const Testing::LoopbackServer server;
    // This replaces the fixture's responder, so nothing is added to asked in this test.
    Engine::Http::Install(std::make_shared<Platform::CurlHttpClient>());
    Engine::Assets::OverrideText("config/WebHosts",
                                 Engine::Json::Object({{"time", server.Url()}, {"ipInfo", server.Url()}}).Dump());
    RequestTovarTime();
    EXPECT_THAT(server.Answer("HTTP/1.0 200 OK\r\n\r\n1800000000"), testing::StartsWith("GET /gettime.php "));
    RequestIpInfo();
    EXPECT_THAT(server.Answer("HTTP/1.0 200 OK\r\n\r\n{\"ip\":\"10.0.0.1\",\"country\":\"DE\"}"),
                testing::StartsWith("GET /json "));

    // The client's thread needs real time to finish.
    ASSERT_TRUE(Testing::RunUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return GetServerTimeUtc() && !IpInfo().ip.empty();
    }));
    // The fetched time keeps running while the loop waits, hence a tolerance instead of an exact
    // match.
    EXPECT_NEAR(TimeHelper::GetNowTimestamp(true), 1800000000, 30);
    EXPECT_EQ(IpInfo().country, "DE");
}

TEST_F(WebRequests, TheFetchedTimeRunsOnWhateverTheDeviceClockSays) {
    NameHosts();
    answers[kTimeUrl] = {200, "1800000000\n"};
    RequestTovarTime();
    // Repeats are swallowed both while a request is pending and after a time is known: three calls
    // in this test lead to one entry in asked.
    RequestTovarTime();
    RunFrames();

    clock->SetUtcNow({2001, 1, 1});
    Engine::Runtime::Pause();
    // The 90.4 seconds away are added to the fetched time and the fraction is cut, giving
    // 1800000090. The device clock, set back to 2001, has no say.
    Engine::Runtime::Resume(90.4);
    EXPECT_EQ(TimeHelper::GetNowTimestamp(true), 1800000090);

    RequestTovarTime();
    EXPECT_EQ(asked.size(), 1);
    answers[kWorldTimeUrl] = {200, R"({"unixtime":1900000000})"};
    // With true the request goes out although a time is already known, and its answer replaces
    // that time.
    RequestUtcTime(true);
    RunFrames();
    EXPECT_EQ(TimeHelper::GetNowTimestamp(true), 1900000000);
}

TEST_F(WebRequests, AnAnswerWithoutATimeLeavesTheDeviceClockInCharge) {
    NameHosts();
    // A good body under status 500 or 204 is refused, and so are a fraction, an empty body and
    // JSON without the time.
    for (const Engine::HttpResponse& answer : {Engine::HttpResponse{500, "1800000000"},
                                               {204, "1800000000"},
                                               {200, "1800000000.5"},
                                               {200, ""},
                                               {200, R"({"error":"busy"})"}}) {
        answers[kTimeUrl] = answers[kWorldTimeUrl] = answer;
        RequestTovarTime();
        RunFrames();
        RequestUtcTime();
        RunFrames();
        EXPECT_EQ(TimeHelper::GetNowTimestamp(true), kDeviceTime) << answer.status << " " << answer.body;
    }
    // Five answers times two requests: a failed fetch does not block the next one.
    EXPECT_EQ(asked.size(), 10);
}

TEST_F(WebRequests, AsksAgainUntilBothHaveAnswered) {
    NameHosts();
    std::vector<bool> changes;
    OnlineStatusChanged().Add([&](bool online) { changes.push_back(online); });
    device->reachability = Engine::Reachability::NotReachable;
    Initialize();
    RunSeconds(4);
    EXPECT_THAT(asked, testing::IsEmpty());

    device->reachability = Engine::Reachability::ReachableViaCarrierDataNetwork;
    RunSeconds(3);
    EXPECT_FALSE(IsOnline());
    answers[kTimeUrl] = {200, "1800000000"};
    RunSeconds(3);
    answers[kIpUrl] = {200, R"({"ip":"10.0.0.1","country":"DE","org":"x"})"};
    RunSeconds(30);
    // The first round gets no usable answer and the second gets just the time, so the third asks
    // for the IP details alone. After that the remaining seconds bring no more requests.
    EXPECT_THAT(asked, testing::ElementsAre(kTimeUrl, kIpUrl, kTimeUrl, kIpUrl, kIpUrl));
    EXPECT_EQ(IpInfo().country, "DE");
    EXPECT_THAT(changes, testing::ElementsAre(true));

    device->reachability = Engine::Reachability::NotReachable;
    // No frames run in between, so losing the network shows in IsOnline at once.
    EXPECT_FALSE(IsOnline());
}

}  // namespace
}  // namespace Quendel::WebRequestHelper
