#include "control/run_cases_and_combinations.h"

#include "model/input_control_record.h"
#include "model/solver_status_words.h"

void RUN_CASES_AND_COMBINATIONS(int& PYPRINT, int& STATUS) {
    (void)STATUS;
    // After the loadings: the input's p-y print switch is back in force for
    // the printed curves and the curve file; then the pass word is reset.
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = PYPRINT;
    if (INPUT_CONTROL_RECORD.PY_PRINT_FLAG == 1) INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
    SOLVER_STATUS_WORDS.PASS_MODE = 0;
}
