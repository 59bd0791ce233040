/*
 * Each request becomes a Transfer that owns its curl handle, its callback and the body received so
 * far. Callers append transfers to a queue under a mutex and wake the worker thread, which moves
 * them to its running list and drives them through one curl multi handle. Callbacks run on that
 * thread, except those of transfers cut off by destruction, which run on the destroying thread
 * once the worker has been joined.
 */
#include "platform/network/curl_http_client.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>

#include "engine/core/numbers.h"

namespace Platform {
namespace {

constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

class Transfer {
public:
    Transfer(const Engine::HttpRequest& request, std::function<void(Engine::HttpResponse)> finish)
        : _finish(std::move(finish)) {
        if (!_handle) throw std::runtime_error("An HTTP request could not be set up.");
        // Curl copies the string, so the request need not outlive this constructor.
        curl_easy_setopt(Handle(), CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
        // To curl, 0 would mean no limit.
        curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS,
                         long{std::max(1, Engine::CeilToInt(request.timeoutSeconds * 1000))});
        curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a transfer must stay put; list nodes do, even when spliced.
        curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _handle.get(); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 404 is still CURLE_OK: the status is 404 and the error text empty.
        // Without any response the status is 0.
        _finish({static_cast<int>(status), std::move(_body), result == CURLE_OK ? "" : curl_easy_strerror(result)});
    }

private:
    // Taking fewer bytes than are offered ends the transfer with an error.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // A body of exactly 8,388,608 bytes passes; one byte more is refused.
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
    std::function<void(Engine::HttpResponse)> _finish;
    std::string _body;
};

}  // namespace

class CurlHttpClient::Worker {
public:
    Worker() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
        if (!_multi) throw std::runtime_error("The HTTP client could not be started.");
        _thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // Set before the wakeup, or the thread could see it still false and sleep again for up to
        // a minute.
        _stopping = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        // Requests never started join the running ones, so their callbacks are called too.
        StartQueued();
        while (!_running.empty()) {
            Finish(_running.front().Handle(), CURLE_ABORTED_BY_CALLBACK);
        }
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Queue(const Engine::HttpRequest& request, std::function<void(Engine::HttpResponse)> finish) {
        const std::scoped_lock lock(_queueMutex);
        _queued.emplace_back(request, std::move(finish));
        // A wakeup sent before the thread polls makes its next poll return at once, so none is
        // missed.
        curl_multi_wakeup(_multi);
    }

private:
    void Run() {
        while (!_stopping) {
            StartQueued();
            int remaining = 0;
            curl_multi_perform(_multi, &remaining);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
                // Both values are copied into the call, since removing the handle invalidates the
                // message.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void StartQueued() {
        const std::scoped_lock lock(_queueMutex);
        for (const Transfer& transfer : _queued) {
            curl_multi_add_handle(_multi, transfer.Handle());
        }
        _running.splice(_running.end(), _queued);
    }

    void Finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(_multi, handle);
        const auto transfer = std::ranges::find(_running, handle, &Transfer::Handle);
        // The queue's mutex is not held here, so a callback can queue another request.
        transfer->Finish(result);
        _running.erase(transfer);
    }

    CURLM* _multi = nullptr;
    std::mutex _queueMutex;
    std::list<Transfer> _queued;
    std::list<Transfer> _running;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

// Defined here, where Worker is complete, as the unique_ptr must be able to delete it.
CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Get(const Engine::HttpRequest& request, std::function<void(Engine::HttpResponse)> finish) {
    if (!_worker) _worker = std::make_unique<Worker>();
    _worker->Queue(request, std::move(finish));
}

}  // namespace Platform
