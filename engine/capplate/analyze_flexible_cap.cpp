// The flexible-cap entry of a loading. The decks go to the plate's own files
// beside the run's results file, so none of the run's files is touched by
// the plate; the loading ends like a rigid-cap loading, with its cap tables,
// its status line and its piles' results.
#include "capplate/analyze_flexible_cap.h"

#include <string>

#include "capplate/write_cap_plate_decks.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_tables_3d.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/solver_shared.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/solver_status_words.h"
#include "pile/store_cap_envelope.h"

CapPlateAnalysisFn CAP_PLATE_ANALYSIS = RUN_CAP_PLATE_FE;

namespace {

// The file name of PATH, without its folder: the plate's files lie beside
// the results file.
std::string file_name(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The line of TABLE L that says what the displacement is and where the
// plate's own reports are.
std::string plate_note(const PlateRunFiles& FILES) {
    return "FLEXIBLE CAP: DISPLACEMENT OF THE PLATE AT THE ORIGIN; PLATE REPORTS IN " + file_name(FILES.ECHO) +
           ", " + file_name(FILES.PLOT) + " AND " + file_name(FILES.LOG);
}

}  // namespace

int END_PLATE_LOADING(const FArray<double, 6>& LOAD, const PlateRunFiles& FILES, PlateLoadingOutcome& OUTCOME) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    if (OUTCOME.BELOW_MIN_INCREMENT == 1) WRITE_STEPPING_END_WARNING(OUTCOME.PILE_FAILURE, c.MAX_CAP_ITER);
    if (OUTCOME.CONVERGED_STEPS == 0) {
        WRITE_LOADING_STATUS_LINE(
            OUTCOME.PILE_FAILURE != 0 ? LoadingOutcome::NO_PILE_CONVERGENCE : LoadingOutcome::NO_CAP_CONVERGENCE, 0.0);
        return 0;
    }
    const int tables = OUTCOME.PILES_STORED;
    if (tables == 1) {
        // The load at the last converged factor, and the plate at the origin.
        SET_LOAD_FACTOR(OUTCOME.FACTOR);
        FArray<double, 6> load;
        for (int i = 1; i <= 6; ++i) load(i) = LOAD(i) * TCUR;
        WRITE_CAP_TABLE_HEADING_3D();
        WRITE_FLEXIBLE_CAP_TABLES_3D(load, OUTCOME.ORIGIN_DISP, plate_note(FILES));
        UPDATE_CAP_ENVELOPE(load, OUTCOME.ORIGIN_DISP);
    }
    WRITE_CONVERGED_STATUS_LINE(OUTCOME.FACTOR);
    if (tables == 0) return 0;
    if (c.PRINT_OPTION > 0) WRITE_PILE_TABLE_HEADING_3D();
    for (UnitCapture& lines : OUTCOME.PILE_LINES) lines.replay();
    OUTCOME.PILE_LINES.clear();
    return 1;
}

int ANALYZE_FLEXIBLE_CAP(const int& KIND, FArray<double, 6>& LOAD, int& STATUS) {
    BEGIN_LOADING_SOLUTION();
    PlateRunFiles files;
    PLATE_RUN_FILE_PATHS(files, STATUS);
    if (STATUS != 0) return 0;
    // A deck to be analysed carries every pile on the plate; decks written
    // for use outside the program are written as the input gives them.
    if (INPUT_CONTROL_RECORD.CAP_PLATE_OPTION != 2) CHECK_PILES_ON_CAP_PLATE(STATUS);
    if (STATUS != 0) return 0;
    WRITE_CAP_PLATE_DECKS(LOAD, files.DECK, files.KEYWORD_DECK, STATUS);
    if (STATUS != 0) return 0;
    if (INPUT_CONTROL_RECORD.CAP_PLATE_OPTION == 2) {
        WRITE_LAYOUT(LOADING_STATUS_FILE, "('     9 ANALYSIS NOT PERFORMED')");
        return 0;
    }

    WRITE_FREE(PLOT_OUTPUT_FILE, CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION);
    WRITE_FREE(PLOT_OUTPUT_FILE, PILE_GEOM.NPILE, 1, INPUT_CONTROL_RECORD.UNIT_SYSTEM);

    const int loading =
        KIND == 0 ? CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX : CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX;
    PlateLoadingOutcome outcome;
    CAP_PLATE_ANALYSIS(files, KIND, loading, outcome, STATUS);
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    if (STATUS != 0) {
        for (UnitCapture& lines : outcome.PILE_LINES) lines.replay();
        return 0;
    }
    return END_PLATE_LOADING(LOAD, files, outcome);
}
