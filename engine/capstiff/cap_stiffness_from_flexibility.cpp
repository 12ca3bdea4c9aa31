#include "capstiff/cap_stiffness_from_flexibility.h"

#include <cstdio>
#include <string>

#include "base/numeric.h"
#include "capstiff/cap_stiffness_from_flexibility_units.h"
#include "capstiff/partial_level_warning.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/matrix_inversion.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "report/flex_record.h"

namespace {

using Matrix6 = FArray<double, 6, 6>;

// The flexibility matrix of level g from FLEX_SCRATCH_FILE: column d is the
// record of level g in the block of degree of freedom d. A column that was
// not estimated (flagged by its writer, or missing from the file) is the
// unit vector e(d) and is marked in skipped(d).
void read_level_matrix(int g, int nlev, int n, int DIAGONLY, Matrix6& FM, FArray<int, 6>& skipped) {
    OPEN_FLEX_FILE_FOR_READING(FLEX_SCRATCH_FILE);
    LineSource* src = UNIT_LINE_SOURCE(FLEX_SCRATCH_FILE);
    double v[6];
    int tag = 0;
    for (int d = 1; d <= n; ++d) {
        bool readable = src != nullptr;
        for (int r = 1; r <= g && readable; ++r) readable = READ_FLEX_RECORD(*src, tag, v, n) == ReadStatus::OK;
        skipped(d) = (!readable || FLEX_COLUMN_NOT_ESTIMATED(d, g) == 1) ? 1 : 0;
        if (skipped(d) == 1) {
            for (int j = 1; j <= n; ++j) v[j - 1] = j == d ? 1.0 : 0.0;
        }
        for (int j = 1; j <= n; ++j) FM(j, d) = 0.0;
        if (DIAGONLY == 1) {
            FM(d, d) = v[d - 1];
        } else {
            for (int j = 1; j <= n; ++j) FM(j, d) = v[j - 1];
        }
        for (int r = g + 1; r <= nlev && src != nullptr; ++r) READ_FLEX_RECORD(*src, tag, v, n);
    }
    UNIT_CLOSE(FLEX_SCRATCH_FILE);
}

// The rows of the stiffness matrix in internal units on the plot data: the
// diagonal, then every row.
void plot_rows(int n, const Matrix6& K) {
    const int P = PLOT_DATA_FILE;
    WRITE_LAYOUT(P, "(5X,5X,2X,\\)");
    WRITE_BLANKS(P, 2);
    for (int i = 1; i <= n; ++i) {
        WRITE_REAL_FIELD(P, 18, 8, K(i, i));
        WRITE_BLANKS(P, 4);
    }
    END_OUTPUT_LINE(P);
    for (int i = 1; i <= n; ++i) {
        WRITE_LAYOUT(P, "(5X,I5,2X,\\)", i);
        WRITE_BLANKS(P, 2);
        for (int j = 1; j <= n; ++j) {
            WRITE_REAL_FIELD(P, 18, 8, K(i, j));
            WRITE_BLANKS(P, 4);
        }
        END_OUTPUT_LINE(P);
    }
}

// One row of the full matrix (row i) or the diagonal line (i = 0) on a
// report file, in output units.
void table_line(int unit, int n, int i, const Matrix6& K) {
    if (n == 3) {
        if (i == 0) {
            WRITE_LAYOUT(unit, "(5X,5X,2X,\\)");
            WRITE_BLANKS(unit, 12);
        } else {
            WRITE_LAYOUT(unit, "(5X,I5,2X,\\)", i);
            WRITE_BLANKS(unit, 2);
        }
        for (int j = 1; j <= n; ++j) {
            WRITE_REAL_FIELD(unit, 14, 5, FORCE_TO_OUTPUT(i == 0 ? K(j, j) : K(i, j)));
            WRITE_BLANKS(unit, 4);
        }
    } else {
        if (i == 0) {
            WRITE_BLANKS(unit, 7);
        } else {
            WRITE_BLANKS(unit, 2);
            WRITE_INT_FIELD(unit, 5, i);
        }
        for (int j = 1; j <= n; ++j) WRITE_REAL_FIELD(unit, 15, 5, FORCE_TO_OUTPUT(i == 0 ? K(j, j) : K(i, j)));
    }
    END_OUTPUT_LINE(unit);
}

void stiffness_table(int DIAGONLY, int n, const Matrix6& K) {
    if (DIAGONLY == 1) {
        for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
            WRITE_CAP_STIFFNESS_HEADING(unit, DIAGONLY, n);
            table_line(unit, n, 0, K);
        }
        return;
    }
    WRITE_CAP_STIFFNESS_HEADING(RESULTS_FILE, DIAGONLY, n);
    WRITE_CAP_STIFFNESS_HEADING(SUMMARY_FILE, DIAGONLY, n);
    for (int i = 1; i <= n; ++i) {
        table_line(RESULTS_FILE, n, i, K);
        table_line(SUMMARY_FILE, n, i, K);
    }
}

