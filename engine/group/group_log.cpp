/*
 * Writes the progress, warning and outcome lines of a group solution, sending each kind to its own
 * choice of files. Progress goes to the runtime log, and most warnings go to the results file as
 * well. The partial-load warning goes to the results and summary files instead, and the outcome
 * goes to the loading status file. An outcome without a solution also puts a line into the two
 * summary files, unless it belongs to an estimation point before the last.
 */
#include "group/group_log.h"

#include <mutex>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "model/stiffness_points.h"

namespace {

// A layout written first to the results file and then to the runtime log.
template <class... A>
void to_results_and_log(const char* layout, const A&... a) {
    WRITE_LAYOUT(RESULTS_FILE, layout, a...);
    WRITE_LAYOUT(RUNTIME_FILE, layout, a...);
}

}  // namespace

void WRITE_GLOBAL_ITERATIONS_HEADING() {
    WRITE_LAYOUT(RUNTIME_FILE, "(/,\"     GLOBAL ITERATIONS\")");
    UNIT_FLUSH(RUNTIME_FILE);
}

// FACTOR and DTCUR are printed as fractions of the load, not percentages, with four decimals.
void WRITE_LOAD_STEP_LINE(const int& STEP, const double& FACTOR, const double& DTCUR) {
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,\"STEP \",I5,\", TCUR \",F10.4,\", DTCUR \",F10.4)", STEP, FACTOR, DTCUR);
    UNIT_FLUSH(RUNTIME_FILE);
}

void WRITE_ITERATION_LINES(const int& ITER, const CapConvergence& C, const int& ALT_TOL_FLAG,
                           const int& FLUSH_AFTER_FIRST) {
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,\"ITERATION \",I4)", ITER);
    // The flush comes either here or at the end, never at both places. With the flag at 1 the
    // iteration number is out at once, while the error lines below wait for a later flush.
    if (FLUSH_AFTER_FIRST == 1) UNIT_FLUSH(RUNTIME_FILE);
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,\"          \",4X,\"- ErrDsp \",E13.5,\", IncDsp \",E13.5,\", TotDsp \",E13.5)",
                 C.ErrDsp, C.IncDsp, C.TotDsp);
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,\"          \",4X,\"- ErrRot \",E13.5,\", IncRot \",E13.5,\", TotRot \",E13.5)",
                 C.ErrRot, C.IncRot, C.TotRot);
    // The maxima are printed only when the alternative tolerance flag is 1.
    if (ALT_TOL_FLAG == 1)
        WRITE_LAYOUT(RUNTIME_FILE, "(5X,\"          \",4X,\"- MaxDsp \",E13.5,\", MaxRot \",E13.5)", C.MaxDsp,
                     C.MaxRot);
    if (FLUSH_AFTER_FIRST != 1) UNIT_FLUSH(RUNTIME_FILE);
}

// Picks the text by PILE_STATUS. A status without a case of its own falls to the default, which
// blames the cap iteration and is the one text that prints MAX_CAP_ITER. A new status word
// therefore needs its own case if that text does not fit it.
void WRITE_STEPPING_END_WARNING(const int& PILE_STATUS, const int& MAX_CAP_ITER) {
    switch (PILE_STATUS) {
        case PILE_NO_CLOSURE:
            to_results_and_log("(/,/,5X,\"** WARNING **  \",\"NO CLOSURE ON LATERAL PILE ANALYSIS    \",/)");
            break;
        case PY_TOO_SHORT:
            to_results_and_log("(/,/,5X,\"** WARNING **  \",\"P-Y CURVES DO NOT EXTEND LENGTH OF PILE(S)\",/)");
            break;
        case CAP_SINGULAR:
            return;  // written when it occurred
        default:
            to_results_and_log(
                "(/,/,5X,\"** WARNING **  \",\"PILE CAP DISPL DOES NOT CONVERGE AFTER,\",I5,2X,\"ITERATIONS\",/)",
                MAX_CAP_ITER);
            break;
    }
    UNIT_FLUSH(RUNTIME_FILE);
}

// Written apart from to_results_and_log because the layouts differ: the log copy starts with two
// blank lines, the results copy with none.
void WRITE_SINGULAR_WARNING() {
    WRITE_LAYOUT(RESULTS_FILE, "(5X,\"** WARNING **  \",\"DETERMINANT OF STIFFNESS MATRIX IS ZERO\",/)");
    WRITE_LAYOUT(RUNTIME_FILE, "(/,/,5X,\"** WARNING **  \",\"DETERMINANT OF STIFFNESS MATRIX IS ZERO\",/)");
    UNIT_FLUSH(RUNTIME_FILE);
}

void WRITE_GLOBAL_ITERATION_COUNT(const int& ITER) {
    WRITE_LAYOUT(RUNTIME_FILE, "(/,10X,\"NUMBER OF GLOBAL ITERATIONS = \",I4,/)", ITER);
    UNIT_FLUSH(RUNTIME_FILE);
}

