// Listens on a free loopback port, and answers only when told to.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_TRUE(bind(_listener, generic, size) == 0 && listen(_listener, 4) == 0 &&
                    getsockname(_listener, generic, &size) == 0);
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(_listener); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    const std::string& Url() const { return _url; }

    // Waits for a request, sends `text` as the whole response, and gives the request.
    std::string Answer(std::string_view text) const {
        const int connection = accept(_listener, nullptr, nullptr);
        char request[4096] = {};
        EXPECT_GT(read(connection, request, sizeof request - 1), 0);
        EXPECT_GT(write(connection, text.data(), text.size()), 0);
        close(connection);
        return request;
    }

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string _url;
};

}  // namespace Testing
