/*
 * Runs the HTTP client against a loopback server in the same process, turning each callback into a
 * future so that a test can start a request, script the answer and then block on the result.
 */
#include "platform/network/curl_http_client.h"

#include <future>

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace Platform {
namespace {

using Engine::HttpResponse;

class CurlHttpClientTest : public testing::Test {
protected:
    std::future<HttpResponse> Get(const Engine::HttpRequest& request) {
        // A promise cannot be copied, so the lambda shares it; a second callback would throw from
        // set_value.
        const auto answer = std::make_shared<std::promise<HttpResponse>>();
        auto future = answer->get_future();
        client->Get(request, [answer](HttpResponse response) { answer->set_value(std::move(response)); });
        return future;
    }

    Testing::LoopbackServer server;
    std::string url = server.Url();
    // Declared last, so it is destroyed before the server that its requests go to.
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
};

TEST_F(CurlHttpClientTest, GivesTheStatusAndTheBody) {
    auto pending = Get({url});
    server.Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    const HttpResponse response = pending.get();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.error, "");
}

TEST_F(CurlHttpClientTest, FailsOnACutBodyASilentServerOrALocalFile) {
    auto cut = Get({url});
    // Promises 50 bytes but sends 5.
    server.Answer("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello");
    EXPECT_FALSE(cut.get().Succeeded());
    EXPECT_FALSE(Get({url, 0.05}).get().Succeeded());
    EXPECT_FALSE(Get({"file:///etc/passwd"}).get().Succeeded());
}

TEST_F(CurlHttpClientTest, ShuttingDownDoesNotWaitForAnAnswer) {
    auto pending = Get({url, 3600});
    // The callback must still run with a failure here: dropped unanswered, its promise would make
    // get() throw.
    client.reset();
    EXPECT_FALSE(pending.get().Succeeded());
}

}  // namespace
}  // namespace Platform
