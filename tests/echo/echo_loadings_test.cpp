// Table C of the echo: load cases, envelopes, load combinations and the sets
// of distributed load, compared line by line with text written from the
// layouts, in two dimensions in English units (pounds and kips) and in three
// dimensions in SI units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo/echo_loadings_fixture.h"
#include "echo/echo_steps.h"
#include "model/current_loading_control.h"
#include "model/dist_load_sets.h"
#include "model/envelope_options.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"

namespace {

using namespace echo_loadings_test;

// The nine values follow the columns of CASE_CONC_LOAD: vertical, horizontal Y, moment Z,
// horizontal Z, moment Y, moment X, then the coordinates X, Y, Z. The echo prints them in another
// order in three dimensions, so a value put in the wrong place shows up under another heading. A
// braced list with fewer than nine values is filled up with zeros, and a longer one does not
// compile.
void set_conc_load(int i, int n, const double (&v)[9]) {
    for (int k = 1; k <= 9; ++k) LOAD_CASE_TABLE.CASE_CONC_LOAD(i, n, k) = v[k - 1];
}

// In ints, column 2 chooses the axis (1 GLOBAL, 0 LOCAL), columns 3 to 5 give the first pile, last
// pile and increment, and column 6 the Y set. Column 1 does not reach the echo: the entries below
// hold 7 and 9 there, yet their rows are numbered 1 and 2. The Z set and its factor are printed
// only in three dimensions.
void set_dist_entry(int i, int k, const int (&ints)[6], double fy, int set_z, double fz) {
    LoadCaseTable& T = LOAD_CASE_TABLE;
    for (int c = 1; c <= 6; ++c) T.CASE_DIST_INT(i, k, c) = ints[c - 1];
    T.CASE_DIST_FACTOR_Y(i, k) = fy;
    T.CASE_DIST_SET_Z(i, k) = set_z;
    T.CASE_DIST_FACTOR_Z(i, k) = fz;
}

// Of the integers, column 4 is the kind of loading (1 static, 0 cyclic, and 7 prints neither
// heading), column 5 the number of cycles, and columns 6 and 7 the iteration limits for cap and
// pile. The reals are the cap tolerance, the pile tolerance, the load increment factor and its
// minimum.
void set_case_control(int i, const int (&ints)[7], const double (&reals)[4]) {
    for (int c = 1; c <= 7; ++c) LOAD_CASE_TABLE.CASE_CONTROL_INT(i, c) = ints[c - 1];
    for (int c = 1; c <= 4; ++c) LOAD_CASE_TABLE.CASE_CONTROL_REAL(i, c) = reals[c - 1];
}

// The same column layout as set_case_control, written to the combination table, because both kinds
// of loading print the same block of control parameters.
void set_comb_control(int m, const int (&ints)[7], const double (&reals)[4]) {
    for (int c = 1; c <= 7; ++c) LOAD_COMBINATION_TABLE.COMB_CONTROL_INT(m, c) = ints[c - 1];
    for (int c = 1; c <= 4; ++c) LOAD_COMBINATION_TABLE.COMB_CONTROL_REAL(m, c) = reals[c - 1];
}

// ---------------------------------------------------------------------------
// Two dimensions, English units: two cases, a combination, both envelopes and
// two sets of distributed load. Lengths are stored in inches, forces in pounds.

void build_english_2d_input(int kips) {
    // This must come first: it clears the storage, so anything stored before it would be lost.
    // Fields not assigned below keep their cleared state, and the expected text relies on that.
    set_units(1, kips, 2);
    LoadCaseTable& T = LOAD_CASE_TABLE;
    T.NUM_LOAD_CASES = 2;

    // Case 1: concentrated and distributed loads, no stiffness estimation.
    T.CASE_NAME(1) = "DEAD LOAD OF THE SUPERSTRUCTURE AND CAP";
    // Selects the text of the load type line: 0 gives "Dead, DL", 3 "Impact, IM", 4 "Wind, WN" and
    // 11 "Temperature, Tm" in the cases of these tests.
    T.CASE_OPTION_INT(1, 1) = 0;
    T.CASE_OPTION_INT(1, 2) = 0;
    // With 1 here and a global distributed entry in the case, the echo adds the note that the
    // axial component counts as a concentrated load at the pile head.
    T.CASE_OPTION_INT(1, 7) = 1;
    // A count without a stiffness option: no table of levels may appear for this case, and the 5
    // must still be there afterwards.
    T.CASE_NLEVEL(1) = 5;
    // The scale enters only the equivalent load at the origin; the table of concentrated loads
    // shows the values unscaled. Vertical: 1.5 x (100000 + 50000) = 225000. Horizontal: 1.5 x 5000
    // = 7500.
    T.CASE_SCALE(1) = 1.5;
    T.CASE_NCONC(1) = 2;
    set_conc_load(1, 1, {100000.0, 5000.0, -20000.0, 0.0, 0.0, 0.0, 12.0, 24.0, 0.0});
    // The negative Y makes this load turn the cap against the first one. With moment = M + X x H -
    // Y x V, load 1 gives -20000 + 12 x 5000 - 24 x 100000 = -2360000 and load 2 gives 36 x 50000
    // = 1800000. Their sum times 1.5 is the expected -840000 pound-inches.
    set_conc_load(1, 2, {50000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -36.0, 0.0});
    T.CASE_NDIST(1) = 2;
    set_dist_entry(1, 1, {7, 1, 1, 4, 1, 1}, 1.5, 0, 0.0);
    set_dist_entry(1, 2, {9, 0, 5, 5, 0, 2}, -0.25, 0, 0.0);
    set_case_control(1, {0, 0, 0, 1, 0, 100, 200}, {0.01, 1e-5, 1.0, 0.25});
    // One flag prints two lines: the axial variation itself and the remark about user defined load
    // settlement curves.
    T.CASE_AXIAL_VAR_FLAG(1) = 1;
    // Option 2 prints along the piles and is followed by the line with the step; option 0 stops at
    // the cap, and option 1 at the pile heads.
    T.CASE_PRINT_OPTION(1) = 2;
    T.CASE_PRINT_STEP(1) = 5;

    // Case 2: prescribed values, default stiffness levels, cyclic, skipped.
    T.CASE_NAME(2) = "WIND";
    T.CASE_OPTION_INT(2, 1) = 4;
    // Option 3 prints that the stiffness is computed for the equivalent load at the origin,
    // followed by the table of load levels.
    T.CASE_OPTION_INT(2, 2) = 3;
    // Zero asks for the default levels. The echo then writes ten of them into the case: 0.1 first,
    // and the common logarithms of 2 to 10 after it, such as 0.30103 for 2 and 1.0 for 10.
    T.CASE_NLEVEL(2) = 0;
    T.CASE_SCALE(2) = 1.0;
    // Skipping adds a note but shortens nothing: the rest of the case is still echoed in full.
    T.CASE_SKIP_FLAG(2) = 1;
    // The prescribed values replace the blocks of concentrated and equivalent loads, so no such
    // block is expected for this case.
    T.CASE_SPEC_FLAG(2) = 1;
    T.CASE_SPEC_DOF(2, 1) = 1;  // DOF 1: load
    T.CASE_SPEC_DOF(2, 2) = 0;  // DOF 2: displacement
    T.CASE_SPEC_DOF(2, 3) = 0;  // DOF 3 (rotation in the plane): rotation
    // The values come in pairs, displacement before load, and the flag of each DOF picks one. DOF
    // 1 has flag 1 and prints the load 1000; DOF 2 and 3 have flag 0 and print 0.25 and 0.002. The
    // unused partners differ from the printed values, so a wrong choice is noticed.
    const double spec_a[6] = {0.5, 1000.0, 0.25, 600.0, 0.002, -12000.0};
    for (int c = 1; c <= 6; ++c) T.CASE_SPEC_A(2, c) = spec_a[c - 1];
    // Coordinates are stored in inches and printed in feet: 24 becomes 2 and -12 becomes -1.
    T.CASE_SPEC_POINT(2, 1) = 24.0;
    T.CASE_SPEC_POINT(2, 2) = -12.0;
    T.CASE_SPEC_POINT(2, 3) = 99.0;  // not printed in 2D
    set_case_control(2, {0, 0, 0, 0, 100, 50, 100}, {0.05, 0.002, 0.5, 0.125});
    // Turns on the two lines of alternative tolerances between the cap and the pile tolerance.
    // Case 1 leaves the flag alone and must not print them.
    T.CASE_ALT_TOL_FLAG(2) = 1;
    T.CASE_ALT_TOL_DISP(2) = 0.5;
    T.CASE_ALT_TOL_ROT(2) = 0.001;
    T.CASE_EI_PREV_FLAG(2) = 1;
    T.CASE_PRINT_OPTION(2) = 0;

    EnvelopeOptions& E = ENVELOPE_OPTIONS;
    E.CASE_ENV_FLAG = 1;
    E.CASE_ENV_PRINT = 1;
    E.COMB_ENV_FLAG = 1;
    E.COMB_ENV_PRINT = 2;
    // Deliberately different from the step 3 of the combination itself, so that the final value of
    // PRINT_EVERY shows which of the two was stored last.
    E.COMB_ENV_STEP = 4;

    LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    M.NUM_LOAD_COMBS = 1;
    M.COMB_NAME(1) = "COMB ONE";
    // The first factor is printed as the bending RF, the second as the shear RF.
    M.COMB_RF(1, 1) = 0.9;
    M.COMB_RF(1, 2) = 0.75;
    M.COMB_NCASES(1) = 2;
    // A combination refers to its cases by number and the echo looks up their names. The name of
    // case 1 is longer than the column and is cut to 26 characters, "DEAD LOAD OF THE SUPERSTRU".
    M.COMB_CASE_NO(1, 1) = 1;
    M.COMB_CASE_FACTOR(1, 1) = 1.2;
    M.COMB_CASE_NO(1, 2) = 2;
    M.COMB_CASE_FACTOR(1, 2) = -0.5;
    set_comb_control(1, {0, 0, 0, 1, 0, 10, 20}, {0.2, 0.001, 1.0, 0.3});
    // The three columns are the print option, the step along the piles and the switch for the
    // alternative tolerances. The 0 in the third keeps those two lines out of this combination.
    M.COMB_PRINT_INT(1, 1) = 2;
    M.COMB_PRINT_INT(1, 2) = 3;
    M.COMB_PRINT_INT(1, 3) = 0;

    DistLoadSets& D = DIST_LOAD_SETS;
    D.NUM_DLSETS = 2;
    D.DLSET_NPTS(1) = 2;
    D.DLSET_DEPTH(1, 1) = 0.0;
    D.DLSET_LOAD(1, 1) = 10.0;
    // Depths are converted from inches to feet, here 120 to 10, while the load is printed as
    // stored in pounds or divided by 1000 for kips: 25.5 becomes 0.0255.
    D.DLSET_DEPTH(1, 2) = 120.0;
    D.DLSET_LOAD(1, 2) = 25.5;
    // A set without points prints only its title line, with no column headings or units.
    D.DLSET_NPTS(2) = 0;
}

// Forces divided by 1000 when kips are printed.
Lines english_2d_expected(bool kips) {
    // The same label is used for forces, for the force part of moments and for the loads of the
    // distributed sets, so one switch covers them all.
    const std::string F = kips ? "KIP" : "LBS";
    const std::string name1 = "DEAD LOAD OF THE SUPERSTRUCTURE AND CAP";
    // These labels are shared by the cases and the combination. Their inner blanks belong to the
    // layout: they keep the equal signs in one column, and the comparison is exact.
    const std::string tol_cap = B(9) + "TOLERANCE ON CONVERGENCE OF PILE CAP MOVEMENT   " + B(4) + " = ";
    const std::string alt_disp = B(9) + "ALTER. TOLERANCE CONVERGENCE PILE CAP DEFLECTION" + B(4) + " = ";
    const std::string alt_rot = B(9) + "ALTER. TOLERANCE CONVERGENCE PILE CAP ROTATION  " + B(4) + " = ";
    const std::string tol_pile = B(9) + "TOLERANCE ON DETERMINATION OF PILE DEFLECTIONS  " + B(4) + " = ";
    const std::string max_cap = B(9) + "MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =";
    const std::string max_pile = B(9) + "MAXIMUM NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =";
    // The numbers appended to these labels fill twelve columns. Those in fixed form end in four
    // blanks, where an exponent would stand: 0.25 is " 0.25000    ", while 0.01 is " 1.00000E-02".
    // Trimming the trailing blanks would break the comparison.
    const std::string inc = B(9) + "FACTOR TO APPLY THE LOAD IN INCREMENTS" + B(14) + " = ";
    const std::string min_inc = B(9) + "MINIMUM FACTOR FOR LOAD INCREMENTS    " + B(14) + " = ";
    // The order is part of the test: each case in full, the case envelopes, the combinations,
    // their envelopes, and last the distributed sets. Each empty string is a blank line in the
    // file, so their number matters too.
    return {
        "", "", "",
        "     * TABLE C *  LOAD AND CONTROL PARAMETERS",
        "", "",
        "     ** LOAD CASES **",
        "",
        "",
        "     NUMBER OF LOAD CASES :    2",
        // Case 1.
        "", "",
        "     LOAD CASE    :     1",
        "     CASE NAME    : " + pad(name1, 80),
        "     LOAD TYPE    : " + pad("Dead, DL", 32),
        "     SCALE FACTOR :       1.5000 ",
        "",
        "     * CONCENTRATED LOADS *",
        "",
        "       NL     VERT.LOAD     HOR.LOAD      MOMENT      COORD X      COORD Y",
        B(17) + F + B(10) + F + B(9) + F + "-IN" + B(10) + "FT" + B(10) + "FT",
        B(5) + "   1" + B(1) + (kips ? rj(13, "100.000") + rj(13, "5.00000") + rj(13, "-20.0000")
                                 : rj(13, "1.00000E+05") + rj(13, "5000.00") + rj(13, "-20000.0")) +
            rj(13, "1.00000") + rj(13, "2.00000") + " ",
        B(5) + "   2" + B(1) + rj(13, kips ? "50.0000" : "50000.0") + rj(13, "0.00000") + rj(13, "0.00000") +
            rj(13, "0.00000") + rj(13, "-3.00000") + " ",
        "", "",
        "     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *",
        "",
        B(13) + " VER.LOAD X," + F + B(3) + " HOR.LOAD Y," + F + B(3) + " MOMENT," + F + "-IN",
        kips ? B(8) + rj(18, "225.000") + rj(18, "7.50000") + rj(18, "-840.000") + " "
             : B(8) + rj(18, "2.25000E+05") + rj(18, "7500.00") + rj(18, "-8.40000E+05") + " ",
        "",
        "     * DISTRIBUTED LOADS *",
        "",
        "       NL    AXIS    INI_PILE  END_PILE  INC_PILE    SET_Y    FACTOR_Y",
        B(5) + "   1" + B(3) + "GLOBAL" + rj(8, "1") + B(2) + rj(8, "4") + B(2) + rj(8, "1") + B(2) + B(4) + B(2) +
            rj(8, "1") + rj(14, "1.5000") + " ",
        B(5) + "   2" + B(3) + "LOCAL " + rj(8, "5") + B(2) + rj(8, "5") + B(2) + rj(8, "0") + B(2) + B(4) + B(2) +
            rj(8, "2") + rj(14, "-0.2500") + " ",
        "",
        "     NOTE: FOR GLOBAL LOADING, AXIAL COMPONENT IS CONSIDERED AS CONCENTRATED LOAD AT PILE HEAD",
        "", "",
        "     * THE LOADING IS STATIC *",
        "", "",
        "     * CONTROL PARAMETERS *",
        tol_cap + " 1.00000E-02",
        tol_pile + " 1.00000E-05" + " IN",
        max_cap + "      100",
        max_pile + "      200",
        inc + "  1.0000    ",
        min_inc + " 0.25000    ",
        "         INCLUDE VARIATION OF AXIAL LOAD AT PILES",
        "         * NOT FOR USER DEFINED LOAD SETTL. CURVE",
        "         PRINT RESULTS AT PILE CAP, PILE HEADS AND ALONG PILES",
        "         PRINT RESULTS EVERY     5 NODE(S)",
        // Case 2.
        "", "",
        "     LOAD CASE    :     2",
        "     CASE NAME    : " + pad("WIND", 80),
        "     LOAD TYPE    : " + pad("Wind, WN", 32),
        "     SCALE FACTOR :       1.0000 ",
        "     NOTE: LOAD CASE WILL NOT BE ANALYZED",
        "",
        "     * SPECIFIED DISPLACEMENTS/LOADS *",
        "",
        B(5) + "- DOF 1 , " + B(5) + "VERT. LOAD," + F + B(5) + B(5) + rj(13, kips ? "1.00000" : "1000.00") + " ",
        B(5) + "- DOF 2 , " + B(5) + "HOR. DISP.," + " IN" + B(5) + B(5) + rj(13, "0.25000") + " ",
        B(5) + "- DOF 3 , " + B(5) + " ROTATION, RAD" + B(5) + B(5) + rj(13, "2.00000E-03") + " ",
        B(5) + "- LOCATION" + B(5) + "  COORD. X," + " FT" + B(5) + B(5) + rj(13, "2.00000") + " ",
        B(5) + "- LOCATION" + B(5) + "  COORD. Y," + " FT" + B(5) + B(5) + rj(13, "-1.00000") + " ",
        "",
        "     * DATA FOR FOUNDATION STIFFNESS *",
        B(5) + "COMPUTED FOR EQUIVALENT " + B(5) + "CONCENTRATED LOAD AT ORIGIN",
        "",
        "",
        "     * FOUNDATION STIFFNESS LOAD LEVELS *",
        "",
        "       NL       LOAD LEVEL",
        "        1          0.10000 ",
        "        2          0.30103 ",
        "        3          0.47712 ",
        "        4          0.60206 ",
        "        5          0.69897 ",
        "        6          0.77815 ",
        "        7          0.84510 ",
        "        8          0.90309 ",
        "        9          0.95424 ",
        "       10          1.00000 ",
        "", "",
        "     * THE LOADING IS CYCLIC *",
        "",
        "     NO. OF CYCLES =      100.",
        "", "",
        "     * CONTROL PARAMETERS *",
        tol_cap + " 5.00000E-02",
        alt_disp + " 0.50000    " + " IN",
        alt_rot + " 1.00000E-03",
        tol_pile + " 2.00000E-03" + " IN",
        max_cap + "       50",
        max_pile + "      100",
        inc + " 0.50000    ",
        min_inc + " 0.12500    ",
        "         USE EI FROM PREVIOUS ITERATION          ",
        "         PRINT RESULTS ONLY AT PILE CAP",
        // Case envelopes.
        "", "",
        "     ** LOAD CASES ENVELOPES **",
        "",
        "         PRINT RESULTS AT PILE CAP AND PILE HEADS",
        // Combinations.
        "", "", "",
        "     ** LOAD COMBINATIONS **",
        "",
        "",
        "     NUMBER OF LOAD COMB. :    1",
        "",
        "     LOAD COMB. :     1",
        "     COMB. NAME : " + pad("COMB ONE", 80),
        "     BENDING RF :  0.90000    ",
        "     SHEAR RF   :  0.75000    ",
        "",
        "       NL     LOAD NUMBER         LOAD NAME                  LOAD FACTOR",
        "        1         1" + B(10) + "DEAD LOAD OF THE SUPERSTRU" + B(5) + "     1.20000 ",
        "        2         2" + B(10) + pad("WIND", 26) + B(5) + "    -0.50000 ",
        "", "",
        "     * THE LOADING IS STATIC *",
        "", "",
        "     * CONTROL PARAMETERS *",
        tol_cap + " 0.20000    ",
        tol_pile + " 1.00000E-03" + " IN",
        max_cap + "       10",
        max_pile + "       20",
        inc + "  1.0000    ",
        min_inc + " 0.30000    ",
        "         PRINT RESULTS AT PILE CAP, PILE HEADS AND ALONG PILES",
        "         PRINT RESULTS EVERY     3NODE(S)",
        // Combination envelopes.
        "", "",
        "     ** LOAD COMBINATION ENVELOPES **",
        "",
        "         PRINT RESULTS AT PILE CAP, PILE HEADS AND ALONG PILES",
        "         PRINT RESULTS EVERY     4 NODE(S)",
        // Sets of distributed load.
        "", "", "",
        "     ** SETS OF DISTRIBUTED LOAD **",
        "",
        "",
        "     NUMBER OF SETS :    2",
        "",
        "     DIST. LOAD SET :     1",
        "       NL           DEPTH         LOAD ",
        B(20) + "(FT)" + B(10) + "(" + F + ")",
        kips ? "        1          0.0000    1.0000E-02 " : "        1          0.0000        10.000 ",
        kips ? "        2          10.000      0.025500 " : "        2          10.000        25.500 ",
        "",
        "     DIST. LOAD SET :     2",
    };
}

TEST(EchoLoadings, TwoDimensionalEnglishTable) {
    for (int kips : {0, 1}) {
        SCOPED_TRACE(kips ? "kips" : "pounds");
        // The input is built again for each unit choice, since the echo changes it: after the
        // first pass the level count of case 2 is 10, no longer 0, and the defaults would not be
        // asked for a second time.
        build_english_2d_input(kips);
        const Lines got = echo_lines([] { ECHO_LOADINGS(); });
        // Only the printed forces and their labels depend on kips. Lengths, tolerances and factors
        // must read the same in both passes.
        expect_lines(got, english_2d_expected(kips == 1));
        // The default levels stay in the case; the other case keeps its count.
        EXPECT_EQ(LOAD_CASE_TABLE.CASE_NLEVEL(2), 10);
        EXPECT_EQ(LOAD_CASE_TABLE.CASE_NLEVEL(1), 5);
        // The current-loading words hold the last loading printed (the
        // combination) with the print option of its envelopes.
        const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
        EXPECT_EQ(C.LOADING_STATIC, 1);
        // The limits 10 and 20 are those of the combination. The cases hold 100 and 200, and 50
        // and 100, so a value left over from a case would fail here.
        EXPECT_EQ(C.MAX_CAP_ITER, 10);
        EXPECT_EQ(C.MAX_PILE_ITER, 20);
        EXPECT_DOUBLE_EQ(C.TOL_CAP_MOVEMENT, 0.2);
        EXPECT_DOUBLE_EQ(C.MIN_LOAD_INCREMENT, 0.3);
        EXPECT_EQ(C.PRINT_OPTION, 2);
        EXPECT_EQ(C.PRINT_EVERY, 4);
        EXPECT_EQ(C.THREADS_USED, 1);
        // The stiffness option and the level count still come from load case 2, the last case
        // echoed, with the count already raised to the ten defaults. Echoing the combination
        // leaves both alone.
        EXPECT_EQ(C.CURRENT_STIFFNESS_OPTION, 3);
        EXPECT_EQ(C.LEVEL_COUNT, 10);
    }
}

// ---------------------------------------------------------------------------
// Three dimensions, SI units: a case with loads in every direction and a
// target-deflection stiffness block, a case given at a point, a skipped
// combination without cases. No envelopes, no sets. SI values print as stored.

void build_si_3d_input() {
    set_units(2, 0, 3);
    LoadCaseTable& T = LOAD_CASE_TABLE;
    T.NUM_LOAD_CASES = 2;

    T.CASE_NAME(1) = "LATERAL Y AND Z";
    T.CASE_OPTION_INT(1, 1) = 11;
    // Option 1 prints displacement levels instead of load levels, and reads further settings from
    // the end of the same list of levels.
    T.CASE_OPTION_INT(1, 2) = 1;
    T.CASE_OPTION_INT(1, 7) = 0;  // global entries keep their axial part: no note
    T.CASE_SCALE(1) = 2.0;
    T.CASE_NCONC(1) = 1;
    //                  V     H-Y  M-Z  H-Z   M-Y  M-X   X    Y     Z
    set_conc_load(1, 1, {10.0, 2.0, 4.0, -4.0, 5.0, 6.0, 1.0, 0.5, -2.0});
    T.CASE_NDIST(1) = 2;
    // The Z set 0 with factor 0 is still printed as a number in three dimensions, not left blank.
    set_dist_entry(1, 1, {1, 0, 1, 3, 1, 1}, 1.0, 0, 0.0);
    set_dist_entry(1, 2, {2, 1, 2, 2, 0, 1}, 0.5, 1, -2.0);
    // 3 displacement levels, then: target deflection, DOF 3 (Z in 3D), the six
    // targets, tolerance 5 %, 20.7 iterations (printed 20), consider axial
    // loads, and a last value that the echo does not print.
    T.CASE_NLEVEL(1) = 15;
    // The fifth value, 3, picks the third of the six targets that follow it (0.01, 0.02, 0.03,
    // ...), which is why the echo shows DISPLACEMENT Z = 0.03. The six targets all differ, so a
    // shifted index would print another number.
    const double levels[15] = {0.25, 0.5, 1.0, 1.0, 3.0, 0.01, 0.02, 0.03, 0.004, 0.005, 0.006, 5.0, 20.7, 1.0, 99.0};
    for (int l = 1; l <= 15; ++l) T.CASE_LEVEL(1, l) = levels[l - 1];
    // Kind 7 in column 4 leaves out both the static and the cyclic heading. The increment factor 2
    // and the minimum 1 are echoed as given.
    set_case_control(1, {0, 0, 4, 7, 0, 30, 40}, {0.005, 1e-4, 2.0, 1.0});
    T.CASE_PRINT_OPTION(1) = 1;

    T.CASE_NAME(2) = "POINT";
    T.CASE_OPTION_INT(2, 1) = 3;
    T.CASE_OPTION_INT(2, 2) = 0;
    T.CASE_NLEVEL(2) = 7;  // no stiffness option: nothing printed
    T.CASE_SCALE(2) = 1.0;
    T.CASE_SPEC_FLAG(2) = 1;
    // Columns in the order of DOF 1, 2, 6, 3, 5, 4.
    const int dof[6] = {1, 0, 1, 0, 1, 0};
    // Each pair holds the displacement and the load of one column: spec_a serves columns 1 to 3
    // and spec_b columns 4 to 6. Column 3 belongs to DOF 6 and has flag 1, so DOF 6 prints the
    // moment 700. Column 4 belongs to DOF 3 and has flag 0, so DOF 3 prints the displacement
    // 0.004.
    const double spec_a[6] = {0.001, 500.0, 0.002, 600.0, 0.003, 700.0};
    const double spec_b[6] = {0.004, 800.0, 0.005, 900.0, 0.006, 1000.0};
    for (int c = 1; c <= 6; ++c) {
        T.CASE_SPEC_DOF(2, c) = dof[c - 1];
        T.CASE_SPEC_A(2, c) = spec_a[c - 1];
        T.CASE_SPEC_B(2, c) = spec_b[c - 1];
    }
    T.CASE_SPEC_POINT(2, 1) = 1.5;
    T.CASE_SPEC_POINT(2, 2) = -2.5;
    T.CASE_SPEC_POINT(2, 3) = 0.0;
    set_case_control(2, {0, 0, 0, 0, 25, 60, 70}, {0.001, 0.0001, 1.0, 0.5});
    // The value 2 must act like 1 and print both alternative tolerances; the same is tried with
    // the axial variation flag below.
    T.CASE_ALT_TOL_FLAG(2) = 2;
    T.CASE_ALT_TOL_DISP(2) = 0.0005;
    T.CASE_ALT_TOL_ROT(2) = 0.0002;
    T.CASE_AXIAL_VAR_FLAG(2) = 2;
    T.CASE_PRINT_OPTION(2) = 5;  // along the piles, without a print-every line
    // Must not appear in the echo: only print option 2 is followed by a step in these tests, and
    // this case has option 5.
    T.CASE_PRINT_STEP(2) = 9;

    LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    M.NUM_LOAD_COMBS = 1;
    M.COMB_NAME(1) = "ULTIMATE";
    M.COMB_SKIP_FLAG(1) = 1;
    M.COMB_RF(1, 1) = 1.0;
    M.COMB_RF(1, 2) = 1.0;
    // Without cases the combination prints no heading for a table of cases, and its text goes on
    // with the kind of loading after the blank lines.
    M.COMB_NCASES(1) = 0;
    set_comb_control(1, {0, 0, 0, 1, 0, 15, 25}, {0.2, 0.003, 1.0, 0.5});
    M.COMB_PRINT_INT(1, 1) = 1;
    // The third column turns on the alternative tolerances of the combination, whose values are
    // stored separately just below.
    M.COMB_PRINT_INT(1, 3) = 1;
    M.COMB_ALT_TOL_DISP(1) = 0.5;
    M.COMB_ALT_TOL_ROT(1) = 0.25;
    M.COMB_EI_PREV_FLAG(1) = 1;
}

Lines si_3d_expected() {
    // Written out again rather than shared with the English table, so each expected text stands by
    // itself. Only the unit labels appended to them differ, such as "  M" for " IN".
    const std::string tol_cap = B(9) + "TOLERANCE ON CONVERGENCE OF PILE CAP MOVEMENT   " + B(4) + " = ";
    const std::string alt_disp = B(9) + "ALTER. TOLERANCE CONVERGENCE PILE CAP DEFLECTION" + B(4) + " = ";
    const std::string alt_rot = B(9) + "ALTER. TOLERANCE CONVERGENCE PILE CAP ROTATION  " + B(4) + " = ";
    const std::string tol_pile = B(9) + "TOLERANCE ON DETERMINATION OF PILE DEFLECTIONS  " + B(4) + " = ";
    const std::string max_cap = B(9) + "MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =";
    const std::string max_pile = B(9) + "MAXIMUM NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =";
    const std::string inc = B(9) + "FACTOR TO APPLY THE LOAD IN INCREMENTS" + B(14) + " = ";
    const std::string min_inc = B(9) + "MINIMUM FACTOR FOR LOAD INCREMENTS    " + B(14) + " = ";
    // No envelope flag and no distributed set is given, so the text ends with the print option of
    // the combination, without even a heading for those blocks.
    return {
        "", "", "",
        "     * TABLE C *  LOAD AND CONTROL PARAMETERS",
        "", "",
        "     ** LOAD CASES **",
        "",
        "",
        "     NUMBER OF LOAD CASES :    2",
        // Case 1.
        "", "",
        "     LOAD CASE    :     1",
        "     CASE NAME    : " + pad("LATERAL Y AND Z", 80),
        "     LOAD TYPE    : " + pad("Temperature, Tm", 32),
        "     SCALE FACTOR :       2.0000 ",
        "",
        "     * CONCENTRATED LOADS *",
        "",
        "    NL  VERT.LOAD HR.LOAD Y HR.LOAD Z  MOMENT X  MOMENT Y  MOMENT Z   COORD X   COORD Y   COORD Z",
        B(11) + " KN" + B(7) + " KN" + B(7) + " KN" + B(6) + " KN- M" + B(4) + " KN- M" + B(4) + " KN- M" + B(6) +
            " M" + B(8) + " M" + B(8) + " M",
        // Moments in the order about X, Y, Z.
        B(2) + "   1" + B(1) + rj(10, "10.0") + rj(10, "2.00") + rj(10, "-4.00") + rj(10, "6.00") + rj(10, "5.00") +
            rj(10, "4.00") + rj(10, "1.00") + rj(10, "0.50") + rj(10, "-2.00") + " ",
        "", "",
        "     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *",
        "",
        B(11) + " VER.LOAD X, KN" + B(5) + "HOR.LOAD Y, KN" + B(5) + "HOR.LOAD Z, KN",
        // 2 x (10, 2, -4).
        B(8) + rj(18, "20.0000") + rj(18, "4.00000") + rj(18, "-8.00000") + " ",
        "",
        B(11) + " MOMENT X, KN- M" + B(3) + " MOMENT Y, KN- M" + B(3) + " MOMENT Z, KN- M",
        // 2 x (6 + 0.5*(-4) - (-2)*2, 5 + (-2)*10 - 1*(-4), 4 + 1*2 - 0.5*10) = 2 x (8, -11, 1).
        B(8) + rj(18, "16.0000") + rj(18, "-22.0000") + rj(18, "2.00000") + " ",
        "",
        "     * DISTRIBUTED LOADS *",
        "",
        "       NL    AXIS    INI_PILE  END_PILE  INC_PILE    SET_Y    FACTOR_Y     SET_Z    FACTOR_Z",
        B(5) + "   1" + B(3) + "LOCAL " + rj(8, "1") + B(2) + rj(8, "3") + B(2) + rj(8, "1") + B(2) + B(4) + B(2) +
            rj(8, "1") + rj(14, "1.0000") + rj(8, "0") + rj(14, "0.0000") + " ",
        B(5) + "   2" + B(3) + "GLOBAL" + rj(8, "2") + B(2) + rj(8, "2") + B(2) + rj(8, "0") + B(2) + B(4) + B(2) +
            rj(8, "1") + rj(14, "0.5000") + rj(8, "1") + rj(14, "-2.0000") + " ",
        "",
        "     * DATA FOR FOUNDATION STIFFNESS *",
        "",
        "     - CONSIDER AXIAL LOADS IN PILES",
        "",
        "     - BASED ON TARGET DEFLECTION   ",
        "",
        "       DISPLACEMENT Z = " + rj(13, "0.0300000") + " " + " M" + " ",
        "       TOLERANCE (%)  = " + rj(12, "5.0000") + " ",
        "       ITERATIONS     = " + rj(5, "20") + " ",
        "",
        "     * FOUNDATION STIFFNESS DISPLACEMENT LEVELS *",
        "",
        "       NL       DISP. LEVEL",
        "        1    " + rj(13, "0.25000") + " ",
        "        2    " + rj(13, "0.50000") + " ",
        "        3    " + rj(13, "1.00000") + " ",
        // Loading kind 7: neither static nor cyclic.
        "", "",
        "     * CONTROL PARAMETERS *",
        tol_cap + " 5.00000E-03",
        tol_pile + " 1.00000E-04" + "  M",
        max_cap + "       30",
        max_pile + "       40",
        inc + "  2.0000    ",
        min_inc + "  1.0000    ",
        "         PRINT RESULTS AT PILE CAP AND PILE HEADS",
        // Case 2.
        "", "",
        "     LOAD CASE    :     2",
        "     CASE NAME    : " + pad("POINT", 80),
        "     LOAD TYPE    : " + pad("Impact, IM", 32),
        "     SCALE FACTOR :       1.0000 ",
        "",
        "     * SPECIFIED DISPLACEMENTS/LOADS *",
        "",
        B(5) + "- DOF 1 , " + B(5) + "VERT. LOAD," + " KN" + B(5) + B(5) + rj(13, "500.000") + " ",
        B(5) + "- DOF 2 , " + B(5) + "HOR.DISP Y," + "  M" + B(5) + B(5) + rj(13, "2.00000E-03") + " ",
        B(5) + "- DOF 3 , " + B(5) + "HOR.DISP Z," + "  M" + B(5) + B(5) + rj(13, "4.00000E-03") + " ",
        B(5) + "- DOF 4 , " + B(5) + "ROTATION X,RAD" + B(5) + B(5) + rj(13, "6.00000E-03") + " ",
        B(5) + "- DOF 5 , " + B(5) + "  MOMENT Y," + " KN" + "-" + " M" + B(2) + B(2) + rj(13, "900.000") + " ",
        B(5) + "- DOF 6 , " + B(5) + "  MOMENT Z," + " KN" + "-" + " M" + B(2) + B(2) + rj(13, "700.000") + " ",
        B(5) + "- LOCATION" + B(5) + "  COORD. X," + "  M" + B(5) + B(5) + rj(13, "1.50000") + " ",
        B(5) + "- LOCATION" + B(5) + "  COORD. Y," + "  M" + B(5) + B(5) + rj(13, "-2.50000") + " ",
        B(5) + "- LOCATION" + B(5) + "  COORD. Z," + "  M" + B(5) + B(5) + rj(13, "0.00000") + " ",
        "", "",
        "     * THE LOADING IS CYCLIC *",
        "",
        "     NO. OF CYCLES =       25.",
        "", "",
        "     * CONTROL PARAMETERS *",
        tol_cap + " 1.00000E-03",
        alt_disp + " 5.00000E-04" + "  M",
        alt_rot + " 2.00000E-04",
        tol_pile + " 1.00000E-04" + "  M",
        max_cap + "       60",
        max_pile + "       70",
        inc + "  1.0000    ",
        min_inc + " 0.50000    ",
        "         INCLUDE VARIATION OF AXIAL LOAD AT PILES",
        "         * NOT FOR USER DEFINED LOAD SETTL. CURVE",
        "         PRINT RESULTS AT PILE CAP, PILE HEADS AND ALONG PILES",
        // Combination.
        "", "", "",
        "     ** LOAD COMBINATIONS **",
        "",
        "",
        "     NUMBER OF LOAD COMB. :    1",
        "",
        "     LOAD COMB. :     1",
        "     COMB. NAME : " + pad("ULTIMATE", 80),
        "     NOTE: LOAD COMB. WILL NOT BE ANALYZED",
        "     BENDING RF :   1.0000    ",
        "     SHEAR RF   :   1.0000    ",
        "",
        "", "",
        "     * THE LOADING IS STATIC *",
        "", "",
        "     * CONTROL PARAMETERS *",
        tol_cap + " 0.20000    ",
        alt_disp + " 0.50000    " + "  M",
        alt_rot + " 0.25000    ",
        tol_pile + " 3.00000E-03" + "  M",
        max_cap + "       15",
        max_pile + "       25",
        inc + "  1.0000    ",
        min_inc + " 0.50000    ",
        "         USE EI FROM PREVIOUS ITERATION          ",
        "         PRINT RESULTS AT PILE CAP AND PILE HEADS",
    };
}

TEST(EchoLoadings, ThreeDimensionalSiTable) {
    build_si_3d_input();
    const Lines got = echo_lines([] { ECHO_LOADINGS(); });
    expect_lines(got, si_3d_expected());
    // The level count of the target-deflection case is left as given.
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_NLEVEL(1), 15);
    // Here the echo may not fill in defaults: the count is not zero, and the case asks for no
    // stiffness.
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_NLEVEL(2), 7);
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    // The combination's own switch, 1, has replaced the 2 of load case 2; the rotation tolerance
    // 0.25 below likewise replaces 0.0002.
    EXPECT_EQ(C.ALT_TOL_FLAG, 1);
    EXPECT_DOUBLE_EQ(C.ALT_TOL_ROT, 0.25);
    EXPECT_EQ(C.EI_PREVIOUS_FLAG, 1);
    // Load case 2 had the value 2 here. The combination does not inherit it, so the word must be
    // back at 0 once the combination has been echoed.
    EXPECT_EQ(C.AXIAL_VARIATION_FLAG, 0);
    EXPECT_EQ(C.CURRENT_STIFFNESS_OPTION, 0);
    // As in the English test, the stiffness words keep what load case 2 left, here option 0 and
    // its unused count of 7.
    EXPECT_EQ(C.LEVEL_COUNT, 7);
}

TEST(EchoLoadings, NoLoadingsGiveTheHeadingOnly) {
    // Clearing the storage is the whole input: no cases, combinations or sets are given, so the
    // headings of those blocks must be absent as well.
    set_units(1, 0, 2);
    const Lines got = echo_lines([] { ECHO_LOADINGS(); });
    // The comparison runs to the end of the longer list, so an extra line after the heading is
    // reported as well as a lost one.
    expect_lines(got, {"", "", "", "     * TABLE C *  LOAD AND CONTROL PARAMETERS"});
}

}  // namespace
