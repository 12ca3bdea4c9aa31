#include "base/thread_team.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

// Chosen by measurement (the README's Performance section): a short poll
// catches the next pile loop of a global iteration, which follows within
// microseconds, and an idle worker sleeps soon after.
int TEAM_SPIN_MICROSECONDS = 50;

namespace {

// The team the calling thread works in (0 outside a region).
thread_local int CURRENT_TEAM = 0;

// A region is published as one word: its number in the upper bits and its
// team size in the lower 16, so that a worker reads both at once.
constexpr std::uint64_t SIZE_BITS = 16;
constexpr std::uint64_t SIZE_MASK = (std::uint64_t(1) << SIZE_BITS) - 1;
constexpr int MAX_TEAM = 1024;

void pause_briefly() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Polls until ready() holds or the spin time has passed; true when it holds.
template <class Ready>
bool spin_until(Ready&& ready) {
    if (ready()) return true;
    const int us = TEAM_SPIN_MICROSECONDS;
    if (us <= 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
    for (;;) {
        for (int k = 0; k < 64; ++k) {
            if (ready()) return true;
            pause_briefly();
        }
        if (std::chrono::steady_clock::now() >= end) return ready();
    }
}

// The team lives as long as the process: its workers sleep between regions
// and end with the process (an exit never waits for a region's piles). The
// library stays loaded while they live, since they hold thread-local storage
// with destructors.
struct Team {
    std::mutex start;  // held by the host thread that runs a region
    int workers = 0;  // started so far
    pid_t owner = getpid();  // a forked child has none of these workers
    std::atomic<std::uint64_t> region{0};
    std::atomic<int> pending{0};
    TeamBody body = nullptr;
    void* context = nullptr;
    std::mutex error_lock;
    std::exception_ptr error;

    void keep_error() {
        const std::lock_guard<std::mutex> lock(error_lock);
        if (!error) error = std::current_exception();
    }

    void work(int index, std::uint64_t seen) {
        for (;;) {
            if (!spin_until([&] { return region.load(std::memory_order_acquire) != seen; })) {
                while (region.load(std::memory_order_acquire) == seen) region.wait(seen, std::memory_order_acquire);
            }
            seen = region.load(std::memory_order_acquire);
            const int size = int(seen & SIZE_MASK);
            if (index >= size) continue;
            CURRENT_TEAM = size;
            try {
                body(context, index, size);
            } catch (...) {
                keep_error();
            }
            CURRENT_TEAM = 0;
            if (pending.fetch_sub(1, std::memory_order_acq_rel) == 1) pending.notify_one();
        }
    }

    // Starts workers until NEEDED exist or one cannot be started; returns
    // how many there are.
    int grow(int needed) {
        while (workers < needed) {
            const int index = workers + 1;
            const std::uint64_t seen = region.load(std::memory_order_acquire);
            try {
                std::thread([this, index, seen] { work(index, seen); }).detach();
            } catch (...) {
                break;
            }
            ++workers;
        }
        return workers;
    }
};

Team& TEAM() {
    static Team& team = *new Team;
    return team;
}

}  // namespace

int TEAM_SIZE() { return CURRENT_TEAM > 0 ? CURRENT_TEAM : 1; }

void TEAM_BLOCK(int FIRST, int LAST, int THREAD, int TEAM, int& LO, int& HI) {
    const int count = LAST >= FIRST ? LAST - FIRST + 1 : 0;
    int q = count / TEAM;
    int r = count % TEAM;
    if (THREAD < r) {
        r = 0;
        ++q;
    }
    LO = FIRST + q * THREAD + r;
    HI = LO + q - 1;
}

void RUN_TEAM(int NTHREADS, TeamBody body, void* context) {
    int size = NTHREADS < MAX_TEAM ? NTHREADS : MAX_TEAM;
    Team& t = TEAM();
    std::unique_lock<std::mutex> own(t.start, std::defer_lock);
    if (size > 1 && CURRENT_TEAM == 0 && getpid() == t.owner && own.try_lock()) {
        const int workers = t.grow(size - 1);
        if (size > workers + 1) size = workers + 1;
    } else {
        size = 1;
    }
    if (size == 1) {
        // Nested, in a forked child, another host thread's region running,
        // or no worker could be started: the caller alone.
        const int outer = CURRENT_TEAM;
        CURRENT_TEAM = 1;
        try {
            body(context, 0, 1);
        } catch (...) {
            CURRENT_TEAM = outer;
            throw;
        }
        CURRENT_TEAM = outer;
        return;
    }
    t.body = body;
    t.context = context;
    t.error = nullptr;
    t.pending.store(size - 1, std::memory_order_relaxed);
    const std::uint64_t next =
        ((t.region.load(std::memory_order_relaxed) >> SIZE_BITS) + 1) << SIZE_BITS | std::uint64_t(size);
    t.region.store(next, std::memory_order_release);
    t.region.notify_all();

    CURRENT_TEAM = size;
    try {
        body(context, 0, size);
    } catch (...) {
        t.keep_error();
    }
    CURRENT_TEAM = 0;
    if (!spin_until([&] { return t.pending.load(std::memory_order_acquire) == 0; })) {
        for (int left = t.pending.load(std::memory_order_acquire); left != 0;
             left = t.pending.load(std::memory_order_acquire))
            t.pending.wait(left, std::memory_order_acquire);
    }
    std::exception_ptr error = t.error;
    t.error = nullptr;
    own.unlock();
    if (error) std::rethrow_exception(error);
}
