#include "threads/team_workers.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "threads/machine_load.h"
#include "threads/processors.h"
#include "threads/runtime_room.h"

namespace {

using Clock = std::chrono::steady_clock;

// The board of the loop under way. The calling thread writes the loop's
// words, then publishes it by storing the claim word with the new
// generation (release); a worker reads the words after it saw that
// generation (acquire) and trusts them only once a claim of that generation
// succeeded. When every item of a loop is done the calling thread closes
// its generation in the claim word (CLOSED), before it writes the next
// loop's words: a late worker that read one of those words (acquire, of a
// release store made after the closing) can no longer find its generation
// open in the claim word, so it never runs an item of one loop with the
// words of another.
struct Board {
    // Generation (high 32 bits) and the offset of the next item to hand out
    // from the loop's first (low 32 bits).
    alignas(64) std::atomic<std::uint64_t> claim{0};
    // The loop's words, published by CLAIM.
    alignas(64) std::atomic<int> first{0};
    std::atomic<int> items{0};
    std::atomic<int> threads{1};
    // The workers that may still join the loop: each that comes by takes a
    // seat; one that finds none leaves the loop to the others.
    std::atomic<int> seats{0};
    std::atomic<void (*)(void*, int, int) noexcept> run{nullptr};
    std::atomic<void*> context{nullptr};
    // Items that workers finished in this loop; the calling thread sleeps on
    // it (a futex word) when CALLER_SLEEPS.
    alignas(64) std::atomic<std::int32_t> done{0};
    std::atomic<std::int32_t> caller_sleeps{0};
    // The generation as a futex word, on which idle workers sleep, and how
    // many sleep (or are about to).
    alignas(64) std::atomic<std::uint32_t> generation{0};
    std::atomic<int> sleepers{0};
};

Board g_board;

// The process whose workers these are (a forked child has none of them),
// the workers started, a loop under way, and a thread refused by the system
// (no more are asked for until the next start).
std::atomic<pid_t> g_pool_pid{0};
std::atomic<int> g_workers{0};
std::atomic<bool> g_loop_busy{false};
bool g_start_refused = false;
std::size_t g_stack_bytes = std::size_t(8) << 20;

// The team whose workers a run's loops may start themselves
// (DEFER_TEAM_WORKERS; 0: none), and the address space each takes.
int g_deferred_count = 0;
std::size_t g_thread_bytes = 0;

// True on a worker thread of the pool; the thread count of the loop whose
// items this thread runs (TEAM_LOOP_THREADS).
thread_local bool t_is_worker = false;
thread_local int t_loop_threads = 1;

// Sets the calling thread's loop thread count for its lifetime, then puts
// back the one before (a loop inside an item of another).
class LoopThreadsScope {
public:
    explicit LoopThreadsScope(int n) : before_(t_loop_threads) { t_loop_threads = n; }
    ~LoopThreadsScope() { t_loop_threads = before_; }
    LoopThreadsScope(const LoopThreadsScope&) = delete;
    LoopThreadsScope& operator=(const LoopThreadsScope&) = delete;

private:
    int before_;
};

// The offset of a closed loop's claim word.
constexpr std::uint32_t CLOSED = 0xffffffffu;

constexpr std::uint64_t pack(std::uint32_t generation, std::uint32_t offset) {
    return (std::uint64_t(generation) << 32) | offset;
}
constexpr std::uint32_t generation_of(std::uint64_t w) { return std::uint32_t(w >> 32); }
constexpr std::uint32_t offset_of(std::uint64_t w) { return std::uint32_t(w); }

long futex(void* word, int op, std::uint32_t value) {
    return syscall(SYS_futex, word, op, value, nullptr, nullptr, 0);
}

inline void pause_once() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Takes the next run of items of loop GENERATION: BEGIN to END - 1, as item
// numbers; false when none is left or the loop is no longer the board's.
bool take(std::uint32_t generation, int& begin, int& end) {
    std::uint64_t w = g_board.claim.load(std::memory_order_acquire);
    for (;;) {
        if (generation_of(w) != generation || offset_of(w) == CLOSED) return false;
        const int items = g_board.items.load(std::memory_order_acquire);
        const int threads = g_board.threads.load(std::memory_order_acquire);
        const int offset = int(offset_of(w));
        if (offset >= items) return false;
        const int run = TEAM_LOOP_RUN(items - offset, threads);
        if (g_board.claim.compare_exchange_weak(w, pack(generation, std::uint32_t(offset + run)),
                                                std::memory_order_acq_rel, std::memory_order_acquire)) {
            const int first = g_board.first.load(std::memory_order_acquire);
            begin = first + offset;
            end = begin + run;
            return true;
        }
    }
}

// A worker's part of loop GENERATION; returns the items it ran.
int work_on(std::uint32_t generation) {
    if (g_board.seats.fetch_sub(1, std::memory_order_acq_rel) <= 0) return 0;
    // The words read before a successful claim are this loop's (see Board).
    auto* const run = g_board.run.load(std::memory_order_acquire);
    void* const context = g_board.context.load(std::memory_order_acquire);
    const LoopThreadsScope scope(g_board.threads.load(std::memory_order_acquire));
    int ran = 0;
    int begin = 0, end = 0;
    while (take(generation, begin, end)) {
        run(context, begin, end);
        ran += end - begin;
        g_board.done.fetch_add(end - begin, std::memory_order_seq_cst);
        if (g_board.caller_sleeps.load(std::memory_order_seq_cst) != 0)
            futex(&g_board.done, FUTEX_WAKE_PRIVATE, 1);
    }
    return ran;
}

void* worker_main(void* arg) {
    (void)arg;
    t_is_worker = true;
    std::uint32_t seen = g_board.generation.load(std::memory_order_acquire);
    // A new worker sleeps until a loop wants it: a run started on a busy
    // machine then never has it running.
    int watch_us = 0;
    for (;;) {
        // Watch for the next loop, then sleep until one is posted.
        std::uint32_t now = generation_of(g_board.claim.load(std::memory_order_acquire));
        if (now == seen && watch_us > 0) {
            const Clock::time_point until = Clock::now() + std::chrono::microseconds(watch_us);
            for (int k = 1; now == seen; ++k) {
                pause_once();
                if (k % 64 == 0 && Clock::now() > until) break;
                now = generation_of(g_board.claim.load(std::memory_order_acquire));
            }
        }
        while (now == seen) {
            g_board.sleepers.fetch_add(1, std::memory_order_seq_cst);
            if (g_board.generation.load(std::memory_order_seq_cst) == seen)
                futex(&g_board.generation, FUTEX_WAIT_PRIVATE, seen);
            g_board.sleepers.fetch_sub(1, std::memory_order_seq_cst);
            now = generation_of(g_board.claim.load(std::memory_order_acquire));
        }
        seen = now;
        // A loop that left this worker nothing (the calling thread was
        // faster: a small loop, or a busy machine) halves its watch.
        if (work_on(seen) > 0) {
            watch_us = TEAM_WORKER_WATCH_US;
        } else {
            watch_us /= 2;
            if (watch_us < 16) watch_us = 0;
        }
    }
    return nullptr;
}

// A forked child holds the board but none of the workers.
void forget_workers_of_parent() {
    if (g_pool_pid.load(std::memory_order_relaxed) == getpid()) return;
    g_pool_pid.store(getpid(), std::memory_order_relaxed);
    g_workers.store(0, std::memory_order_relaxed);
    g_board.sleepers.store(0, std::memory_order_relaxed);
    g_board.caller_sleeps.store(0, std::memory_order_relaxed);
    g_loop_busy.store(false, std::memory_order_relaxed);
    g_start_refused = false;
}

int start_workers(int count) {
    int have = g_workers.load(std::memory_order_relaxed);
    if (count - 1 <= have || g_start_refused) return have + 1;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return have + 1;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attributes, g_stack_bytes);
    while (have < count - 1) {
        pthread_t t;
        if (pthread_create(&t, &attributes, worker_main, nullptr) != 0) {
            g_start_refused = true;
            break;
        }
        ++have;
        g_workers.store(have, std::memory_order_release);
    }
    pthread_attr_destroy(&attributes);
    return have + 1;
}