// The warning that names the components not estimated at this level.
void not_estimated_warning(int n, const FArray<int, 6>& skipped) {
    std::string entries[6];
    const char* separators[6];
    FmtArg items[12];
    int count = 0;
    for (int d = 1; d <= n; ++d) {
        if (skipped(d) != 1) continue;
        // Formatted into a buffer: "K" + std::to_string(...) makes GCC 12
        // warn falsely (-Wrestrict) about the inlined string copy.
        char entry[32];
        std::snprintf(entry, sizeof entry, "K%d%d", d, d);
        entries[count++] = entry;
    }
    if (count == 0) return;
    for (int k = 0; k < count; ++k) {
        separators[k] = k + 1 < count ? ", " : "  ";
        items[2 * k] = fmt_arg(entries[k]);
        items[2 * k + 1] = fmt_arg(separators[k]);
    }
    for (const int unit : {SUMMARY_FILE, RESULTS_FILE}) {
        std::string out;
        FORMAT_LAYOUT(out, "(/,5X,\"WARNING : STIFFNESS VALUES FOR COMPONENT(S): \",6(A3,A2))", items, 2 * count);
        UNIT_WRITE_TEXT(unit, out);
        WRITE_LAYOUT(unit,
                     "(5X,\"WERE NOT ESTIMATED SINCE THERE WAS \",\"NO CONVERGENCE ON PILE CAP \",\"OR APPLIED FORCE AT "
                     "CAP IS ZERO\",/,5X,\"VALUE OF 1.0 IS PRINTED FOR THE STIFFNESS(ES)\",/)");
    }
}

// A line for each column of level g whose level run converged at part of
// its force: the stiffnesses of the level are inverted from it.
void partial_columns_warning(int n, int g) {
    const int dim = n == 3 ? 2 : 3;
    for (int d = 1; d <= n; ++d) {
        WRITE_PARTIAL_LEVEL_WARNING(RESULTS_FILE, dim, d, g);
        WRITE_PARTIAL_LEVEL_WARNING(SUMMARY_FILE, dim, d, g);
    }
}

// In place of the table of a level whose flexibility matrix cannot be
// inverted: the matrix would be only partly transformed.
void singular_note() {
    const char* note = "(5X,\"FLEXIBILITY MATRIX IS SINGULAR: \",\"STIFFNESS NOT ESTIMATED AT THIS LEVEL\")";
    WRITE_LAYOUT(RESULTS_FILE, note);
    WRITE_LAYOUT(SUMMARY_FILE, note);
    WRITE_LAYOUT(PLOT_DATA_FILE, note);
}

}  // namespace

void ESTIMATE_CAP_STIFFNESS(const int& FLAG, const int& DIAGONLY, const int& ITER, const int& NDOF,
                            const FArray<double, MAX_STIFF_LEVELS>& LEVELS) {
    if (FLAG != 1) return;
    const int n = NDOF == 3 ? 3 : 6;
    const int nlev = ITER < 0 ? 0 : (ITER > MAX_STIFF_LEVELS ? MAX_STIFF_LEVELS : ITER);

    WRITE_LAYOUT(RESULTS_FILE, "(/,/,5X,\"* PILE CAP STIFFNESS ESTIMATION *\")");
    WRITE_LAYOUT(SUMMARY_FILE, "(/,/,5X,\"* PILE CAP STIFFNESS ESTIMATION *\")");
    WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,\"* PILE CAP STIFFNESS ESTIMATION *\")");
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,\"* PILE CAP STIFFNESS ESTIMATION *\")");
    UNIT_FLUSH(RUNTIME_FILE);

    // The runs have written the flexibility records: read them back level by
    // level.
    UNIT_CLOSE(FLEX_SCRATCH_FILE);
    WRITE_CAP_STIFFNESS_UNITS(RESULTS_FILE, DIAGONLY, n);
    WRITE_CAP_STIFFNESS_UNITS(SUMMARY_FILE, DIAGONLY, n);

    // A column that was not estimated inverts to K(d,d) = 1 in internal
    // units; with forces printed in kips it is scaled so that it prints 1.0.
    const bool kips = FORCE_TO_OUTPUT(1.0) < sp(0.1f);
    Matrix6 FM;
    FArray<int, 6> skipped;
    for (int g = 1; g <= nlev; ++g) {
        FM.fill(0.0);
        read_level_matrix(g, nlev, n, DIAGONLY, FM, skipped);
        // FM is stored with the leading dimension 6, whatever SIX says.
        int ising = 0;
        INVERT_MATRIX_GJ(FM, n, 6, ising);

        WRITE_LAYOUT(RESULTS_FILE, "(/,4X,\"   N:\",I5,\"  FACTOR :\",F10.4)", g, LEVELS(g));
        WRITE_LAYOUT(SUMMARY_FILE, "(/,4X,\"   N:\",I5,\"  FACTOR :\",F10.4)", g, LEVELS(g));
        WRITE_LAYOUT(PLOT_DATA_FILE, "(4X,\"   N:\",I5,\"  FACTOR :\",F10.4)", g, LEVELS(g));
        if (ising != 0) {
            singular_note();
            partial_columns_warning(n, g);
            continue;
        }
        // The six-component form writes its plot rows before the scaling.
        if (n == 6) plot_rows(n, FM);
        for (int d = 1; d <= n; ++d) {
            if (skipped(d) == 1 && kips) FM(d, d) *= 1000.0;
        }
        stiffness_table(DIAGONLY, n, FM);
        partial_columns_warning(n, g);
        not_estimated_warning(n, skipped);
        if (n == 3) plot_rows(n, FM);
    }
}
