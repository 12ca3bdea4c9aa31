// The values of a load case, a load combination or an envelope loaded into
// the current-loading words, and the default foundation-stiffness levels of a
// case that asks for stiffness without giving any.
#include "echo/loading_control_words.h"

#include <cmath>

#include "base/numeric.h"
#include "model/current_loading_control.h"
#include "model/envelope_options.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"

namespace {

// Ten levels from 0.1 to 1.0, stored into the case for the analysis.
void store_default_levels(int i) {
    LoadCaseTable& T = LOAD_CASE_TABLE;
    T.CASE_NLEVEL(i) = 10;
    CURRENT_LOADING_CONTROL.LEVEL_COUNT = 10;
    T.CASE_LEVEL(i, 1) = sp(0.1f);
    for (int k = 2; k <= 10; ++k) T.CASE_LEVEL(i, k) = std::log10(double(k));
}

// The words given by the control columns of row `row`; a load case and a
// load combination lay these columns out alike: integers 3 to 7 (threads,
// static or cyclic, cycles, cap and pile iterations) and the four reals
// (tolerances and load increments).
template <class IntColumns, class RealColumns>
void load_control_columns(const IntColumns& ints, const RealColumns& reals, int row) {
    CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    C.LOADING_STATIC = ints(row, CONTROL_LOADING_STATIC);
    C.CYCLES = double(ints(row, CONTROL_CYCLES));
    C.MAX_CAP_ITER = ints(row, CONTROL_MAX_CAP_ITER);
    C.MAX_PILE_ITER = ints(row, CONTROL_MAX_PILE_ITER);
    C.REQUESTED_THREADS = ints(row, CONTROL_THREADS);
    C.TOL_CAP_MOVEMENT = reals(row, CONTROL_TOL_CAP_MOVEMENT);
    C.TOL_PILE_DEFLECTION = reals(row, CONTROL_TOL_PILE_DEFLECTION);
    C.LOAD_INCREMENT = reals(row, CONTROL_LOAD_INCREMENT);
    C.MIN_LOAD_INCREMENT = reals(row, CONTROL_MIN_LOAD_INCREMENT);
}

}  // namespace

void SET_CASE_STIFFNESS_LEVELS(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    const int option = T.CASE_OPTION_INT(i, CASE_OPTION_STIFFNESS);
    C.CURRENT_STIFFNESS_OPTION = option;
    int count = T.CASE_NLEVEL(i);
    if (option < 1) {
        C.LEVEL_COUNT = count;
        return;
    }
    // The input reader refuses counts outside 0 to 25 and a count of 11 (its
    // control values would begin before the first level); storage filled
    // otherwise is read within its 25 values: a larger count is taken as 25,
    // and a negative count or 11 as no levels at all.
    if (count > MAX_STIFF_LEVELS) count = MAX_STIFF_LEVELS;
    if (count < 0 || count == 11) count = 0;
    if (count == 0) {
        store_default_levels(i);
    } else {
        C.LEVEL_COUNT = count;
    }
}

void SET_CASE_CONTROL_WORDS(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    load_control_columns(T.CASE_CONTROL_INT, T.CASE_CONTROL_REAL, i);
    C.ALT_TOL_FLAG = T.CASE_ALT_TOL_FLAG(i);
    C.ALT_TOL_DISP = T.CASE_ALT_TOL_DISP(i);
    C.ALT_TOL_ROT = T.CASE_ALT_TOL_ROT(i);
    C.AXIAL_VARIATION_FLAG = T.CASE_AXIAL_VAR_FLAG(i);
    C.EI_PREVIOUS_FLAG = T.CASE_EI_PREV_FLAG(i);
    C.PRINT_OPTION = T.CASE_PRINT_OPTION(i);
    C.PRINT_EVERY = T.CASE_PRINT_STEP(i);
    C.THREADS_USED = 1;
}

void SET_COMBINATION_CONTROL_WORDS(int m) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    load_control_columns(M.COMB_CONTROL_INT, M.COMB_CONTROL_REAL, m);
    C.PRINT_OPTION = M.COMB_PRINT_INT(m, COMB_PRINT_OPTION);
    C.PRINT_EVERY = M.COMB_PRINT_INT(m, COMB_PRINT_STEP);
    C.ALT_TOL_FLAG = M.COMB_PRINT_INT(m, COMB_PRINT_ALT_TOL_FLAG);
    C.ALT_TOL_DISP = M.COMB_ALT_TOL_DISP(m);
    C.ALT_TOL_ROT = M.COMB_ALT_TOL_ROT(m);
    C.AXIAL_VARIATION_FLAG = M.COMB_AXIAL_VAR_FLAG(m);
    C.EI_PREVIOUS_FLAG = M.COMB_EI_PREV_FLAG(m);
    C.THREADS_USED = 1;
}

void SET_ENVELOPE_PRINT_WORDS(bool combination) {
    const EnvelopeOptions& E = ENVELOPE_OPTIONS;
    CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    C.PRINT_OPTION = combination ? E.COMB_ENV_PRINT : E.CASE_ENV_PRINT;
    C.PRINT_EVERY = combination ? E.COMB_ENV_STEP : E.CASE_ENV_STEP;
}
