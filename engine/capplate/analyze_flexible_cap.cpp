// The flexible-cap entry of a loading. The decks go to the plate's own files
// beside the run's results file, so none of the run's files is touched by
// the plate; the loading ends with its status line like a rigid-cap loading.
#include "capplate/analyze_flexible_cap.h"

#include "capplate/write_cap_plate_decks.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/group_log.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/solver_status_words.h"

CapPlateAnalysisFn CAP_PLATE_ANALYSIS = RUN_CAP_PLATE_FE;

void WRITE_PLATE_LOADING_STATUS(const PlateLoadingOutcome& OUTCOME) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    if (OUTCOME.BELOW_MIN_INCREMENT == 1) WRITE_STEPPING_END_WARNING(OUTCOME.PILE_FAILURE, c.MAX_CAP_ITER);
    if (OUTCOME.CONVERGED_STEPS == 0) {
        WRITE_LOADING_STATUS_LINE(
            OUTCOME.PILE_FAILURE != 0 ? LoadingOutcome::NO_PILE_CONVERGENCE : LoadingOutcome::NO_CAP_CONVERGENCE, 0.0);
        return;
    }
    if (1.0 - OUTCOME.FACTOR > NUMERIC_CONSTANTS.EPS_1E14) {
        WRITE_PARTIAL_LOAD_WARNING(OUTCOME.FACTOR);
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::PARTIAL, OUTCOME.FACTOR);
    } else {
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::COMPLETED, OUTCOME.FACTOR);
    }
}

void ANALYZE_FLEXIBLE_CAP(const int& KIND, FArray<double, 6>& LOAD, int& STATUS) {
    PlateRunFiles files;
    PLATE_RUN_FILE_PATHS(files, STATUS);
    if (STATUS != 0) return;
    WRITE_CAP_PLATE_DECKS(LOAD, files.DECK, files.KEYWORD_DECK, STATUS);
    if (STATUS != 0) return;
    if (INPUT_CONTROL_RECORD.CAP_PLATE_OPTION == 2) {
        WRITE_LAYOUT(LOADING_STATUS_FILE, "('     9 ANALYSIS NOT PERFORMED')");
        return;
    }

    WRITE_FREE(PLOT_OUTPUT_FILE, CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION);
    WRITE_FREE(PLOT_OUTPUT_FILE, PILE_GEOM.NPILE, 1, INPUT_CONTROL_RECORD.UNIT_SYSTEM);
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        WRITE_LAYOUT(unit, "(/,/,/,17X,'*****',5X,'COMPUTATION RESULTS',5X,'*****',/)");
        WRITE_LAYOUT(unit, "(/,/,/,5X,'* TABLE I *   COMPUTATION ON INDIVIDUAL PILE')");
    }

    const int loading =
        KIND == 0 ? CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX : CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX;
    PlateLoadingOutcome outcome;
    CAP_PLATE_ANALYSIS(files, KIND, loading, outcome, STATUS);
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    if (STATUS != 0) return;
    WRITE_PLATE_LOADING_STATUS(outcome);
}