// Inside a run whose workers were deferred: starts the workers a loop on
// COUNT threads lacks, up to the run's team, when the address space still
// holds them; a refusal (no room, or a thread the system does not give)
// ends the starts until the next run.
void start_deferred(int count) {
    count = std::min(count, g_deferred_count);
    const int have = g_workers.load(std::memory_order_relaxed);
    if (count - 1 <= have || g_start_refused) return;
    if (!ADDRESS_ROOM_FOR(std::size_t(count - 1 - have) * g_thread_bytes)) {
        g_start_refused = true;
        return;
    }
    start_workers(count);
}

// The processors other work leaves idle, this process's running threads
// (the calling one and the workers not asleep) not counted as other work.
int own_idle() {
    const int awake = g_workers.load(std::memory_order_relaxed) - g_board.sleepers.load(std::memory_order_relaxed);
    return IDLE_PROCESSORS_BESIDE_US(1 + std::max(awake, 0));
}

void run_alone(int FIRST, int LAST, int THREADS, const TeamLoopJob& JOB) {
    const LoopThreadsScope scope(THREADS);
    JOB.FIRST(JOB.CONTEXT);
    if (LAST >= FIRST) JOB.ITEMS(JOB.CONTEXT, FIRST, LAST + 1);
}

}  // namespace

