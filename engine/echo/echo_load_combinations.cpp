// The load combinations of Table C: name, resistance factors, the factored
// cases and the control parameters.
#include "echo/echo_loadings.h"
#include "echo/loading_control_words.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "report/field_writers.h"

// Names and factors are read straight from the tables, but the control lines at the end come from
// the shared current-loading words. Those must be loaded for m before they are printed.
void ECHO_LOAD_COMBINATION(int m) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80)", m, M.COMB_NAME(m));
    // The flag adds only this note; the factors, cases and control lines of a skipped combination
    // are still echoed.
    if (M.COMB_SKIP_FLAG(m) == 1) WRITE_LAYOUT(ECHO_FILE, "(5X,'NOTE: LOAD COMB. WILL NOT BE ANALYZED')");
    WRITE_LAYOUT(ECHO_FILE, "(5X,'BENDING RF : ',1P,G12.5,/,5X,'SHEAR RF   : ',1P,G12.5,/)",
                 M.COMB_RF(m, COMB_RF_BENDING), M.COMB_RF(m, COMB_RF_SHEAR));
    if (M.COMB_NCASES(m) >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL     LOAD NUMBER         LOAD NAME','                  LOAD FACTOR')");
        for (int k = 1; k <= M.COMB_NCASES(m); ++k) {
            // k numbers only the printed row; c is the case's own number, and the case name is
            // looked up by it.
            const int c = M.COMB_CASE_NO(m, k);
            // A26 prints the first 26 characters of the case name.
            WRITE_LAYOUT(ECHO_FILE, "(5X,I4,I10,10X,A26,5X,$)", k, c, T.CASE_NAME(c));
            // The layout above ends in $, which holds the line open, so the factor joins the same
            // row until END_OUTPUT_LINE closes it.
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, M.COMB_CASE_FACTOR(m, k));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }
    SET_COMBINATION_CONTROL_WORDS(m);
    ECHO_LOADING_CONTROL(true);
}
