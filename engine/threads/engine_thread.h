// The engine's own thread: every call runs on it, so that the threading
// runtime has one calling thread in the process, and one team, however many
// threads of the caller call.
// Reads: none; writes: none.
#pragma once

#include <cstddef>

// The stack of the engine's thread, whatever the process's stack limit.
inline constexpr std::size_t ENGINE_THREAD_STACK_BYTES = std::size_t(8) << 20;

// Runs WORK(ARG) on the engine's thread and returns when it has ended; the
// calling thread waits. The thread is made at the first call of the process
// (and at the first call in a forked child, which has none), with every
// signal that can be held off blocked, so that the signals of the process
// reach the caller's threads; it waits for the next call until the process
// ends. When the system gives no thread, WORK runs on the calling thread,
// and ENGINE_THREAD_MISSING tells why while it runs. One call at a time:
// the caller keeps a second one out.
void RUN_ON_ENGINE_THREAD(void (*WORK)(void*), void* ARG);

// While a call runs on the calling thread because the engine's thread could
// not be made: ENOMEM when the address space left held no stack for it,
// else the system's error number (it refused the thread). 0 on the engine's
// thread, and outside a call.
int ENGINE_THREAD_MISSING();

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the threads the engine makes for itself
// are refused with ERR (0 turns it off); a refusal also forgets the thread
// made, as a forked child does, so that the next call asks for one.
void ENGINE_THREAD_TEST_SEAM_REFUSE(int ERR);
#endif
