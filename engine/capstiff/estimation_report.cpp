// Report lines of the stiffness estimation by load levels or target
// deflection: the case heading with its unit tables, the lines of a point and
// the target line. Loads and stiffnesses go to the results and summary files
// in output force units; the plot data file takes internal units.
#include "capstiff/estimation_report.h"

#include <cmath>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/input_control_record.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Each unit cell is 15 columns wide, as in 6X,A3,6X or 4X,A3,A1,A2,5X. That is the field width
// load_and_disp_values uses for the numbers, so the two must change together. Moments take the
// force-length label and rotations the radian label.
void load_and_disp_units(int unit, int DIM) {
    const UnitLabels& U = UNIT_LABELS;
    const auto& F = U.UL_FORCE_OUT;
    const auto& L = U.UL_LEN2;
    const auto& D = U.UL_DASH;
    const auto& R = U.UL_RAD;
    if (DIM == 2) {
        WRITE_LAYOUT(unit, "(2X,' LOAD',3X,6X,A3,6X,6X,A3,6X,4X,A3,A1,A2,5X)", F, F, F, D, L);
        WRITE_LAYOUT(unit, "(2X,' DISP',3X,6X,A2,7X,6X,A2,7X,6X,A3,6X)", L, L, R);
    } else {
        WRITE_LAYOUT(unit,
                     "(2X,' LOAD',3X,6X,A3,6X,6X,A3,6X,6X,A3,6X,4X,A3,A1,A2,5X,4X,A3,A1,A2,5X,4X,A3,A1,A2,5X)", F, F,
                     F, F, D, L, F, D, L, F, D, L);
        WRITE_LAYOUT(unit, "(2X,' DISP',3X,6X,A2,7X,6X,A2,7X,6X,A2,7X,6X,A3,6X,6X,A3,6X,6X,A3,6X)", L, L, L, R, R,
                     R);
    }
}

// Writes the units of the stiffness matrix row by row under the freedom numbers. A row is a force
// or a moment and a column a translation or a rotation, so four kinds of unit occur. Rows 1 and 2
// are forces and row 3 the moment in two dimensions; in three dimensions the split is 1 to 3 and 4
// to 6.
void stiffness_units(int unit, int DIM) {
    const UnitLabels& U = UNIT_LABELS;
    const auto& F = U.UL_FORCE_OUT;
    const auto& L = U.UL_LEN2;
    const auto& S = U.UL_SLASH;
    const auto& D = U.UL_DASH;
    const auto& R = U.UL_RAD;
    WRITE_LAYOUT(unit, "(/,4X,'UNITS, STIFFNESS')");
    WRITE_STIFFNESS_DOF_HEADING(unit, DIM == 2 ? 3 : 6);
    if (DIM == 2) {
        for (int i = 1; i <= 2; ++i)
            WRITE_LAYOUT(unit, "(2X,I5,3X,4X,A3,A1,A2,9X,A3,A1,A2,9X,A3,A1,A3)", i, F, S, L, F, S, L, F, S, R);
        // A moment per translation is force-length over length, which reduces to the bare force
        // label; only the rotation column keeps force-length over radian.
        WRITE_LAYOUT(unit, "(2X,I5,3X,6X,A3,12X,A3,8X,A3,A1,A2,A1,A3)", 3, F, F, F, D, L, S, R);
        return;
    }
    for (int i = 1; i <= 3; ++i)
        WRITE_LAYOUT(unit,
                     "(2X,I5,3X,4X,A3,A1,A2,9X,A3,A1,A2,9X,A3,A1,A2,9X,A3,A1,A3,8X,A3,A1,A3,8X,A3,A1,A3)", i, F, S, L,
                     F, S, L, F, S, L, F, S, R, F, S, R, F, S, R);
    for (int i = 4; i <= 6; ++i)
        WRITE_LAYOUT(unit,
                     "(2X,I5,3X,6X,A3,12X,A3,12X,A3,8X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,A3)", i, F, F,
                     F, F, D, L, S, R, F, D, L, S, R, F, D, L, S, R);
}

