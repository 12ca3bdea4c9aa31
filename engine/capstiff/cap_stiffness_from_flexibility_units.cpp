/*
 * Writes the units table and the column headings of the stiffness tables as fixed-width text to a
 * caller's unit. The units routine calls the heading routine first, then lays the unit labels
 * beneath it, so both must choose their layout by the same tests on DIAGONLY and NDOF. Headings
 * are formatted into a local string and then written; the labels are read from the shared
 * UNIT_LABELS.
 */
#include "capstiff/cap_stiffness_from_flexibility_units.h"

#include <string>

#include "fileio/units.h"
#include "model/unit_labels.h"

namespace {

// The heading of the diagonal terms: "K" and the component number twice.
void diagonal_heading(int unit, const char* layout, int n) {
    // Two entries per component, so n must not exceed 6. With n = 3 the list is 1,1,2,2,3,3, which
    // the layout prints as K11, K22, K33.
    FmtArg items[12];
    for (int i = 1; i <= n; ++i) {
        items[2 * (i - 1)] = fmt_arg(i);
        items[2 * (i - 1) + 1] = fmt_arg(i);
    }
    std::string out;
    FORMAT_LAYOUT(out, layout, items, 2 * n);
    UNIT_WRITE_TEXT(unit, out);
}

void numbers_heading(int unit, const char* layout, int n) {
    FmtArg items[6];
    for (int i = 1; i <= n; ++i) items[i - 1] = fmt_arg(i);
    std::string out;
    FORMAT_LAYOUT(out, layout, items, n);
    UNIT_WRITE_TEXT(unit, out);
}

}  // namespace

// The full-matrix columns are 18 characters wide for three components and 15 for six. The unit
// rows follow the same spacing, so a width changed here must change there too.
void WRITE_CAP_STIFFNESS_HEADING(int unit, int DIAGONLY, int NDOF) {
    if (DIAGONLY != 1 && NDOF == 3) {
        numbers_heading(unit, "(5X,\" DOF \",4X,7(I9,9X))", 3);
    } else if (DIAGONLY != 1) {
        numbers_heading(unit, "(2X,\"  DOF\",6(I11,4X))", 6);
    } else if (NDOF == 3) {
        diagonal_heading(unit, "(5X,\"     \",3X,3(7X,\"K\",I1,I1,8X))", 3);
    } else {
        diagonal_heading(unit, "(2X,5X,6(9X,\"K\",I1,I1,3X))", 6);
    }
}

void WRITE_CAP_STIFFNESS_UNITS(int unit, int DIAGONLY, int NDOF) {
    // F the force label, L the length label, R the rotation label: F/L a
    // translation, F-L/R a rotation, F and F/R the couplings between them.
    const UnitLabels& L = UNIT_LABELS;
    // L is the whole label record here; the length label is LEN.
    const auto& F = L.UL_FORCE_OUT;
    const auto& S = L.UL_SLASH;
    const auto& D = L.UL_DASH;
    const auto& LEN = L.UL_LEN2;
    const auto& R = L.UL_RAD;
    WRITE_LAYOUT(unit, "(/,4X,\"UNITS\")");
    WRITE_CAP_STIFFNESS_HEADING(unit, DIAGONLY, NDOF);
    if (DIAGONLY != 1 && NDOF == 3) {
        for (int i = 1; i <= 2; ++i) {
            WRITE_LAYOUT(unit, "(5X,I5,4X,4X,A3,A1,A2,12X,A3,A1,A2,13X,A3,A1,A3)", i, F, S, LEN, F, S, LEN, F, S, R);
        }
        // Row 3 is the moment row: a moment F-L per displacement L leaves plain F, and per
        // rotation gives F-L/R.
        WRITE_LAYOUT(unit, "(5X,I5,4X,6X,A3,15X,A3,11X,A3,A1,A2,A1,A3)", 3, F, F, F, D, LEN, S, R);
    } else if (DIAGONLY != 1) {
        for (int i = 1; i <= 3; ++i) {
            WRITE_LAYOUT(unit,
                         "(2X,I5,3X,4X,A3,A1,A2,9X,A3,A1,A2,9X,A3,A1,A2,9X,A3,A1,A3,8X,A3,A1,A3,8X,A3,A1,A3)", i, F,
                         S, LEN, F, S, LEN, F, S, LEN, F, S, R, F, S, R, F, S, R);
        }
        // Moment rows: the first three columns couple to displacements, the last three to
        // rotations. The gap before column 4 shrinks to 8 because F-L/R is wider than F/R and
        // starts further left.
        for (int i = 4; i <= 6; ++i) {
            WRITE_LAYOUT(unit,
                         "(2X,I5,3X,6X,A3,12X,A3,12X,A3,8X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,A3)", i,
                         F, F, F, F, D, LEN, S, R, F, D, LEN, S, R, F, D, LEN, S, R);
        }
    } else if (NDOF == 3) {
        WRITE_LAYOUT(unit, "(18X,A3,A1,A2,12X,A3,A1,A2,10X,A3,A1,A2,A1,A3)", F, S, LEN, F, S, LEN, F, D, LEN, S, R);
    } else {
        // Only the diagonal units, on one line without a row number: three translations, then
        // three rotations.
        WRITE_LAYOUT(unit,
                     "(11X,3X,A3,A1,A2,9X,A3,A1,A2,9X,A3,A1,A2,7X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,"
                     "A3)",
                     F, S, LEN, F, S, LEN, F, S, LEN, F, D, LEN, S, R, F, D, LEN, S, R, F, D, LEN, S, R);
    }
}
