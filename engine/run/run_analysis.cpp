// The run driver: the fixed order of the steps of a run.
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "base/large_block.h"
#include "control/run_cases_and_combinations.h"
#include "echo/echo_input.h"
#include "fileio/clock.h"
#include "input/convert_input_units.h"
#include "input/read_input.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/pile_results.h"
#include "model/run_error_detail.h"
#include "model/run_storage_fault.h"
#include "model/solver_status_words.h"
#include "report/run_time.h"
#include "run/pile_below_profile.h"
#include "run/run_steps.h"
#include "threads/processors.h"
#include "threads/thread_start.h"
#include "zorva.h"

namespace {

// Ends the run with 48 for storage the system refused: WHAT names it, ERR is
// the system's error number.
void no_storage(const std::string& WHAT, int ERR, int& STATUS) {
    KEEP_STORAGE_FAULT(WHAT, false, std::strerror(ERR));
    CHECK_RUN_STORAGE(STATUS);
}

// The storage a run needs before its input is read: the large blocks,
// mapped when the library loaded (a block refused then, or by an earlier
// run, is asked for again; one refused now ends the run before any block is
// touched), and the result tables of the piles, which the first run of the
// process maps.
void check_fixed_storage(int& STATUS) {
    if (const LargeBlock* b = OBTAIN_MISSING_LARGE_BLOCKS()) {
        no_storage(std::string("THE STORAGE BLOCK ") + b->NAME + " (" + std::to_string(b->BYTES) + " BYTES)",
                   b->ERROR, STATUS);
        return;
    }
    const int err = OBTAIN_PILE_RESULT_TABLES();
    if (err == 0) return;
    no_storage("THE RESULT TABLES OF THE PILES (" + std::to_string(PILE_RESULT_TABLES_BYTES() / 1000000) + " MB)",
               err, STATUS);
}

// Starts the run's threads (START_WORKER_THREADS); a process without the
// descriptor or the storage the threading runtime's start takes ends the
// run with 41 or 48, naming the shortage.
void start_threads(int& STATUS) {
    const WorkerStart w = START_WORKER_THREADS();
    if (w.REFUSAL == ZORVA_STATUS_RUN_FILE_OPEN) {
        STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
        ADD_ERROR_DETAIL("    NO FILE DESCRIPTOR LEFT FOR THE THREADING RUNTIME: IT NEEDS " + std::to_string(w.NEEDED) +
                         " FREE");
        return;
    }
    if (w.REFUSAL == ZORVA_STATUS_NO_MEMORY) {
        no_storage("THE THREADING RUNTIME (" + std::to_string(w.NEEDED / 1000000) + " MB)", ENOMEM, STATUS);
        return;
    }
    CURRENT_LOADING_CONTROL.AVAILABLE_THREADS = MAX_THREADS();
}

// The steps from the input to the last loading. PHASE names the storage of
// the step under way, for the message of a failed allocation.
void analysis_steps(const char*& PHASE, int& STATUS) {
    PHASE = "THE INPUT DATA";
    READ_INPUT(STATUS);
    if (STATUS != 0) return;
    WRITE_THREAD_REQUEST_NOTE();

    CONVERT_INPUT_UNITS();
    PHASE = "THE INPUT ECHO";
    ECHO_INPUT(STATUS);
    if (STATUS != 0) return;

    PHASE = "THE ANALYSIS OF THE LOADINGS";
    // The p-y generators run in analysis mode during the loadings; the
    // load-case loop puts the input's switch back afterwards.
    int py_print = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
    SOLVER_STATUS_WORDS.PASS_MODE = 0;
    RUN_CASES_AND_COMBINATIONS(py_print, STATUS);
}

}  // namespace

void RUN_ANALYSIS(int& STATUS) {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    STATUS = 0;
    c.LOADING_ELAPSED = WALL_CLOCK();
    c.RUN_START_TIME = WALL_CLOCK();
    c.ELAPSED_BEFORE = 0.0;
    c.PARALLEL_TIME = 0.0;
    c.SERIAL_TIME = 0.0;
    c.PRINT_TIME = 0.0;

    // The run's files and storage first, then the threads: the runtime's
    // start and its team take what is left.
    c.AVAILABLE_THREADS = MAX_THREADS_BEFORE_RUNTIME();
    c.THREADS_USED = 1;
    c.THREADS_USED_MAX = 1;
    OPEN_RUN_FILES(STATUS);
    if (STATUS == 0) check_fixed_storage(STATUS);
    if (STATUS == 0) start_threads(STATUS);
    if (STATUS == 0) {
        const char* phase = "THE RUN";
        try {
            analysis_steps(phase, STATUS);
        } catch (const std::bad_alloc&) {
            KEEP_STORAGE_FAULT(phase);
        } catch (const std::exception& e) {
            KEEP_STORAGE_FAULT(phase, true, e.what());
        }
    }
    NAME_PILE_BELOW_PROFILE(STATUS);
    c.RUN_START_TIME = WALL_CLOCK() - c.RUN_START_TIME;
    FINISH_RUN(STATUS);
}
