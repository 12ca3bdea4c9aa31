/*
 * Moves each concentrated load of a case to the cap origin, adding its force and the moment of
 * that force, then scales the sum. A combination calls this for each of its cases and adds the
 * results weighted by its own factors.
 */
#include "model/case_load_resultant.h"

#include "model/input_control_record.h"
#include "model/load_combination_table.h"
#include "model/load_case_table.h"

void CASE_LOAD_RESULTANT(const int& CASE, FArray<double, 6>& LOADS) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const int q = CASE;
    // Cleared before the early return, so a point-of-definition case yields zeros, not the
    // caller's old values.
    for (int k = 1; k <= 6; ++k) LOADS(k) = 0.0;
    // A case given at a point of definition carries its loads there, not as
    // concentrated loads.
    if (CASE_HAS_POINT_OF_DEFINITION(q)) return;

    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    for (int l = 1; l <= T.CASE_NCONC(q); ++l) {
        // Stored per load as V, H-Y, M-Z, H-Z, M-Y, M-X, X, Y, Z.
        const double Fx = T.CASE_CONC_LOAD(q, l, CASE_CONC_VERTICAL);
        const double Fy = T.CASE_CONC_LOAD(q, l, CASE_CONC_HORIZONTAL_Y);
        const double Mz = T.CASE_CONC_LOAD(q, l, CASE_CONC_MOMENT_Z);
        const double x = T.CASE_CONC_LOAD(q, l, CASE_CONC_X);
        const double y = T.CASE_CONC_LOAD(q, l, CASE_CONC_Y);
        if (two_d) {
            LOADS(1) += Fx;
            LOADS(2) += Fy;
            // With x = 2, y = 3, Fx = 10, Fy = 5 and Mz = 1 this adds 1 + 10 - 30 = -19.
            LOADS(6) += Mz + x * Fy - y * Fx;
        } else {
            const double Fz = T.CASE_CONC_LOAD(q, l, CASE_CONC_HORIZONTAL_Z);
            const double My = T.CASE_CONC_LOAD(q, l, CASE_CONC_MOMENT_Y);
            const double Mx = T.CASE_CONC_LOAD(q, l, CASE_CONC_MOMENT_X);
            const double z = T.CASE_CONC_LOAD(q, l, CASE_CONC_Z);
            LOADS(1) += Fx;
            LOADS(2) += Fy;
            LOADS(3) += Fz;
            // The three moment lines add the cross product of position and force to the applied
            // moments.
            LOADS(4) += Mx + y * Fz - z * Fy;
            LOADS(5) += My + z * Fx - x * Fz;
            LOADS(6) += Mz + x * Fy - y * Fx;
        }
    }
    const double scale = T.CASE_SCALE(q);
    for (int k = 1; k <= 6; ++k) LOADS(k) *= scale;
}

void COMB_LOAD_RESULTANT(const int& COMB, FArray<double, 6>& LOADS) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    const int m = COMB;
    for (int k = 1; k <= 6; ++k) LOADS(k) = 0.0;
    FArray<double, 6> one;
    for (int i = 1; i <= M.COMB_NCASES(m); ++i) {
        const int q = M.COMB_CASE_NO(m, i);
        // The call overwrites all six slots, so nothing carries over from the previous case. Case
        // scale 1.5 with factor 2 gives 3 times the loads.
        CASE_LOAD_RESULTANT(q, one);
        const double factor = M.COMB_CASE_FACTOR(m, i);
        for (int k = 1; k <= 6; ++k) LOADS(k) += factor * one(k);
    }
}
