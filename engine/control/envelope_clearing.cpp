// Clearing of the two envelopes before a series of loadings.
#include "control/result_tables.h"
#include "threads/team_loop.h"
#include "model/pile_geom.h"
#include "model/pile_results.h"
#include "model/thread_count.h"
#include "model/run_storage_fault.h"

namespace {

void clear_2d(ResultEnvelope& E, int npile) {
    // Cap loads and cap displacements 1 to 4 of each half.
    for (int k = 1; k <= 4; ++k) {
        E.CAP_ENVELOPE(k) = 0.0;
        E.CAP_ENVELOPE(6 + k) = 0.0;
    }
    for (int p = 1; p <= npile; ++p) {
        for (int r = 0; r <= 6; ++r) {
            E.PILES(p, r) = 0.0;
            E.PILES(p, 13 + r) = 0.0;
        }
        for (int q = 1; q <= 8; ++q) {
            for (int j = 1; j <= PROFILE_ROWS; ++j) E.PILES(p, PROFILE_ROW(q, j)) = 0.0;
        }
    }
}

// Every row of every pile: the piles are cleared in parallel, their rows
// being far apart (most of the time goes to the first touch of the pages),
// with the thread count of the loadings' rule; the thread words of the
// loadings are not touched.
void clear_3d(ResultEnvelope& E, int npile) {
    for (int k = 1; k <= 12; ++k) E.CAP_ENVELOPE(k) = 0.0;
    const int nthreads = CHOOSE_THREAD_COUNT(npile, false);
    RUN_TEAM_LOOP(1, npile, nthreads, [&](int p) {
        RUN_KEEPING_FAULTS("THE RESULT ENVELOPES", [&] {
            for (int r = 0; r <= PILE_RESULT_LAST_ROW; ++r) E.PILES(p, r) = 0.0;
        });
    });
}

}  // namespace

void RESET_ENVELOPES() {
    clear_2d(RESULT_ENVELOPE_MIN, PILE_GEOM.NPILE);
    clear_2d(RESULT_ENVELOPE_MAX, PILE_GEOM.NPILE);
}

void CLEAR_ENVELOPES_3D() {
    clear_3d(RESULT_ENVELOPE_MIN, PILE_GEOM.NPILE);
    clear_3d(RESULT_ENVELOPE_MAX, PILE_GEOM.NPILE);
}
