// Table C of the echo: load cases, their envelopes, load combinations, their
// envelopes and the sets of distributed load; and the control-parameter lines
// that the cases and the combinations share.
#include "echo/echo_loadings.h"

#include "echo/echo_steps.h"
#include "echo/loading_control_words.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/dist_load_sets.h"
#include "model/envelope_options.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/print_every_copy.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Prints each set under its number with one row per point. Values are converted to output units
// only as they are written; the stored tables stay unchanged, so the headings must name the units
// that the two conversions give.
void echo_dist_load_sets() {
    const DistLoadSets& D = DIST_LOAD_SETS;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'** SETS OF DISTRIBUTED LOAD **',/)");
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'NUMBER OF SETS :',I5)", D.NUM_DLSETS);
    for (int s = 1; s <= D.NUM_DLSETS; ++s) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'DIST. LOAD SET : ',I5)", s);
        // A set without points keeps its number line but gets no column headings.
        if (D.DLSET_NPTS(s) < 1) continue;
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL           DEPTH         LOAD ')");
        WRITE_LAYOUT(ECHO_FILE, "(5X,15X,'(',A2,')',10X,'(',A3,')')", ul.UL_COORD2, ul.UL_FORCE_OUT);
        for (int j = 1; j <= D.DLSET_NPTS(s); ++j) {
            WRITE_BLANKS(ECHO_FILE, 5);
            WRITE_INT_FIELD(ECHO_FILE, 4, j);
            WRITE_BLANKS(ECHO_FILE, 4);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 4, CONV_DIV12(D.DLSET_DEPTH(s, j)));
            WRITE_BLANKS(ECHO_FILE, 2);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 4, FORCE_TO_OUTPUT(D.DLSET_LOAD(s, j)));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }
}

}  // namespace

// Works from PRINT_OPTION and PRINT_EVERY alone, so the caller must have loaded those words for
// the case, combination or envelope being printed. The envelopes call it directly because they
// have no tolerances or iteration limits to show.
void ECHO_PRINT_OPTION_LINES(bool combination) {
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    if (C.PRINT_OPTION == PRINT_CAP_ONLY) {
        WRITE_LAYOUT(ECHO_FILE, "(9X,'PRINT RESULTS ONLY AT PILE CAP')");
    } else if (C.PRINT_OPTION == PRINT_PILE_TOPS) {
        WRITE_LAYOUT(ECHO_FILE, "(9X,'PRINT RESULTS AT PILE CAP AND PILE HEADS')");
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(9X,'PRINT RESULTS AT PILE CAP, PILE HEADS AND',' ALONG PILES')");
    }
    // The last branch above takes any option other than the first two, while the interval line
    // needs exactly PRINT_ALONG_PILES.
    if (C.PRINT_OPTION != PRINT_ALONG_PILES) return;
    // The flag changes nothing but the blank after the number: with an interval of 10 a
    // combination ends in "10NODE(S)", anything else in "10 NODE(S)".
    if (combination)
        WRITE_LAYOUT(ECHO_FILE, "(9X,'PRINT RESULTS EVERY ',I5,'NODE(S)')", C.PRINT_EVERY);
    else
        WRITE_LAYOUT(ECHO_FILE, "(9X,'PRINT RESULTS EVERY ',I5,' NODE(S)')", C.PRINT_EVERY);
}

