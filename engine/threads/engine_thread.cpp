#include "threads/engine_thread.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <new>

#include "threads/runtime_room.h"

namespace {

// One call handed from the calling thread to the engine's thread, under
// LOCK: WORK is set by the caller and cleared by the engine's thread when
// the work has ended.
struct Handoff {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
    void (*work)(void*) = nullptr;
    void* arg = nullptr;
    bool ready = false;  // the engine's thread has taken its place
};

// The handoff of the process whose engine's thread waits on it, and that
// process. A forked child has no engine's thread: it makes its own, with a
// handoff of its own (the parent's copy may have been taken mid-call). A
// handoff is never freed: its thread waits on it until the process ends.
Handoff* g_handoff = nullptr;
pid_t g_handoff_pid = 0;

// Why the call under way runs on the calling thread (0: it does not).
int g_missing = 0;

#ifdef ZORVA_TEST_SEAMS
int g_seam_refuse = 0;
#endif

// The engine's thread's own storage of the library (its thread-local words)
// is made at its first use, by the system's allocator, and a thread that
// cannot get it is ended with the process. Touched as the thread starts,
// while the room that gave it a stack is there.
thread_local volatile char g_engine_thread_mark = 0;

void* engine_thread_main(void* arg) {
    Handoff& h = *static_cast<Handoff*>(arg);
    g_engine_thread_mark = 1;
    pthread_mutex_lock(&h.lock);
    h.ready = true;
    pthread_cond_broadcast(&h.changed);
    for (;;) {
        while (h.work == nullptr) pthread_cond_wait(&h.changed, &h.lock);
        void (*work)(void*) = h.work;
        void* work_arg = h.arg;
        pthread_mutex_unlock(&h.lock);
        work(work_arg);
        pthread_mutex_lock(&h.lock);
        h.work = nullptr;
        pthread_cond_broadcast(&h.changed);
    }
    return nullptr;
}

// The signals a thread cannot hold off (a fault of its own code is delivered
// to it whatever its mask, and blocking one only takes the caller's handler
// away): all others are blocked in the engine's thread and in the threads it
// starts.
void blockable_signals(sigset_t& set) {
    sigfillset(&set);
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT}) sigdelset(&set, s);
}

// Makes this process's engine's thread; 0 or the system's error number.
int make_engine_thread() {
#ifdef ZORVA_TEST_SEAMS
    if (g_seam_refuse != 0) return g_seam_refuse;
#endif
    Handoff* h = new (std::nothrow) Handoff;
    if (h == nullptr) return ENOMEM;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        delete h;
        return ENOMEM;
    }
    pthread_attr_setstacksize(&attributes, ENGINE_THREAD_STACK_BYTES);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // The new thread takes the mask of the thread that makes it.
    sigset_t blocked, before;
    blockable_signals(blocked);
    pthread_sigmask(SIG_SETMASK, &blocked, &before);
    pthread_t id;
    const int err = pthread_create(&id, &attributes, engine_thread_main, h);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    pthread_attr_destroy(&attributes);
    if (err != 0) {
        delete h;
        return err;
    }
    pthread_mutex_lock(&h->lock);
    while (!h->ready) pthread_cond_wait(&h->changed, &h->lock);
    pthread_mutex_unlock(&h->lock);
    g_handoff = h;
    g_handoff_pid = getpid();
    return 0;
}

}  // namespace

void RUN_ON_ENGINE_THREAD(void (*WORK)(void*), void* ARG) {
    if (g_handoff == nullptr || g_handoff_pid != getpid()) {
        g_handoff = nullptr;
        if (const int err = make_engine_thread(); err != 0) {
            // No room for its stack is told as such; EAGAIN also stands for
            // a limit on the process's threads.
            g_missing = (err == ENOMEM || !ADDRESS_ROOM_FOR(ENGINE_THREAD_STACK_BYTES)) ? ENOMEM : err;
            WORK(ARG);
            g_missing = 0;
            return;
        }
    }
    Handoff& h = *g_handoff;
    pthread_mutex_lock(&h.lock);
    h.work = WORK;
    h.arg = ARG;
    pthread_cond_broadcast(&h.changed);
    while (h.work != nullptr) pthread_cond_wait(&h.changed, &h.lock);
    pthread_mutex_unlock(&h.lock);
}

int ENGINE_THREAD_MISSING() { return g_missing; }

#ifdef ZORVA_TEST_SEAMS
void ENGINE_THREAD_TEST_SEAM_REFUSE(int ERR) {
    g_seam_refuse = ERR;
    if (ERR != 0) g_handoff = nullptr;
}
#endif
