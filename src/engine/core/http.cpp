/*
 * Carries out GET requests through an installed client and delivers the answers later. Get files
 * the callback under a new id, Finish queues the answer under a mutex from whatever thread the
 * client uses, and Pump matches answers to callbacks. Get and Pump share the callback map without
 * a lock, so both belong on the main thread.
 */
#include "engine/core/http.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glib.h>

#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace Engine::Http {
namespace {

constexpr int kFirstErrorStatus = 400;

struct Answer {
    uint64_t requestId = 0;
    HttpResponse response;
};

struct HttpState {
    std::shared_ptr<HttpClient> client;
    // Callbacks never leave the main thread, not even to be destroyed: other threads see only the id.
    std::unordered_map<uint64_t, HttpCallback> waiting;
    uint64_t lastRequestId = 0;

    std::mutex answersMutex;
    std::vector<Answer> answers;
};

class Responder final : public HttpClient {
public:
    explicit Responder(std::function<HttpResponse(const HttpRequest&)> respond) : _respond(std::move(respond)) {}

    void Get(const HttpRequest& request, std::function<void(HttpResponse)> finish) override {
        finish(_respond(request));
    }

private:
    std::function<HttpResponse(const HttpRequest&)> _respond;
};

void Finish(uint64_t requestId, HttpResponse response) {
    // Fills in an error only where the client gave none: status 404 becomes "HTTP status 404", and
    // an error already set is kept.
    if (response.error.empty() && (response.status == 0 || response.status >= kFirstErrorStatus)) {
        response.error = response.status == 0 ? "No answer" : fmt::format("HTTP status {}", response.status);
    }
    auto& state = Immortal<HttpState>();
    const std::scoped_lock lock(state.answersMutex);
    state.answers.push_back({requestId, std::move(response)});
}

// Empties the queue in one step, so callbacks run without the lock. A request made and answered
// inside a callback waits for the next Pump.
std::vector<Answer> TakeAnswers(HttpState& state) {
    const std::scoped_lock lock(state.answersMutex);
    return std::exchange(state.answers, {});
}

}  // namespace

void Install(std::shared_ptr<HttpClient> client) {
    Immortal<HttpState>().client = std::move(client);
}

void InstallResponder(std::function<HttpResponse(const HttpRequest&)> responder) {
    Install(std::make_shared<Responder>(std::move(responder)));
}

void Get(const HttpRequest& request, HttpCallback callback) {
    auto& state = Immortal<HttpState>();
    const uint64_t id = ++state.lastRequestId;
    state.waiting.emplace(id, std::move(callback));
    if (state.client) {
        state.client->Get(request, [id](HttpResponse response) { Finish(id, std::move(response)); });
    } else {
        // Goes through the queue like any other answer, so the callback does not run inside Get.
        Finish(id, {.error = "No network"});
    }
}

void Get(std::string_view url, HttpCallback callback) {
    Get(HttpRequest{std::string(url)}, std::move(callback));
}

[[gnu::hot]] void Pump() {
    auto& state = Immortal<HttpState>();
    for (const Answer& answer : TakeAnswers(state)) {
        // Taking the entry out first means a callback runs at most once and may start new
        // requests; a second answer for the same id finds nothing and is ignored.
        const auto entry = state.waiting.extract(answer.requestId);
        if (entry && entry.mapped()) Log::Guarded([&] { entry.mapped()(answer.response); });
    }
}

std::string Escape(std::string_view text) {
    // GLib allocates the result, so g_free must release it. With no reserved characters allowed,
    // "a/b" becomes "a%2Fb".
    const std::unique_ptr<char, decltype(&g_free)> escaped(
        g_uri_escape_string(std::string(text).c_str(), nullptr, false), &g_free);
    return escaped.get();
}

}  // namespace Engine::Http