// Returns 1 when at least one warning was written and 0 otherwise, so it is a flag and not a
// count: BEARING 2 and PULLOUT 3 still give 1. The two tests are independent and both warnings can
// appear. The results file gets the explanation, the log only the headline.
int WRITE_FAILURE_SUMMARY_2D(const int& BEARING, const int& PULLOUT) {
    int written = 0;
    if (BEARING > 0) {
        WRITE_LAYOUT(RESULTS_FILE,
                     "(/,5X,\"** WARNING **  \",\"SOME PILES, MAY FAIL IN BEARING!\",/,5X,15X,\"AXIAL DISPLACEMENT "
                     "ESTIMATED IS LARGER THAN\",/,5X,15X,\"MAXIMUM DISPLACEMENT DEFINED\",\" IN LOAD-SETTLEMENT "
                     "CURVE\")");
        WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES, MAY FAIL IN BEARING!\")");
        written = 1;
    }
    if (PULLOUT > 0) {
        WRITE_LAYOUT(RESULTS_FILE,
                     "(/,5X,\"** WARNING **  \",\"SOME PILES, MAY FAIL IN PULL OUT!\",/,5X,15X,\"AXIAL "
                     "DISPLACEMENT ESTIMATED IS SMALLER THAN\",/,5X,15X,\"MINIMUM DISPLACEMENT DEFINED\",\" IN "
                     "LOAD-SETTLEMENT CURVE\")");
        WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES, MAY FAIL IN PULL OUT!\")");
        written = 1;
    }
    return written;
}

void COPY_PILE_WARNINGS(const int& COUNT) {
    const int unit = PILE_WARNINGS_SCRATCH_FILE;
    // A scratch file that cannot be opened ends the copy without a message or a status.
    if (UNIT_OPEN(unit, RUN_FILE_NAMES.PATH(UNIT_RECORD(unit)).view(), UnitMode::READ_EXISTING) != 0) return;
    if (LineSource* src = UNIT_LINE_SOURCE(unit)) {
        std::string line;
        // Every counted warning wrote its three lines in the same pass; a
        // file that holds fewer ends the copy rather than repeating lines.
        for (int k = 1; k <= 3 * COUNT; ++k) {
            if (!src->next_line(line)) break;
            // Brings the line to exactly the width of the A256 field. In a Fortran layout a
            // shorter text would be set to the right of the field; the blanks added here keep it
            // at the left. Text beyond 256 characters is cut off.
            line.resize(256, ' ');
            WRITE_LAYOUT(RESULTS_FILE, "(A256)", line);
            WRITE_LAYOUT(RUNTIME_FILE, "(A256)", line);
        }
    }
    UNIT_CLOSE(unit);
}

// FACTOR is the fraction of the load reached, so 0.755 prints as 75.50%. Nothing goes to the
// runtime log here.
void WRITE_PARTIAL_LOAD_WARNING(const double& FACTOR) {
    const double pct = 100.0 * FACTOR;
    const char* layout =
        "(/,5X,\"** WARNING **  \",\"  ZORVA COULD NOT GET SOLUTION FOR 100% OF THE LOAD\",/,5X,\"               "
        "\",\"  RESULTS ARE FOR \",F8.2,\"% OF THE TOTAL LOAD\",/)";
    WRITE_LAYOUT(RESULTS_FILE, layout, pct);
    WRITE_LAYOUT(SUMMARY_FILE, layout, pct);
}

namespace {

// The summary of a loading that ends without a solution: one line with the
// text of its status line where its tables would stand, in the loading's
// block and in its block of the tables the summary ends with. A failed
// estimation point is not the end of its loading and writes nothing here.
void write_no_solution_summary(const char* text) {
    const StiffnessPoints& pts = STIFFNESS_POINTS;
    // With 5 points, a failure at point 2 stops here and leaves only its status line; a failure at
    // point 5 goes on to the summary.
    if (pts.CURRENT_POINT != pts.NPOINTS) return;
    for (const int u : {SUMMARY_FILE, SUMMARY_TABLES_FILE}) WRITE_LAYOUT(u, "(/,5X,'** NO SOLUTION **  ',A)", text);
}

}  // namespace

// Writes one line whose leading number tells the outcomes apart. FACTOR is used for PARTIAL alone,
// and the other outcomes ignore it. The three outcomes without a solution repeat their text in the
// summary, so a change of wording must be made in both strings.
void WRITE_LOADING_STATUS_LINE(LoadingOutcome OUTCOME, const double& FACTOR) {
    const int u = LOADING_STATUS_FILE;
    switch (OUTCOME) {
        case LoadingOutcome::COMPLETED:
            WRITE_LAYOUT(u, "(\"    1 ANALYSIS COMPLETED\")");
            break;
        case LoadingOutcome::PARTIAL:
            WRITE_LAYOUT(u, "(\"    2 SOLUTION AT \",F8.2,\" % OF THE TOTAL LOAD\")", 100.0 * FACTOR);
            break;
        case LoadingOutcome::NO_CAP_CONVERGENCE:
            WRITE_LAYOUT(u, "(\"    3 NO CONVERGENCE ON PILE CAP\")");
            write_no_solution_summary("3 NO CONVERGENCE ON PILE CAP");
            break;
        case LoadingOutcome::NO_PILE_CONVERGENCE:
            WRITE_LAYOUT(u, "(\"    6 NO CONVERGENCE ON PILES   \")");
            write_no_solution_summary("6 NO CONVERGENCE ON PILES");
            break;
        case LoadingOutcome::SINGULAR:
            WRITE_LAYOUT(u, "(\"    7 SINGULAR STIFFNESS MATRIX \")");
            write_no_solution_summary("7 SINGULAR STIFFNESS MATRIX");
            break;
        case LoadingOutcome::TARGET_MISSED:
            // The words are those of outcome 1, so only the number 10 shows that the target was
            // missed. No summary line is written, because the run did reach a solution.
            WRITE_LAYOUT(u, "(\"    10 ANALYSIS COMPLETED\")");
            break;
    }
}
