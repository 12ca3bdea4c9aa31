// Pile results and their envelopes.
#include "pile/store_pile_results.h"

#include "base/numeric_helpers.h"
#include "model/case_count_done.h"

// The minimum and maximum start at v in the first loading, so nothing of an earlier series
// survives; later values can only widen them. Storing 5 first and then -2 leaves the envelope at
// -2 and 5, while PILE_RESULTS holds just the latest value, -2.
void STORE_PILE_RESULT(int p, int r, double v) {
    double& lo = RESULT_ENVELOPE_MIN.PILES(p, r);
    double& hi = RESULT_ENVELOPE_MAX.PILES(p, r);
    if (CASE_COUNT_DONE == 1) {
        lo = v;
        hi = v;
    }
    KEEP_MAX(hi, v);
    KEEP_MIN(lo, v);
    PILE_RESULTS(p, r) = v;
}

void STORE_PILE_TOP_RESULTS(const int& PILE, const double& DISP_X, const double& DISP_Y, const double& ROT,
                            const double& AX_DISP, const double& LAT_DISP, const double& LOC_ROT,
                            const double& FORCE_X, const double& FORCE_Y, const double& MOMENT,
                            const double& AX_FORCE, const double& LAT_FORCE, const double& LOC_MOMENT,
                            const double& STRESS) {
    // The head stress closes both lists, so it lands in row 6 and again in row 19.
    const double global[7] = {DISP_X, DISP_Y, ROT, FORCE_X, FORCE_Y, MOMENT, STRESS};
    const double local[7] = {AX_DISP, LAT_DISP, LOC_ROT, AX_FORCE, LAT_FORCE, LOC_MOMENT, STRESS};
    for (int r = 0; r <= 6; ++r) STORE_PILE_RESULT(PILE, r, global[r]);
    for (int r = 0; r <= 6; ++r) STORE_PILE_RESULT(PILE, 13 + r, local[r]);
}

void STORE_PILE_TOP_3D(const int& PILE, const double& STRESS, const FArray<double, 6>& GDISP,
                       const FArray<double, 6>& LDISP, const FArray<double, 6>& GFORCE,
                       const FArray<double, 6>& LFORCE) {
    for (int k = 1; k <= 6; ++k) STORE_PILE_RESULT(PILE, k - 1, GDISP(k));
    // The offsets differ by one from the first loop because k starts at 1: global displacements
    // fill rows 0 to 5, global forces 6 to 11, local displacements 13 to 18 and local forces 19 to
    // 24, with the stress in 12 and 25.
    for (int k = 1; k <= 6; ++k) STORE_PILE_RESULT(PILE, 5 + k, GFORCE(k));
    STORE_PILE_RESULT(PILE, 12, STRESS);
    for (int k = 1; k <= 6; ++k) STORE_PILE_RESULT(PILE, 12 + k, LDISP(k));
    for (int k = 1; k <= 6; ++k) STORE_PILE_RESULT(PILE, 18 + k, LFORCE(k));
    STORE_PILE_RESULT(PILE, 25, STRESS);
}

void STORE_PILE_PROFILE(const int& PILE, const int& LAST_ROW, const PileProfileBlock& BLOCK) {
    if (LAST_ROW < 4) return;
    // Rows past PROFILE_ROWS are dropped, since the block has no such rows to read.
    const int last = LAST_ROW < PROFILE_ROWS ? LAST_ROW : PROFILE_ROWS;
    for (int q = 1; q <= PROFILE_QUANTITIES; ++q) {
        for (int j = 4; j <= last; ++j) STORE_PILE_RESULT(PILE, PROFILE_ROW(q, j), BLOCK(j, q));
    }
}