// The load and displacement lines of a point on a report file.
void load_and_disp_values(int unit, int n, const FArray<double, 6>& CAPLOAD, const FArray<double, 6>& CAPDISP) {
    // The backslash that ends the layout holds the line open, so the values follow the label until
    // END_OUTPUT_LINE closes it.
    WRITE_LAYOUT(unit, "(2X,' LOAD',\\)");
    // Moments go through the same conversion as forces, because only their force part changes
    // unit; the displacements below are printed as they are.
    for (int i = 1; i <= n; ++i) WRITE_REAL_FIELD(unit, 15, 5, FORCE_TO_OUTPUT(CAPLOAD(i)));
    END_OUTPUT_LINE(unit);
    WRITE_LAYOUT(unit, "(2X,' DISP',\\)");
    for (int i = 1; i <= n; ++i) WRITE_REAL_FIELD(unit, 15, 5, CAPDISP(i));
    END_OUTPUT_LINE(unit);
}

// A line of 7 blanks and the n values of the plot data file.
void plot_values(int n, const FArray<double, 6>& V) {
    WRITE_BLANKS(PLOT_DATA_FILE, 7);
    for (int i = 1; i <= n; ++i) {
        // A value takes 23 columns: a field of 18 with 8 decimals, then 5 blanks.
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, V(i));
        WRITE_BLANKS(PLOT_DATA_FILE, 5);
    }
    END_OUTPUT_LINE(PLOT_DATA_FILE);
}

}  // namespace

// Only N = 3 selects the short heading; other values print six numbers. A number ends at column 11
// of its group and 4 blanks follow, which gives the 15-column step of the unit rows in
// stiffness_units.
void WRITE_STIFFNESS_DOF_HEADING(const int& UNIT, const int& N) {
    if (N == 3) {
        WRITE_LAYOUT(UNIT, "(2X,'  DOF',6(I11,4X))", 1, 2, 3);
    } else {
        WRITE_LAYOUT(UNIT, "(2X,'  DOF',6(I11,4X))", 1, 2, 3, 4, 5, 6);
    }
}

void PRINT_CAP_STIFFNESS_HEADER(const int& TARGETMODE, const int& DIM) {
    WRITE_LAYOUT(RESULTS_FILE, "(/,/,5X,'* PILE CAP STIFFNESS ESTIMATION *')");
    WRITE_LAYOUT(SUMMARY_FILE, "(/,/,5X,'* PILE CAP STIFFNESS ESTIMATION *')");
    WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,'* PILE CAP STIFFNESS ESTIMATION *')");
    WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,'* PILE CAP STIFFNESS ESTIMATION *')");
    // The flush sends the title out at once, so that it does not wait in a buffer for later
    // output.
    UNIT_FLUSH(RUNTIME_FILE);

    for (int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        // Zero means load levels; a nonzero method of whatever value is reported as target
        // deflection.
        if (TARGETMODE == 0) {
            WRITE_LAYOUT(unit, "(5X,'- BASED ON TOTAL APPLIED LOAD  ')");
        } else {
            WRITE_LAYOUT(unit, "(5X,'- BASED ON TARGET DEFLECTION   ')");
        }
        // The matrix sums the piles' own stiffnesses: the soil in front of an
        // embedded cap, where the runs count it in their equilibrium, is not
        // in it.
        if (EMBEDDED_CAP_SOIL_COUNTED())
            WRITE_LAYOUT(unit, "(5X,'- PILES ONLY: THE SOIL IN FRONT OF THE EMBEDDED CAP IS NOT INCLUDED')");
    }
    WRITE_LAYOUT(RESULTS_FILE, "(/,4X,'UNITS, LOAD AND DISP')");
    load_and_disp_units(RESULTS_FILE, DIM);
    load_and_disp_units(SUMMARY_FILE, DIM);
    stiffness_units(RESULTS_FILE, DIM);
    stiffness_units(SUMMARY_FILE, DIM);
}

