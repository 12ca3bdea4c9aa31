// The run driver: the fixed order of the steps of a run.
#include <algorithm>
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
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_results.h"
#include "model/run_error_detail.h"
#include "model/run_storage_fault.h"
#include "model/solver_status_words.h"
#include "model/thread_count.h"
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

// The most threads the run's loops use on PROCESSORS processors: the thread
// rule over the piles (every loop of the run is over the piles, or over the
// piles under the flexible cap, no more), for each loading's request and
// for none (the loops outside the loadings).
int team_on(int PROCESSORS) {
    const int npile = PILE_GEOM.NPILE;
    int most = THREAD_COUNT_RULE(0, PROCESSORS, npile, 0);
    const LoadCaseTable& cases = LOAD_CASE_TABLE;
    for (int i = 1; i <= cases.NUM_LOAD_CASES; ++i)
        most = std::max(most, THREAD_COUNT_RULE(cases.CASE_CONTROL_INT(i, CONTROL_THREADS), PROCESSORS, npile, 0));
    const LoadCombinationTable& combs = LOAD_COMBINATION_TABLE;
    for (int i = 1; i <= combs.NUM_LOAD_COMBS; ++i)
        most = std::max(most, THREAD_COUNT_RULE(combs.COMB_CONTROL_INT(i, CONTROL_THREADS), PROCESSORS, npile, 0));
    return most;
}

// Starts the run's threads (START_WORKER_THREADS), sized to the loops of the
// model read; a process without the descriptor or the storage the threading
// runtime's start takes (or without the engine's own thread) ends the run
// with 41 or 48, naming the shortage.
void start_threads(int& STATUS) {
    const WorkerStart w = START_WORKER_THREADS(team_on);
    if (w.REFUSAL == ZORVA_STATUS_RUN_FILE_OPEN) {
        STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
        if (w.SYSTEM_ERROR != 0) {
            ADD_ERROR_DETAIL(std::string("    NO FILE DESCRIPTOR COULD BE OPENED FOR THE THREADING RUNTIME: ") +
                             std::strerror(w.SYSTEM_ERROR));
        } else {
            ADD_ERROR_DETAIL("    NO FILE DESCRIPTOR LEFT FOR THE THREADING RUNTIME: IT NEEDS " +
                             std::to_string(w.NEEDED) + " FREE");
        }
        return;
    }
    if (w.REFUSAL == ZORVA_STATUS_NO_MEMORY) {
        no_storage(std::string(w.ENGINE_THREAD ? "THE ENGINE'S THREAD" : "THE THREADING RUNTIME") + " (" +
                       std::to_string(w.NEEDED / 1000000) + " MB)",
                   ENOMEM, STATUS);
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
    CONVERT_INPUT_UNITS();
    // The threads once the model tells what its loops can use.
    start_threads(STATUS);
    if (STATUS != 0) return;
    WRITE_THREAD_REQUEST_NOTE();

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

    // The run's files and storage first, then (once the input is read) the
    // threads: the runtime's start and its team take what is left.
    c.AVAILABLE_THREADS = MAX_THREADS_BEFORE_RUNTIME();
    c.THREADS_USED = 1;
    c.THREADS_USED_MAX = 1;
    OPEN_RUN_FILES(STATUS);
    if (STATUS == 0) check_fixed_storage(STATUS);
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
