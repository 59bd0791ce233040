// Runs HTTP requests side by side on one background thread. Destroying it fails those still under way.
#pragma once

#include <memory>

#include "engine/core/http.h"

namespace Platform {

class CurlHttpClient final : public Engine::HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Get(const Engine::HttpRequest& request, std::function<void(Engine::HttpResponse)> finish) override;

private:
    class Worker;

    // Started by the first request.
    std::unique_ptr<Worker> _worker;
};

}  // namespace Platform
