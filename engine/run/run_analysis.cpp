// The run driver: the fixed order of the steps of a run.
#include "capstiff/estimation_points.h"
#include "control/case_run.h"
#include "control/run_cases_and_combinations.h"
#include "echo/echo_input.h"
#include "fileio/clock.h"
#include "input/convert_input_units.h"
#include "input/read_input.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/solver_status_words.h"
#include "run/run_steps.h"

void RUN_ANALYSIS(int& STATUS) {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    STATUS = 0;
    c.LOADING_ELAPSED = WALL_CLOCK();
    c.RUN_START_TIME = WALL_CLOCK();
    c.ELAPSED_BEFORE = 0.0;
    c.PARALLEL_TIME = 0.0;
    c.SERIAL_TIME = 0.0;
    c.PRINT_TIME = 0.0;

    OPEN_RUN_FILES(STATUS);
    if (STATUS == 0) READ_INPUT(STATUS);

    c.AVAILABLE_THREADS = MAX_THREADS();
    c.THREADS_USED = 1;
    c.THREADS_USED_MAX = 1;

    if (STATUS == 0) {
        CONVERT_INPUT_UNITS(STATUS);
        if (STATUS == 0) {
            ECHO_INPUT(STATUS);
            if (STATUS == 0) {
                // The p-y generators run in analysis mode during the loadings;
                // the load-case loop puts the input's switch back afterwards.
                int py_print = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
                INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
                SOLVER_STATUS_WORDS.PASS_MODE = 0;
                // The estimation points of a load case lie above the
                // analysis driver, which reaches them through this hook.
                CASE_ESTIMATION_POINTS = RUN_ESTIMATION_POINTS;
                RUN_CASES_AND_COMBINATIONS(py_print, STATUS);
            }
        }
    }

    c.RUN_START_TIME = WALL_CLOCK() - c.RUN_START_TIME;
    FINISH_RUN(STATUS);
}
