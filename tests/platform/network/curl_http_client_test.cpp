#include "platform/network/curl_http_client.h"

#include <cstdlib>
#include <future>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {
namespace {

using Engine::HttpResponse;

// Listens on a free loopback port, and answers only when told to.
class CurlHttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_TRUE(bind(_listener, generic, size) == 0 && listen(_listener, 4) == 0 &&
                    getsockname(_listener, generic, &size) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    void TearDown() override { close(_listener); }

    std::future<HttpResponse> Get(const Engine::HttpRequest& request) {
        const auto answer = std::make_shared<std::promise<HttpResponse>>();
        auto future = answer->get_future();
        client->Get(request, [answer](HttpResponse response) { answer->set_value(std::move(response)); });
        return future;
    }

    void Answer(std::string_view text) const {
        const int connection = accept(_listener, nullptr, nullptr);
        char request[4096];
        EXPECT_GT(read(connection, request, sizeof request), 0);
        EXPECT_GT(write(connection, text.data(), text.size()), 0);
        close(connection);
    }

    std::string url;
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(CurlHttpClientTest, GivesTheStatusAndTheBody) {
    auto pending = Get({url});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    const HttpResponse response = pending.get();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.error, "");
}

TEST_F(CurlHttpClientTest, FailsOnACutBodyASilentServerOrALocalFile) {
    auto cut = Get({url});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello");
    EXPECT_FALSE(cut.get().Succeeded());
    EXPECT_FALSE(Get({url, 0.05}).get().Succeeded());
    EXPECT_FALSE(Get({"file:///etc/passwd"}).get().Succeeded());
}

TEST_F(CurlHttpClientTest, ShuttingDownDoesNotWaitForAnAnswer) {
    auto pending = Get({url, 3600});
    client.reset();
    EXPECT_FALSE(pending.get().Succeeded());
}

}  // namespace
}  // namespace Platform
