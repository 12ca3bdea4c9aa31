// The sum of the pile-head forces at the cap over every pile, shared by the
// two- and three-dimensional force sums and the three-dimensional tangent
// (whose 36 entries each pile fills as one column): the piles are analysed
// in a parallel loop, each pile's contribution goes to its own column of the
// caller's slots, and the columns are added in pile order after the loop,
// so that the sum has the same bits for every thread count.
// Reads: CURRENT_LOADING_CONTROL, PILE_GEOM, SOLVER_STATUS_WORDS; writes: CURRENT_LOADING_CONTROL.
#pragma once

#include "base/farray.h"
#include "fileio/clock.h"
#include "group/pile_loop.h"
#include "model/current_loading_control.h"
#include "model/thread_count.h"
#include "model/group_factor_block.h"
#include "model/pile_geom.h"
#include "model/run_storage_fault.h"
#include "model/solver_status_words.h"

// Adds the wall time ELAPSED of a pass over the piles to the loading's
// parallel time in the iteration mode, to its print time in the output and
// stiffness passes.
inline void ADD_PILE_PASS_TIME(const double& ELAPSED) {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    if (SOLVER_STATUS_WORDS.PASS_MODE == PASS_ITERATION)
        c.PARALLEL_TIME += ELAPSED;
    else
        c.PRINT_TIME += ELAPSED;
}

// Runs ONE_PILE(p, status) for p = 1 .. NPILE in the pile loop of
// RUN_PILE_LOOP (each pile with a status word of its own, its lines written
// in pile order; a fault of a pile's analysis kept for the run, not thrown
// out of the loop; STATUS then takes the storage status), then adds columns
// 1 .. NPILE of SLOTS into F (which the caller has cleared). Returns the
// wall time of the loop and the sum.
template <int N, class OnePile>
double SUM_PILE_FORCES(FArray<double, N>& F, const FArray<double, N, PILE_ARRAY_SLOTS>& SLOTS, int& STATUS,
                       OnePile&& ONE_PILE) {
    const int npile = PILE_GEOM.NPILE;
    const int nthreads = CHOOSE_THREAD_COUNT(npile, true);
    const double t0 = WALL_CLOCK();

    RUN_PILE_LOOP(npile, nthreads, STATUS, [&](int p, int& status) {
        RUN_KEEPING_FAULTS("THE PILE ANALYSES", [&] { ONE_PILE(p, status); });
    });
    CHECK_RUN_STORAGE(STATUS);

    for (int p = 1; p <= npile; ++p)
        for (int i = 1; i <= N; ++i) F(i) += SLOTS(i, p);
    return WALL_CLOCK() - t0;
}
