// The engine's own thread: every call of the process runs on one thread,
// whichever thread of the caller calls, with the caller's signals held off;
// and a system that gives no such thread leaves the call on the caller's.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "threads/engine_thread.h"

namespace {

// What one piece of work saw of the thread it ran on.
struct Seen {
    pthread_t thread{};
    int missing = -1;
    bool interrupt_blocked = false;
    bool fault_blocked = true;
};

void look(void* arg) {
    Seen& s = *static_cast<Seen*>(arg);
    s.thread = pthread_self();
    s.missing = ENGINE_THREAD_MISSING();
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    s.interrupt_blocked = sigismember(&mask, SIGINT) == 1 && sigismember(&mask, SIGTERM) == 1;
    s.fault_blocked = sigismember(&mask, SIGSEGV) == 1;
}

TEST(EngineThread, EveryCallerRunsOnTheOneEngineThread) {
    Seen first;
    RUN_ON_ENGINE_THREAD(look, &first);
    EXPECT_EQ(pthread_equal(first.thread, pthread_self()), 0);
    EXPECT_EQ(first.missing, 0);
    EXPECT_TRUE(first.interrupt_blocked) << "the caller's signals reach the caller's threads";
    EXPECT_FALSE(first.fault_blocked);
    // Several threads of the caller, one after another (the calls of the
    // engine are one at a time): the same thread every time.
    std::vector<Seen> seen(4);
    for (Seen& s : seen) std::thread([&s] { RUN_ON_ENGINE_THREAD(look, &s); }).join();
    for (const Seen& s : seen) EXPECT_NE(pthread_equal(s.thread, first.thread), 0);
}

TEST(EngineThread, NoThreadLeavesTheWorkOnTheCallersThreadSayingWhy) {
    for (const int err : {ENOMEM, EAGAIN}) {
        SCOPED_TRACE(err);
        ENGINE_THREAD_TEST_SEAM_REFUSE(err);
        Seen s;
        RUN_ON_ENGINE_THREAD(look, &s);
        ENGINE_THREAD_TEST_SEAM_REFUSE(0);
        EXPECT_NE(pthread_equal(s.thread, pthread_self()), 0);
        // No room in the address space is told as no memory.
        EXPECT_EQ(s.missing, err == EAGAIN ? EAGAIN : ENOMEM);
        EXPECT_EQ(ENGINE_THREAD_MISSING(), 0);
    }
    Seen again;
    RUN_ON_ENGINE_THREAD(look, &again);
    EXPECT_EQ(pthread_equal(again.thread, pthread_self()), 0);
    EXPECT_EQ(again.missing, 0);
}

}  // namespace