// Takes no loading number: it prints whatever the current-loading words hold, so the words of the
// wanted case or combination have to be set just before the call.
void ECHO_LOADING_CONTROL(bool combination) {
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    const UnitLabels& ul = UNIT_LABELS;
    // 0 is cyclic and 1 is static; another value prints neither heading, and the control
    // parameters still follow.
    if (C.LOADING_STATIC == 0) {
        // F10.0 shows the count without decimals but keeps the point, so 100 cycles print as
        // "100.".
        WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'* THE LOADING IS CYCLIC *',/,/,5X,'NO. OF CYCLES =',F10.0)", C.CYCLES);
    } else if (C.LOADING_STATIC == 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'* THE LOADING IS STATIC *')");
    }
    // The flag selects a block with two extra lines, the alternative tolerances for deflection and
    // rotation. Arguments are matched to the layout by position: each length is followed by its
    // unit label for the A3, while the rotation has none, so a line added to the layout needs its
    // arguments at the same place in the list.
    if (C.ALT_TOL_FLAG != 0) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,5X,1P,'* CONTROL PARAMETERS *',/,9X,'TOLERANCE ON CONVERGENCE OF PILE CAP MOVEMENT   ',"
                     "4X,' = ',G12.5,/,9X,'ALTER. TOLERANCE CONVERGENCE PILE CAP DEFLECTION',4X,' = ',G12.5,A3,/,9X,"
                     "'ALTER. TOLERANCE CONVERGENCE PILE CAP ROTATION  ',4X,' = ',G12.5,/,9X,"
                     "'TOLERANCE ON DETERMINATION OF PILE DEFLECTIONS  ',4X,' = ',G12.5,A3,/,9X,"
                     "'MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =',I9,/,9X,"
                     "'MAXIMUM NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =',I9,/,9X,"
                     "'FACTOR TO APPLY THE LOAD IN INCREMENTS',14X,' = ',G12.5,/,9X,"
                     "'MINIMUM FACTOR FOR LOAD INCREMENTS    ',14X,' = ',G12.5)",
                     C.TOL_CAP_MOVEMENT, C.ALT_TOL_DISP, ul.UL_LEN, C.ALT_TOL_ROT, C.TOL_PILE_DEFLECTION, ul.UL_LEN,
                     C.MAX_CAP_ITER, C.MAX_PILE_ITER, C.LOAD_INCREMENT, C.MIN_LOAD_INCREMENT);
    } else {
        // The 1P scale stays in force for the later G12.5 fields and puts one digit before the
        // point in exponent form: 0.00001 prints as 1.00000E-05, not 0.10000E-04.
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,5X,1P,'* CONTROL PARAMETERS *',/,9X,'TOLERANCE ON CONVERGENCE OF PILE CAP MOVEMENT   ',"
                     "4X,' = ',G12.5,/,9X,'TOLERANCE ON DETERMINATION OF PILE DEFLECTIONS  ',4X,' = ',G12.5,A3,/,9X,"
                     "'MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =',I9,/,9X,"
                     "'MAXIMUM NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =',I9,/,9X,"
                     "'FACTOR TO APPLY THE LOAD IN INCREMENTS',14X,' = ',G12.5,/,9X,"
                     "'MINIMUM FACTOR FOR LOAD INCREMENTS    ',14X,' = ',G12.5)",
                     C.TOL_CAP_MOVEMENT, C.TOL_PILE_DEFLECTION, ul.UL_LEN, C.MAX_CAP_ITER, C.MAX_PILE_ITER,
                     C.LOAD_INCREMENT, C.MIN_LOAD_INCREMENT);
    }
    if (C.AXIAL_VARIATION_FLAG >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(9X,'INCLUDE VARIATION OF AXIAL LOAD AT PILES')");
        WRITE_LAYOUT(ECHO_FILE, "(9X,'* NOT FOR USER DEFINED LOAD SETTL. CURVE')");
    }
    if (C.EI_PREVIOUS_FLAG >= 1) WRITE_LAYOUT(ECHO_FILE, "(9X,'USE EI FROM PREVIOUS ITERATION          ')");
    ECHO_PRINT_OPTION_LINES(combination);
}

// Writes the whole table in a fixed order: cases, case envelopes, combinations, combination
// envelopes, load sets. The steps share the current-loading words and each overwrites them, so a
// step must load its own values before printing and cannot count on those left by an earlier one.
void ECHO_LOADINGS() {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    const EnvelopeOptions& E = ENVELOPE_OPTIONS;

    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE C *  LOAD AND CONTROL PARAMETERS')");
    if (T.NUM_LOAD_CASES >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'** LOAD CASES **',/)");
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'NUMBER OF LOAD CASES :',I5)", T.NUM_LOAD_CASES);
    }
    // The loop needs no guard of its own: with a count of zero it runs no pass, just as the
    // heading above is left out.
    for (int i = 1; i <= T.NUM_LOAD_CASES; ++i) ECHO_LOAD_CASE(i);

    if (E.CASE_ENV_FLAG >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'** LOAD CASES ENVELOPES **',/)");
        // Without this call the lines below would show the print option left behind by the last
        // loading echoed.
        SET_ENVELOPE_PRINT_WORDS(false);
        ECHO_PRINT_OPTION_LINES(false);
    }

    if (M.NUM_LOAD_COMBS >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'** LOAD COMBINATIONS **',/)");
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'NUMBER OF LOAD COMB. :',I5)", M.NUM_LOAD_COMBS);
    }
    for (int m = 1; m <= M.NUM_LOAD_COMBS; ++m) ECHO_LOAD_COMBINATION(m);

    // Depends on the envelope flag alone, not on the number of combinations.
    if (E.COMB_ENV_FLAG >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'** LOAD COMBINATION ENVELOPES **',/)");
        SET_ENVELOPE_PRINT_WORDS(true);
        // The argument is false here too, so the interval line of the combination envelopes has
        // the blank before "NODE(S)", unlike that of a combination.
        ECHO_PRINT_OPTION_LINES(false);
    }

    if (DIST_LOAD_SETS.NUM_DLSETS >= 1) echo_dist_load_sets();
}
