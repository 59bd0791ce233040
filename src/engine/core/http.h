// HTTP GET. The answer always arrives on the main thread, in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 10;
};

struct HttpResponse {
    // 0 when no server answered.
    int status = 0;
    std::string body;
    // Why the request failed; empty when it did not. Http fills it in for a status of 400 or more.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Must not block. `finish` is called once, from any thread, even inside this call.
    virtual void Get(const HttpRequest& request, std::function<void(HttpResponse)> finish) = 0;
};

namespace Http {

// With no client installed, every request fails.
void Install(std::shared_ptr<HttpClient> client);
// Installs a client that answers from a function, without a network.
void InstallResponder(std::function<HttpResponse(const HttpRequest&)> responder);

void Get(const HttpRequest& request, HttpCallback callback);
void Get(std::string_view url, HttpCallback callback);

// Runs the callbacks of the requests that have finished. The frame loop calls it at the start of each frame.
void Pump();

// Percent-encodes a text for use as one part of a URL.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace Engine
