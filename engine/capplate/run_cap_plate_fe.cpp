// The plate analysis of one loading: the deck is read and checked, the load
// factor is stepped from TINI to TEND, each step solved by Newton iterations,
// a step that does not converge retried with half the increment, and every
// converged step reported.
#include "capplate/run_cap_plate_fe.h"

#include "base/numeric.h"
#include "capplate/apply_cap_displ.h"
#include "capplate/plate_deck_reader.h"
#include "capplate/plate_iteration.h"
#include "capplate/plate_piles.h"
#include "capplate/plate_run_files.h"
#include "capplate/plate_step_reports.h"
#include "capplate/plate_vectors.h"
#include "capplate/read_plate_controls.h"
#include "capplate/read_plate_deck.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/solver_messages_3d.h"
#include "group/solver_shared.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/run_error_detail.h"
#include "model/solver_status_words.h"
#include "report/progress_stop.h"
#include "zorva.h"

namespace {

// Magnitudes at or below this count as converged (single precision).
const double NORM_FLOOR = sp(1.0E-10f);

// The title, the control records, the work arrays and the rest of the deck;
// the deck is closed as soon as it has been read.
void read_deck(int& STATUS) {
    PLATE_DECK_BEGIN();
    READ_PLATE_CONTROLS(STATUS);
    if (STATUS == 0) SIZE_PLATE_WORK_ARRAYS(STATUS);
    if (STATUS == 0) READ_PLATE_DECK(PLATE_FE_ARRAYS, STATUS);
    PLATE_DECK_END();
    UNIT_CLOSE(PLATE_DECK_FILE);
    if (STATUS != 0) return;
    if (!PLATE_FE_ARRAYS.PRESCRIBED_CORRECTION.allocate(6, PLATE_FE_CONTROL.NVFIX)) {
        STATUS = ZORVA_STATUS_PLATE_NO_MEMORY;
        ADD_ERROR_DETAIL("    THE PLATE'S RESTRAINT CORRECTIONS CANNOT BE OBTAINED");
    }
}

void step_line() {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    for (int unit : {RUNTIME_FILE, PLATE_LOG_FILE, PLATE_TRACE_FILE})
        WRITE_LAYOUT(unit, "(/,'STEP ',I5,'   TCUR   =',F10.4,'  DT = ',F10.4)", c.PLATE_STEP, c.PLATE_TCUR,
                     c.PLATE_DT);
    UNIT_FLUSH(RUNTIME_FILE);
}

void iteration_lines(const PlateIterationNorms& N, double ERR1, double ERR2) {
    const int iter = PLATE_FE_CONTROL.PLATE_ITER;
    WRITE_LAYOUT(RUNTIME_FILE, "('ITER =',I5,' ERR1 =',E11.4,' ERR2 = ',E11.4)", iter, ERR1, ERR2);
    UNIT_FLUSH(RUNTIME_FILE);
    for (int unit : {PLATE_LOG_FILE, PLATE_TRACE_FILE})
        WRITE_LAYOUT(unit,
                     "('ITER =',I5,' ERR1 =',E11.4,' D = ',E11.4,' U =',E11.4,' RHS = ',E11.4,/,'      ',5X,' ERR2 "
                     "=',E11.4,' R = ',E11.4,' RU=',E11.4,' RRHS= ',E11.4)",
                     iter, ERR1, N.D, N.U, N.RHS, ERR2, N.R, N.RU, N.RRHS);
}

// The progress message of the iteration about to be made, and the stop check.
void progress_and_stop(const int& KIND, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    IterationProgress m = LOADING_PROGRESS_ITEMS(KIND, LoadStepping{}, 0);
    m.STEP = c.PLATE_STEP;
    m.FACTOR = c.PLATE_TCUR;
    m.ITER = c.PLATE_ITER + 1;
    WRITE_PROGRESS_TEXT(ITERATION_PROGRESS_TEXT_3D(m));
    if (CHECK_STOP_REQUEST() == 1) STATUS = ZORVA_STATUS_STOPPED_BY_USER;
}

// Both convergence tests of an iteration after the first of its step.
bool step_converged(const PlateIterationNorms& N, double ERR1, double ERR2) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    const bool translations =
        ERR1 <= c.PLATE_TOLERANCE || N.D <= NORM_FLOOR || N.U <= NORM_FLOOR || N.RHS <= NORM_FLOOR;
    const bool rotations = ERR2 <= c.PLATE_TOLERANCE || N.R <= NORM_FLOOR || N.RU <= NORM_FLOOR || N.RRHS <= NORM_FLOOR;
    return translations && rotations;
}