// Writes one point to three files. The plot data file gets the load and displacement vectors under
// titles of their own, the two report files get them as LOAD and DISP lines below the target line.
// The arrays are passed on unchanged, and the helpers decide about the units.
void PRINT_STIFFNESS_POINT(const int& NLEV, const int& DIM, const int& POINT, const double& FACTOR,
                           const double& COMPUTED, const double& TARGET, const LevelTable& LEVEL,
                           const FArray<double, 6>& CAPLOAD, const FArray<double, 6>& CAPDISP) {
    const int n = DIM == 2 ? 3 : 6;
    WRITE_LAYOUT(SUMMARY_FILE, "(/,4X,'   N:',I5,'  FACTOR :',F10.4)", POINT, FACTOR);
    WRITE_LAYOUT(PLOT_DATA_FILE, "(4X,'    1','   N:',I5,'  FACTOR :',F10.4)", POINT, FACTOR);
    // Called for load-level cases too: the routine returns without output when the case has no
    // target.
    PRINT_TARGET_DEFLECTION(RESULTS_FILE, NLEV, DIM, COMPUTED, TARGET, LEVEL);
    PRINT_TARGET_DEFLECTION(SUMMARY_FILE, NLEV, DIM, COMPUTED, TARGET, LEVEL);
    WRITE_LAYOUT(PLOT_DATA_FILE, "(7X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')");
    plot_values(n, CAPLOAD);
    WRITE_LAYOUT(PLOT_DATA_FILE, "(7X,'* DISPLACEMENT OF PILE CAP AT ORIGIN *')");
    plot_values(n, CAPDISP);
    load_and_disp_values(RESULTS_FILE, n, CAPLOAD, CAPDISP);
    load_and_disp_values(SUMMARY_FILE, n, CAPLOAD, CAPDISP);
}

// LEVEL holds the NLEV load levels followed by two target parameters: a value that is nonzero when
// a target exists, and the number of the target freedom. With NLEV = 4 these are entries 5 and 6.
void PRINT_TARGET_DEFLECTION(const int& UNIT, const int& NLEV, const int& DIM, const double& COMPUTED,
                             const double& TARGET, const LevelTable& LEVEL) {
    // A level count that leaves no room for the two parameters: no target.
    if (NLEV < 0 || NLEV + 2 > MAX_STIFF_LEVELS) return;
    if (LEVEL(NLEV + 1) == 0.0) return;
    // The freedom number is stored as a real and cut toward zero, so 3.7 gives 3. The range test
    // comes before the cast because converting a double that does not fit an int is undefined in
    // C++; such a value, or a NaN, becomes 0.
    const double dof_value = std::trunc(LEVEL(NLEV + 2));
    // Values beyond the integer range are freedoms outside 1 .. 6 as well.
    const int d = std::fabs(dof_value) < 1.0e9 ? int(dof_value) : 0;
    const UnitLabels& U = UNIT_LABELS;
    const char* lead = nullptr;
    bool length_label = false;
    switch (d) {
        case 1: lead = "(5X,'  DISPLACEMENT X,',\\)"; length_label = true; break;
        case 2: lead = "(5X,'  DISPLACEMENT Y,',\\)"; length_label = true; break;
        // Freedom 3 is the one number whose meaning depends on the model: the rotation in two
        // dimensions, the Z displacement in three.
        case 3:
            if (DIM == 2) {
                lead = "(5X,'      ROTATION Z,',\\)";
            } else {
                lead = "(5X,'  DISPLACEMENT Z,',\\)";
                length_label = true;
            }
            break;
        case 4: lead = "(5X,'      ROTATION X,',\\)"; break;
        case 5: lead = "(5X,'      ROTATION Y,',\\)"; break;
        case 6: lead = "(5X,'      ROTATION Z,',\\)"; break;
        default: break;
    }
    // A number outside 1 to 6 has no lead, and the target part is then left out.
    if (lead) {
        WRITE_LAYOUT(UNIT, lead);
        WRITE_LAYOUT(UNIT, "('  TARGET =',\\)");
        WRITE_REAL_FIELD(UNIT, 13, 5, TARGET);
        if (length_label) WRITE_LAYOUT(UNIT, "(' ',A2,\\)", U.UL_LEN2);
    }
    WRITE_LAYOUT(UNIT, "(' , COMPUTED =',\\)");
    WRITE_REAL_FIELD(UNIT, 13, 5, COMPUTED);
    // Same rule as for the target value: displacements carry the length unit, rotations none.
    if (d < 3 || (d == 3 && DIM == 3)) WRITE_LAYOUT(UNIT, "(' ',A2,\\)", U.UL_LEN2);
    END_OUTPUT_LINE(UNIT);
}
