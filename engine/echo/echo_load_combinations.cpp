// The load combinations of Table C: name, resistance factors, the factored
// cases and the control parameters.
#include "echo/echo_loadings.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "report/field_writers.h"

namespace {

// The combination's control values into the current-loading words.
void load_combination_control(int m) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    C.LOADING_STATIC = M.COMB_CONTROL_INT(m, 4);
    C.CYCLES = double(M.COMB_CONTROL_INT(m, 5));
    C.MAX_CAP_ITER = M.COMB_CONTROL_INT(m, 6);
    C.MAX_PILE_ITER = M.COMB_CONTROL_INT(m, 7);
    C.REQUESTED_THREADS = M.COMB_CONTROL_INT(m, 3);
    C.TOL_CAP_MOVEMENT = M.COMB_CONTROL_REAL(m, 1);
    C.TOL_PILE_DEFLECTION = M.COMB_CONTROL_REAL(m, 2);
    C.LOAD_INCREMENT = M.COMB_CONTROL_REAL(m, 3);
    C.MIN_LOAD_INCREMENT = M.COMB_CONTROL_REAL(m, 4);
    C.PRINT_OPTION = M.COMB_PRINT_INT(m, 1);
    C.PRINT_EVERY = M.COMB_PRINT_INT(m, 2);
    C.ALT_TOL_FLAG = M.COMB_PRINT_INT(m, 3);
    C.ALT_TOL_DISP = M.COMB_ALT_TOL_DISP(m);
    C.ALT_TOL_ROT = M.COMB_ALT_TOL_ROT(m);
    C.AXIAL_VARIATION_FLAG = M.COMB_AXIAL_VAR_FLAG(m);
    C.EI_PREVIOUS_FLAG = M.COMB_EI_PREV_FLAG(m);
    C.THREADS_USED = 1;
}

}  // namespace

void ECHO_LOAD_COMBINATION(int m) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80)", m, M.COMB_NAME(m));
    if (M.COMB_SKIP_FLAG(m) == 1) WRITE_LAYOUT(ECHO_FILE, "(5X,'NOTE: LOAD COMB. WILL NOT BE ANALYZED')");
    WRITE_LAYOUT(ECHO_FILE, "(5X,'BENDING RF : ',1P,G12.5,/,5X,'SHEAR RF   : ',1P,G12.5,/)", M.COMB_RF(m, 1),
                 M.COMB_RF(m, 2));
    if (M.COMB_NCASES(m) >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL     LOAD NUMBER         LOAD NAME','                  LOAD FACTOR')");
        for (int k = 1; k <= M.COMB_NCASES(m); ++k) {
            const int c = M.COMB_CASE_NO(m, k);
            // A26 prints the first 26 characters of the case name.
            WRITE_LAYOUT(ECHO_FILE, "(5X,I4,I10,10X,A26,5X,$)", k, c, T.CASE_NAME(c));
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, M.COMB_CASE_FACTOR(m, k));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }
    load_combination_control(m);
    ECHO_LOADING_CONTROL(true);
}