int START_TEAM_WORKERS(int COUNT, std::size_t STACK_BYTES) {
    forget_workers_of_parent();
    g_stack_bytes = STACK_BYTES;
    g_start_refused = false;
    g_deferred_count = 0;
    return start_workers(COUNT);
}

void DEFER_TEAM_WORKERS(int COUNT, std::size_t STACK_BYTES, std::size_t THREAD_BYTES) {
    forget_workers_of_parent();
    g_stack_bytes = STACK_BYTES;
    g_start_refused = false;
    g_deferred_count = COUNT;
    g_thread_bytes = THREAD_BYTES;
}

int TEAM_LOOP_THREADS() { return t_loop_threads; }

int TEAM_WORKERS() {
    forget_workers_of_parent();
    return g_workers.load(std::memory_order_relaxed);
}

void RUN_ON_TEAM(int FIRST, int LAST, int THREADS, const TeamLoopJob& JOB) {
    const int items = LAST >= FIRST ? LAST - FIRST + 1 : 0;
    const int threads = std::clamp(THREADS, 1, std::max(items, 1));
    if (threads == 1 || t_is_worker || g_loop_busy.exchange(true, std::memory_order_acquire)) {
        run_alone(FIRST, LAST, threads, JOB);
        return;
    }
    forget_workers_of_parent();
    // Outside a run the loop starts the workers it lacks; inside a run that
    // began on a full machine, the first loops that find processors idle
    // start those they can use.
    const int limit = RUN_THREAD_LIMIT();
    if (limit == 0) start_workers(threads);
    // Only processors that other work leaves idle take part.
    const int idle = own_idle();
    if (limit > 0 && idle > 0) start_deferred(std::min(threads, 1 + idle));
    const int helpers = std::min({threads - 1, g_workers.load(std::memory_order_relaxed), idle});
    if (helpers <= 0) {
        run_alone(FIRST, LAST, threads, JOB);
        g_loop_busy.store(false, std::memory_order_release);
        return;
    }

    Board& b = g_board;
    const std::uint32_t generation = b.generation.load(std::memory_order_relaxed) + 1;
    b.first.store(FIRST, std::memory_order_release);
    b.items.store(items, std::memory_order_release);
    b.threads.store(threads, std::memory_order_release);
    b.seats.store(helpers, std::memory_order_release);
    b.run.store(JOB.ITEMS, std::memory_order_release);
    b.context.store(JOB.CONTEXT, std::memory_order_release);
    b.done.store(0, std::memory_order_relaxed);
    b.claim.store(pack(generation, 0), std::memory_order_release);
    b.generation.store(generation, std::memory_order_seq_cst);
    // Workers awake take their seats themselves; sleepers are woken for the
    // rest.
    const int sleeping = b.sleepers.load(std::memory_order_seq_cst);
    const int to_wake = std::min(sleeping, helpers - (g_workers.load(std::memory_order_relaxed) - sleeping));
    if (to_wake > 0) futex(&b.generation, FUTEX_WAKE_PRIVATE, std::uint32_t(to_wake));

    const LoopThreadsScope scope(threads);
    JOB.FIRST(JOB.CONTEXT);
    int mine = 0;
    int begin = 0, end = 0;
    while (take(generation, begin, end)) {
        JOB.ITEMS(JOB.CONTEXT, begin, end);
        mine += end - begin;
    }
    // Every item is handed out: wait for those the workers run, briefly
    // watching (they are running), then asleep.
    const std::int32_t theirs = items - mine;
    std::int32_t d = b.done.load(std::memory_order_acquire);
    if (d < theirs) {
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(50);
        for (int k = 1; d < theirs; ++k) {
            pause_once();
            if (k % 64 == 0 && Clock::now() > until) break;
            d = b.done.load(std::memory_order_acquire);
        }
        while (d < theirs) {
            b.caller_sleeps.store(1, std::memory_order_seq_cst);
            d = b.done.load(std::memory_order_seq_cst);
            if (d < theirs) futex(&b.done, FUTEX_WAIT_PRIVATE, std::uint32_t(d));
            d = b.done.load(std::memory_order_acquire);
        }
        b.caller_sleeps.store(0, std::memory_order_relaxed);
    }
    b.claim.store(pack(generation, CLOSED), std::memory_order_relaxed);
    g_loop_busy.store(false, std::memory_order_release);
}