// The load stepping; returns when the stepping ends or at the first failure.
void step_loads(const int& KIND, PlateLoadingOutcome& OUTCOME, int& STATUS) {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PlateFeControl& c = PLATE_FE_CONTROL;
    const int neq = 6 * c.NPOIN;

    c.PLATE_TCUR = c.TINI + c.DT;
    c.PLATE_DT = c.DT;
    c.PLATE_STEP = 1;
    FILL_VECTOR(a.ASDIS, neq, 0.0);
    FILL_VECTOR(a.TSDIS, neq, 0.0);
    FILL_VECTOR(a.DSDIS, neq, 0.0);

    while (c.PLATE_TCUR <= c.TEND) {
        c.PLATE_ITER = 0;
        step_line();
        FILL_VECTOR(a.TSDIS, neq, 0.0);
        while (true) {
            progress_and_stop(KIND, STATUS);
            if (STATUS != 0) return;
            PlateIterationNorms N;
            PLATE_ITERATION(N, STATUS);
            if (STATUS != 0) return;

            c.PLATE_ITER += 1;
            const double ERR1 = N.U != 0.0 ? N.D / N.U : N.D;
            const double ERR2 = N.RU != 0.0 ? N.R / N.RU : N.R;
            iteration_lines(N, ERR1, ERR2);

            // A pile that did not close fails the iteration, and the step.
            const int pile_failure = PLATE_PILES_COUPLED() == 1 ? PASS_FAILURE_CODE() : 0;
            // Every step makes at least two iterations.
            if (pile_failure == 0 && c.PLATE_ITER == 1) continue;
            if (pile_failure == 0 && step_converged(N, ERR1, ERR2)) {
                OUTCOME.CONVERGED_STEPS += 1;
                OUTCOME.FACTOR = c.PLATE_TCUR;
                ADD_VECTOR(a.ASDIS, a.TSDIS, neq);
                WRITE_PLATE_DISPL_REACT(a.ASDIS, a.NODAL_RHS, a.RESTRAINED_NODE, a.RESTRAINT_CODE);
                WRITE_PLATE_STRESSES(a.NODE_COORDS, a.ASDIS, a.ELEMENT_NODES, a.NODE_LABEL, a.ELEMENT_LABEL,
                                     a.PLATE_STRESS_RECORDS, a.NODAL_STRESS_SUM, a.NODAL_STRESS_WEIGHT);
                CHECK_PLATE_FILES_WRITTEN(STATUS);
                if (STATUS != 0) return;
                // The last step lands on TEND exactly.
                double next = c.PLATE_TCUR + c.PLATE_DT;
                if (next > c.TEND && c.PLATE_TCUR < c.TEND) next = c.TEND;
                c.PLATE_TCUR = next;
                c.PLATE_STEP += 1;
                break;
            }
            if (pile_failure == 0 && c.PLATE_ITER <= c.MAXITER) continue;

            // Not converged: the step is retried with half the increment,
            // which later steps keep.
            OUTCOME.PILE_FAILURE = pile_failure;
            c.PLATE_DT = c.PLATE_DT / 2.0;
            if (c.PLATE_DT < c.DTMIN) {
                OUTCOME.BELOW_MIN_INCREMENT = 1;
                for (int unit : {RUNTIME_FILE, PLATE_LOG_FILE})
                    WRITE_LAYOUT(unit, "('error, REQUIRED INCREMENT LESS THAN MINIMUM SPECIFIED')");
                UNIT_FLUSH(RUNTIME_FILE);
                return;
            }
            c.PLATE_TCUR = c.PLATE_TCUR - c.PLATE_DT;
            break;
        }
    }
}

}  // namespace

void RUN_CAP_PLATE_FE(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, PlateLoadingOutcome& OUTCOME,
                      int& STATUS) {
    OUTCOME = PlateLoadingOutcome{};
    if (STATUS != 0) return;
    OPEN_PLATE_FILES(FILES, KIND, LOADING, STATUS);
    if (STATUS == 0) read_deck(STATUS);
    if (STATUS == 0) step_loads(KIND, OUTCOME, STATUS);
    // The piles at the plate's last converged displacement.
    if (STATUS == 0 && OUTCOME.CONVERGED_STEPS > 0) {
        const PlateFeArrays& a = PLATE_FE_ARRAYS;
        APPLY_CAP_DISPL_TO_PILES(a.ASDIS, a.ELEMENT_NODES, a.NODE_COORDS, OUTCOME, STATUS);
    }
    WRITE_LAYOUT(PLATE_PLOT_FILE, "('END_STEP_DATA')");
    CHECK_PLATE_FILES_WRITTEN(STATUS);
    RELEASE_PLATE_FE_ARRAYS();
    CLOSE_PLATE_FILES();
}

void RUN_CAP_PLATE_FE(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, int& STATUS) {
    PlateLoadingOutcome outcome;
    RUN_CAP_PLATE_FE(FILES, KIND, LOADING, outcome, STATUS);
}
