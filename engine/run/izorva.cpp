// The one exported entry of the engine.
#include <atomic>
#include <cerrno>
#include <new>

#include "base/storage_reset.h"
#include "fileio/run_directory.h"
#include "threads/engine_thread.h"
#include "threads/thread_start.h"
#include "fileio/units.h"
#include "run/run_steps.h"
#include "zorva.h"

namespace {
std::atomic<bool> g_run_active{false};

// The run of one call, on the engine's thread: its status in STATUS.
void run_call(void* STATUS) {
    int& RUN_STATUS = *static_cast<int*>(STATUS);
    try {
        RESET_ALL_STORAGE();
        RUN_ANALYSIS(RUN_STATUS);
    } catch (const std::bad_alloc&) {
        // The run's own steps turn a failed allocation into status 48 with
        // its message; one that reaches here (the storage reset, the finish)
        // still closes the files and tells the host.
        UNIT_CLOSE_ALL();
        RUN_STATUS = ZORVA_STATUS_NO_MEMORY;
    } catch (...) {
        // Nothing in the engine is meant to throw anything else.
        UNIT_CLOSE_ALL();
        if (RUN_STATUS == 0) RUN_STATUS = -1;
    }
    // On every way out of the run, a failure included: the thread gets its
    // spin time back and the run's thread limit is lifted.
    END_WORKER_THREADS();
    UNIT_RELEASE_HELD_FILES();
}
}  // namespace

extern "C" ZORVA_EXPORT int IZORVA(int code) {
    if (code != ZORVA_REQUEST_CODE) return ZORVA_STATUS_WRONG_REQUEST;
    // The storage and the unit numbers are global: one run at a time. A call
    // made while another run is under way touches nothing.
    bool expected = false;
    if (!g_run_active.compare_exchange_strong(expected, true)) return ZORVA_STATUS_ENGINE_BUSY;
    // The run's folder is the current directory as the call starts, whatever
    // the process's current directory becomes during the run. Without it no
    // file of the run can be found.
    if (const int err = RUN_DIRECTORY_TAKE(); err != 0) {
        g_run_active.store(false);
        return err == ENOMEM ? ZORVA_STATUS_NO_MEMORY : ZORVA_STATUS_NAMES_FILE;
    }
    // The run goes on the engine's own thread, whichever thread calls: the
    // threading runtime then has one calling thread, and one team, in the
    // process.
    int RUN_STATUS = 0;
    RUN_ON_ENGINE_THREAD(run_call, &RUN_STATUS);
    RUN_DIRECTORY_RELEASE();
    g_run_active.store(false);
    return RUN_STATUS;
}
