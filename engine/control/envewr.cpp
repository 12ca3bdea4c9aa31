// The results writers of a loading and of the envelopes of a series, three
// and two dimensions: the piles' blocks (the plot-data block, the scratch
// records and the results-file tables) are formatted in a parallel loop over
// the piles, each pile's writes kept aside and written in pile order (a
// batch while the next is formatted), so that every file gets each pile's
// lines as one block in pile order whatever the thread count. The pile-top
// summary tables follow.
#include <algorithm>
#include <vector>

#include "control/result_tables.h"
#include "control/result_tables_parts.h"
#include "fileio/clock.h"
#include "threads/team_loop.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/increment_length_shared.h"
#include "model/current_loading_control.h"
#include "model/pile_geom.h"
#include "model/pile_results.h"
#include "model/pile_sections.h"
#include "model/run_file_names.h"
#include "model/station_arrays.h"
#include "model/thread_count.h"
#include "model/run_storage_fault.h"

namespace {

// 1 when every pile uses a user axial load-settlement curve, -1 otherwise.
int all_piles_user_ls() {
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        if (PILE_GEOM.PILE_LS_CURVE(p) <= 0) return -1;
    }
    return 1;
}

// The pile's values of the loading (ENV 0) or of an envelope.
void copy_pile_values(int p, int ENV, PileOutputCopy& C) {
    const PileResultTable& T = ENV == 0   ? PILE_RESULTS
                               : ENV == 1 ? RESULT_ENVELOPE_MIN.PILES
                                          : RESULT_ENVELOPE_MAX.PILES;
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    C.P = p;
    C.R = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t) + 4;
    C.H = INCREMENT_LENGTH_SHARED(t);
    for (int r = 0; r <= 25; ++r) C.TOP(r + 1) = T(p, r);
    const int last = C.R < PROFILE_ROWS ? C.R : PROFILE_ROWS;
    for (int q = 1; q <= PROFILE_QUANTITIES; ++q) {
        for (int j = 4; j <= last; ++j) C.PROFILE(j, q) = T(p, PROFILE_ROW(q, j));
    }
    if (C.R > PROFILE_ROWS) C.R = PROFILE_ROWS;
}

// Piles formatted in one parallel loop: a batch bounds the text held at once
// (two batches of about 40 KB a pile of a 100-increment model), and each
// batch costs one start of the threads, who sleep between regions.
constexpr int PILES_PER_BATCH = 64;

// Writes the kept blocks of a batch in pile order.
void replay(std::vector<UnitCapture>& blocks, int count) {
    for (int k = 0; k < count; ++k) blocks[std::size_t(k)].replay();
}

void write_results(int DIM, int KIND, int ENV) {
    CurrentLoadingControl& L = CURRENT_LOADING_CONTROL;
    const int allu = all_piles_user_ls();
    if (ENV > 0) WRITE_ENVELOPE_CAP_TABLES(DIM, KIND, ENV);
    WRITE_LAYOUT(PLOT_DATA_FILE, "('* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')");

    // The scratch records are read back only after the file is closed.
    UNIT_OPEN(PILE_RESULTS_SCRATCH_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)).view(),
              UnitMode::WRITE_NEW, true);
    const int npile = PILE_GEOM.NPILE;
    const int nthreads = CHOOSE_THREAD_COUNT(npile, true);
    const double start = WALL_CLOCK();
    // Two sets of blocks: one thread writes the batch before while the
    // others format the next one.
    const std::size_t slots = std::size_t(std::clamp(npile, 0, PILES_PER_BATCH));
    std::vector<UnitCapture> blocks[2] = {std::vector<UnitCapture>(slots), std::vector<UnitCapture>(slots)};
    int pending = 0;  // piles of the batch before, not yet written
    int batch = 0;
    for (int first = 1; first <= npile; first += PILES_PER_BATCH, ++batch) {
        const int last = std::min(npile, first + PILES_PER_BATCH - 1);
        std::vector<UnitCapture>& now = blocks[batch % 2];
        std::vector<UnitCapture>& before = blocks[(batch + 1) % 2];
        RUN_TEAM_LOOP(
            first, last, nthreads,
            [&] { RUN_KEEPING_FAULTS("THE PILE REPORTS", [&] { replay(before, pending); }); },
            [&](int p) {
                RUN_KEEPING_FAULTS("THE PILE REPORTS", [&] {
                    PileOutputCopy copy;
                    copy_pile_values(p, ENV, copy);
                    const UnitCaptureScope capture(now[std::size_t(p - first)]);
                    WRITE_PILE_PLOT_BLOCK(DIM, copy, allu);
                    WRITE_PILE_REPORT_BLOCK(DIM, KIND, copy, allu);
                });
            });
        pending = last - first + 1;
    }
    replay(blocks[(batch + 1) % 2], pending);
    L.PRINT_TIME += WALL_CLOCK() - start;
    UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);

    FArray<int, 25> cols;
    const int source = KIND == 0 ? 0 : 1;
    SELECT_PROFILE_COLUMNS(source, allu, L.AXIAL_VARIATION_FLAG, DIM, cols);
    if (DIM == 2) {
        REPORT_PILE_TOP_SUMMARY_2D(npile, cols);
    } else {
        REPORT_PILE_TOP_SUMMARY(npile, cols);
    }
}

}  // namespace

void ENVEWR(const int& KIND, const int& ENV) { write_results(3, KIND, ENV); }

void ENVEWR2D(const int& KIND, const int& ENV) { write_results(2, KIND, ENV); }
