#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

#include "engine/core/immortal.h"

namespace Engine::Parallel {
namespace {

constexpr size_t kMostThreads = 8;
// What a range's ticket holds: the low bits of its pass's number, and up to a million ranges.
constexpr uint64_t kPassBits = (uint64_t(1) << 24) - 1;
constexpr uint64_t kRangeBits = (uint64_t(1) << 20) - 1;
constexpr size_t kMostRanges = 1 << 16;
// A frame's passes come close together, so a worker that has finished one looks for the next this long before it
// sleeps; between frames it sleeps.
constexpr auto kSpin = std::chrono::microseconds(50);
// Longer than a frame's pass takes.
constexpr auto kCallerSpin = std::chrono::milliseconds(1);

// Tells the core that this thread is only waiting.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    __asm__ volatile("yield");
#endif
}

std::atomic<size_t> chosenThreads{0};
// On a worker, and on the caller during a pass.
thread_local bool inPass = false;

// The workers live as long as the process and are never joined: a pass is never running when the process ends, and
// a worker asleep in a wait holds nothing.
class Pool {
public:
    void Run(size_t count, size_t chunks, const Body& body) {
        Grow(std::min(chunks, Threads()) - 1);
        const uint64_t pass = _pass.load(std::memory_order_relaxed) + 1;
        _body = &body;
        _count = count;
        _next.store(Ticket(pass, chunks, 0), std::memory_order_relaxed);
        _remaining.store(chunks, std::memory_order_relaxed);
        _failure = nullptr;
        _pass.store(pass, std::memory_order_release);
        _pass.notify_all();
        Work(pass);
        // The caller waits for the last ranges awake and on its core, for as long as a pass may take: a sleeping
        // thread can take longer to wake than a whole pass takes, on a virtual machine many times longer, and one that
        // yields its core to another program may not have it back for a while.
        const auto spinUntil = std::chrono::steady_clock::now() + kCallerSpin;
        size_t left = _remaining.load(std::memory_order_acquire);
        for (int turn = 0; left != 0 && (turn % 64 != 0 || std::chrono::steady_clock::now() < spinUntil); ++turn) {
            Pause();
            left = _remaining.load(std::memory_order_acquire);
        }
        for (; left != 0; left = _remaining.load(std::memory_order_acquire)) {
            // Past that it gives its core away between looks rather than sleeping on the count.
            std::this_thread::yield();
        }
        if (_failure) std::rethrow_exception(_failure);
    }

    size_t Awake() const { return _awake.load(std::memory_order_relaxed); }

private:
    // A thread that the system will not start (at its limit of threads, or with no room for a stack) leaves the pass
    // to those there are, the caller among them, which take every range; the next pass asks again.
    void Grow(size_t workers) {
        while (_workers < workers) {
            try {
                std::thread([this, seen = _pass.load(std::memory_order_relaxed)] { Serve(seen); }).detach();
            } catch (const std::exception&) {
                return;
            }
            ++_workers;
        }
    }

    void Serve(uint64_t seen) {
        inPass = true;
        _awake.fetch_add(1, std::memory_order_relaxed);
        while (true) {
            const auto spinUntil = std::chrono::steady_clock::now() + kSpin;
            uint64_t pass = _pass.load(std::memory_order_acquire);
            while (pass == seen && std::chrono::steady_clock::now() < spinUntil) {
                std::this_thread::yield();
                pass = _pass.load(std::memory_order_acquire);
            }
            if (pass == seen) {
                _awake.fetch_sub(1, std::memory_order_relaxed);
                _pass.wait(seen, std::memory_order_acquire);
                _awake.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
            seen = pass;
            Work(pass);
        }
    }

    // The next range to take, with the pass that it belongs to and how many ranges that pass has, in one word.
    static uint64_t Ticket(uint64_t pass, size_t chunks, size_t next) {
        return (pass & kPassBits) << 40 | uint64_t(chunks) << 20 | uint64_t(next);
    }

    // Takes ranges of that pass until none is left. A worker that comes late, even once the caller has begun the next
    // pass, finds none of its pass and goes back to waiting, having read nothing that the caller writes for the next.
    void Work(uint64_t pass) {
        uint64_t ticket = _next.load(std::memory_order_relaxed);
        while ((ticket >> 40) == (pass & kPassBits)) {
            const size_t chunks = ticket >> 20 & kRangeBits;
            const size_t chunk = ticket & kRangeBits;
            if (chunk >= chunks) return;
            if (!_next.compare_exchange_weak(ticket, ticket + 1, std::memory_order_relaxed)) continue;
            // A range of this pass is still to do, so the pass is not over and what was written for it stands.
            try {
                (*_body)(chunk, chunk* _count / chunks, (chunk + 1) * _count / chunks);
            } catch (...) {
                const std::lock_guard lock(_failureMutex);
                if (!_failure) _failure = std::current_exception();
            }
            _remaining.fetch_sub(1, std::memory_order_acq_rel);
            ticket = _next.load(std::memory_order_relaxed);
        }
    }

    size_t _workers = 0;
    std::atomic<size_t> _awake{0};
    std::atomic<uint64_t> _pass{0};
    // What the pass is; written before _pass is counted up, read after it is seen.
    const Body* _body = nullptr;
    size_t _count = 0;
    std::atomic<uint64_t> _next{0};
    std::atomic<size_t> _remaining{0};
    std::mutex _failureMutex;
    std::exception_ptr _failure;
};

// The cores that this process may run on, which a container or a launcher may hold below the machine's.
[[gnu::hot]] size_t UsableCores() {
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof(usable), &usable) == 0) return size_t(CPU_COUNT(&usable));
    return std::thread::hardware_concurrency();
}

}  // namespace

[[gnu::hot]] size_t Threads() {
    if (const size_t chosen = chosenThreads.load(std::memory_order_relaxed); chosen != 0) return chosen;
    static const size_t machine = std::clamp<size_t>(UsableCores(), 1, kMostThreads);
    return machine;
}

void SetThreads(size_t threads) {
    chosenThreads.store(std::min(threads, kMostThreads), std::memory_order_relaxed);
}

[[gnu::hot]] size_t Chunks(size_t count, size_t grain, size_t perThread) {
    const size_t threads = Threads();
    const size_t most = threads == 1 ? 1 : std::min(threads * std::max<size_t>(perThread, 1), kMostRanges);
    return std::clamp<size_t>(count / std::max<size_t>(grain, 1), 1, most);
}

void For(size_t count, size_t grain, const Body& body, size_t perThread) {
    if (count == 0) return;
    const size_t chunks = Chunks(count, grain, perThread);
    if (chunks == 1 || inPass) {
        // As on many threads, a failure of one range leaves the others to run.
        std::exception_ptr failure;
        for (size_t chunk = 0; chunk < chunks; ++chunk) {
            try {
                body(chunk, chunk * count / chunks, (chunk + 1) * count / chunks);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
        return;
    }
    // Passes are begun by one thread at a time, the frame's; the pool is shared by all runs of the game.
    static std::mutex running;
    const std::lock_guard lock(running);
    inPass = true;
    struct Leave {
        ~Leave() { inPass = false; }
    } leave;
    Permanent<Pool>().Run(count, chunks, body);
}

[[gnu::hot]] size_t Awake() {
    return Permanent<Pool>().Awake();
}

}  // namespace Engine::Parallel
