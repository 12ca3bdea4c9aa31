// Storage a run could not obtain, and failures caught where an exception
// must not pass (inside a parallel loop's items, where an exception would
// end the process). The first one of the run is kept, with what the storage was
// for, until the run checks it (after each loading and at its end) and
// turns it into the run status; the next run starts without it.
// Reads: none; writes: none.
#pragma once

#include <new>
#include <string>
#include <string_view>

// Keeps a failure of the run: STORAGE names what could not be obtained;
// INTERNAL marks an exception other than a failed allocation (WHAT its text).
// Only the first one is kept; safe from any thread.
void KEEP_STORAGE_FAULT(std::string_view STORAGE, bool INTERNAL = false, std::string_view WHAT = {}) noexcept;

// The kept failure as the run status: 48 (not enough memory) naming the
// storage, or -1 for an internal failure, with its detail lines; STATUS
// left as it is when nothing was kept. The lines are added once per run.
void CHECK_RUN_STORAGE(int& STATUS);

// Runs WORK and keeps, rather than passes on, an exception it throws (a
// pile's work inside a parallel loop). False when WORK failed.
template <class Work>
bool RUN_KEEPING_FAULTS(std::string_view STORAGE, Work&& WORK) noexcept {
    try {
        WORK();
        return true;
    } catch (const std::bad_alloc&) {
        KEEP_STORAGE_FAULT(STORAGE);
    } catch (const std::exception& e) {
        KEEP_STORAGE_FAULT(STORAGE, true, e.what());
    } catch (...) {
        KEEP_STORAGE_FAULT(STORAGE, true);
    }
    return false;
}
