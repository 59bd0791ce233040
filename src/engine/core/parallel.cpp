#include "engine/core/parallel.h"

#include <algorithm>
#include <array>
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
// a worker asleep in a wait holds nothing. Waking a sleeping thread costs its waker several microseconds, so the caller
// wakes one worker and each woken worker wakes two more, as many as the pass has ranges for.
class Pool {
public:
    void Run(size_t count, size_t chunks, const Body& body) {
        const size_t wanted = std::min(chunks, Threads()) - 1;
        Grow(wanted);
        const uint32_t pass = _pass + 1;
        _pass = pass;
        _body.store(&body, std::memory_order_relaxed);
        _count.store(count, std::memory_order_relaxed);
        _chunks.store(chunks, std::memory_order_relaxed);
        _wanted.store(wanted, std::memory_order_relaxed);
        _remaining.store(chunks, std::memory_order_relaxed);
        _failure = nullptr;
        _ticket.store(uint64_t(pass) << 32, std::memory_order_release);
        Ring(0, pass);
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
            _remaining.wait(left, std::memory_order_acquire);
        }
        if (_failure) std::rethrow_exception(_failure);
    }

    size_t Awake() const { return _awake.load(std::memory_order_relaxed); }

private:
    struct alignas(64) Bell {
        std::atomic<uint32_t> pass{0};
    };

    void Grow(size_t workers) {
        while (_workers < workers) {
            std::thread([this, worker = _workers, seen = _pass] { Serve(worker, seen); }).detach();
            ++_workers;
        }
    }

    void Ring(size_t worker, uint32_t pass) {
        if (worker >= _wanted.load(std::memory_order_relaxed)) return;
        _bells[worker].pass.store(pass, std::memory_order_release);
        _bells[worker].pass.notify_one();
    }

    void Serve(size_t worker, uint32_t seen) {
        inPass = true;
        _awake.fetch_add(1, std::memory_order_relaxed);
        std::atomic<uint32_t>& bell = _bells[worker].pass;
        while (true) {
            const auto spinUntil = std::chrono::steady_clock::now() + kSpin;
            uint32_t pass = bell.load(std::memory_order_acquire);
            while (pass == seen && std::chrono::steady_clock::now() < spinUntil) {
                std::this_thread::yield();
                pass = bell.load(std::memory_order_acquire);
            }
            if (pass == seen) {
                _awake.fetch_sub(1, std::memory_order_relaxed);
                bell.wait(seen, std::memory_order_acquire);
                _awake.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
            seen = pass;
            Ring(2 * worker + 1, pass);
            Ring(2 * worker + 2, pass);
            Work(pass);
        }
    }

    // Takes ranges of the pass until none is left. A worker that comes late, even after the next pass has begun,
    // finds its pass's ticket gone and takes nothing: a range is only ever run with the bounds of its own pass, which
    // cannot change until the range is done.
    void Work(uint32_t pass) {
        uint64_t ticket = _ticket.load(std::memory_order_acquire);
        while (uint32_t(ticket >> 32) == pass) {
            const Body* body = _body.load(std::memory_order_relaxed);
            const size_t count = _count.load(std::memory_order_relaxed);
            const size_t chunks = _chunks.load(std::memory_order_relaxed);
            const size_t chunk = ticket & 0xffff'ffff;
            if (chunk >= chunks) return;
            if (!_ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) continue;
            try {
                (*body)(chunk, chunk* count / chunks, (chunk + 1) * count / chunks);
            } catch (...) {
                const std::lock_guard lock(_failureMutex);
                if (!_failure) _failure = std::current_exception();
            }
            if (_remaining.fetch_sub(1, std::memory_order_acq_rel) == 1) _remaining.notify_all();
            ticket = _ticket.load(std::memory_order_acquire);
        }
    }

    // The caller's alone.
    size_t _workers = 0;
    std::atomic<size_t> _awake{0};
    uint32_t _pass = 0;
    std::array<Bell, kMostThreads - 1> _bells;
    // How many workers the pass wakes.
    std::atomic<size_t> _wanted{0};
    // The pass's number and its next range. What the pass is comes before it, written before the pass's first ticket.
    std::atomic<uint64_t> _ticket{0};
    std::atomic<const Body*> _body{nullptr};
    std::atomic<size_t> _count{0};
    std::atomic<size_t> _chunks{0};
    std::atomic<size_t> _remaining{0};
    std::mutex _failureMutex;
    std::exception_ptr _failure;
};

// The cores that this process may run on, which a container or a launcher may hold below the machine's.
size_t UsableCores() {
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof(usable), &usable) == 0) return size_t(CPU_COUNT(&usable));
    return std::thread::hardware_concurrency();
}

}  // namespace

size_t Threads() {
    if (const size_t chosen = chosenThreads.load(std::memory_order_relaxed); chosen != 0) return chosen;
    static const size_t machine = std::clamp<size_t>(UsableCores(), 1, kMostThreads);
    return machine;
}

void SetThreads(size_t threads) {
    chosenThreads.store(std::min(threads, kMostThreads), std::memory_order_relaxed);
}

size_t Chunks(size_t count, size_t grain, size_t perThread) {
    const size_t threads = Threads();
    const size_t most = threads == 1 ? 1 : threads * std::max<size_t>(perThread, 1);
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

size_t Awake() {
    return Permanent<Pool>().Awake();
}

}  // namespace Engine::Parallel
