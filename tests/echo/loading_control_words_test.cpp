// The current-loading words loaded from a load case and from a load
// combination, every word included: the thread request and the thread count
// are never printed by the echo, and a combination keeps its print option,
// print step and alternative-tolerance flag in other columns than a case.
#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "echo/loading_control_words.h"
#include "model/current_loading_control.h"
#include "model/envelope_options.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"

namespace {

// The words as loaded; every value differs from the others and from the
// words' cleared state, so a word taken from the wrong column shows.
struct Words {
    int loading_static, max_cap_iter, max_pile_iter, requested_threads, alt_tol_flag, axial_variation, ei_previous,
        print_option, print_every;
    double cycles, tol_cap, tol_pile, load_increment, min_load_increment, alt_tol_disp, alt_tol_rot;
};

void expect_words(const Words& w) {
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    EXPECT_EQ(C.LOADING_STATIC, w.loading_static);
    EXPECT_EQ(C.CYCLES, w.cycles);
    EXPECT_EQ(C.MAX_CAP_ITER, w.max_cap_iter);
    EXPECT_EQ(C.MAX_PILE_ITER, w.max_pile_iter);
    EXPECT_EQ(C.REQUESTED_THREADS, w.requested_threads);
    EXPECT_EQ(C.TOL_CAP_MOVEMENT, w.tol_cap);
    EXPECT_EQ(C.TOL_PILE_DEFLECTION, w.tol_pile);
    EXPECT_EQ(C.LOAD_INCREMENT, w.load_increment);
    EXPECT_EQ(C.MIN_LOAD_INCREMENT, w.min_load_increment);
    EXPECT_EQ(C.ALT_TOL_FLAG, w.alt_tol_flag);
    EXPECT_EQ(C.ALT_TOL_DISP, w.alt_tol_disp);
    EXPECT_EQ(C.ALT_TOL_ROT, w.alt_tol_rot);
    EXPECT_EQ(C.AXIAL_VARIATION_FLAG, w.axial_variation);
    EXPECT_EQ(C.EI_PREVIOUS_FLAG, w.ei_previous);
    EXPECT_EQ(C.PRINT_OPTION, w.print_option);
    EXPECT_EQ(C.PRINT_EVERY, w.print_every);
    EXPECT_EQ(C.THREADS_USED, 1);
}

TEST(LoadingControlWords, CaseCombinationAndEnvelopesFillEveryWord) {
    RESET_ALL_STORAGE();
    LoadCaseTable& T = LOAD_CASE_TABLE;
    // Case 2: control integers 3 to 7 are threads, static, cycles, cap and
    // pile iterations.
    for (int c = 1; c <= 7; ++c) T.CASE_CONTROL_INT(2, c) = 10 + c;
    for (int c = 1; c <= 4; ++c) T.CASE_CONTROL_REAL(2, c) = 0.5 * c;
    T.CASE_ALT_TOL_FLAG(2) = 21;
    T.CASE_ALT_TOL_DISP(2) = 2.25;
    T.CASE_ALT_TOL_ROT(2) = 2.75;
    T.CASE_AXIAL_VAR_FLAG(2) = 22;
    T.CASE_EI_PREV_FLAG(2) = 23;
    T.CASE_PRINT_OPTION(2) = 24;
    T.CASE_PRINT_STEP(2) = 25;
    CURRENT_LOADING_CONTROL.THREADS_USED = 8;

    SET_CASE_CONTROL_WORDS(2);
    expect_words({14, 16, 17, 13, 21, 22, 23, 24, 25, 15.0, 0.5, 1.0, 1.5, 2.0, 2.25, 2.75});

    LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    for (int c = 1; c <= 7; ++c) M.COMB_CONTROL_INT(3, c) = 30 + c;
    for (int c = 1; c <= 4; ++c) M.COMB_CONTROL_REAL(3, c) = 0.25 * c;
    // Print option, print step and the alternative-tolerance flag.
    M.COMB_PRINT_INT(3, 1) = 41;
    M.COMB_PRINT_INT(3, 2) = 42;
    M.COMB_PRINT_INT(3, 3) = 43;
    M.COMB_ALT_TOL_DISP(3) = 4.25;
    M.COMB_ALT_TOL_ROT(3) = 4.75;
    M.COMB_AXIAL_VAR_FLAG(3) = 44;
    M.COMB_EI_PREV_FLAG(3) = 45;
    CURRENT_LOADING_CONTROL.THREADS_USED = 8;

    SET_COMBINATION_CONTROL_WORDS(3);
    expect_words({34, 36, 37, 33, 43, 44, 45, 41, 42, 35.0, 0.25, 0.5, 0.75, 1.0, 4.25, 4.75});

    // An envelope changes the print words only.
    EnvelopeOptions& E = ENVELOPE_OPTIONS;
    E.CASE_ENV_PRINT = 2;
    E.CASE_ENV_STEP = 5;
    E.COMB_ENV_PRINT = 1;
    E.COMB_ENV_STEP = 7;
    SET_ENVELOPE_PRINT_WORDS(false);
    expect_words({34, 36, 37, 33, 43, 44, 45, 2, 5, 35.0, 0.25, 0.5, 0.75, 1.0, 4.25, 4.75});
    SET_ENVELOPE_PRINT_WORDS(true);
    expect_words({34, 36, 37, 33, 43, 44, 45, 1, 7, 35.0, 0.25, 0.5, 0.75, 1.0, 4.25, 4.75});
}

}  // namespace
