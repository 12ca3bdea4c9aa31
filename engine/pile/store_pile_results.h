// The stores of a pile's results in the output pass of a converged loading:
// every value goes into PILE_RESULTS and widens the two envelopes of the
// current series (the first loading of a series starts them afresh).
// Reads: CASE_COUNT_DONE, RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN; writes: PILE_RESULTS, RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN.
#pragma once

#include "base/farray.h"
#include "model/pile_results.h"

// Column q of the along-pile block holds quantity q, station s in row s + 3.
using PileProfileBlock = FArray<double, PROFILE_ROWS, PROFILE_QUANTITIES>;

// One value v into entry (p, r) and its envelopes.
void STORE_PILE_RESULT(int p, int r, double v);

// Two dimensions: the fourteen pile-top rows 0 .. 6 and 13 .. 19.
void STORE_PILE_TOP_RESULTS(const int& PILE, const double& DISP_X, const double& DISP_Y, const double& ROT,
                            const double& AX_DISP, const double& LAT_DISP, const double& LOC_ROT,
                            const double& FORCE_X, const double& FORCE_Y, const double& MOMENT,
                            const double& AX_FORCE, const double& LAT_FORCE, const double& LOC_MOMENT,
                            const double& STRESS);

// Three dimensions: the 26 pile-top rows, from the global and local head
// displacements and forces (six each) and the head stress.
void STORE_PILE_TOP_3D(const int& PILE, const double& STRESS, const FArray<double, 6>& GDISP,
                       const FArray<double, 6>& LDISP, const FArray<double, 6>& GFORCE,
                       const FArray<double, 6>& LFORCE);

// The 25 quantities of stations 1 .. n + 1 (rows 4 .. LAST_ROW = n + 4); a
// LAST_ROW below 4 stores nothing.
void STORE_PILE_PROFILE(const int& PILE, const int& LAST_ROW, const PileProfileBlock& BLOCK);
