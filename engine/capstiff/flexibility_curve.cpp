/*
 * Prints the results of the level runs of one cap freedom by reading the curve scratch file twice
 * from its start. A level has two records there, a load record with the force and the
 * displacements and then a coefficient record, and both passes read both so that they stay in
 * step. The first pass fills the load-displacement table and the plot data, the second the
 * flexibility table of the two report files. A level without solution travels as a tag of zero or
 * less, which the row writers turn into a no-convergence line. Warnings for partly converged
 * levels come last.
 */
#include "capstiff/flexibility_curve.h"

#include <cstdlib>

#include "capstiff/partial_level_warning.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/stiffness_points.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "report/flex_record.h"

namespace {

// Reads the next record of the curve file. A record that is missing or
// unreadable stands for a level without solution, so that the tables keep
// one row per level.
void read_curve_record(int level, int& tag, double* values, int n) {
    // A missing line source is handled like a failed read, so the callers need no error path of
    // their own.
    LineSource* src = UNIT_LINE_SOURCE(FLEX_CURVE_SCRATCH_FILE);
    if (src == nullptr || READ_FLEX_RECORD(*src, tag, values, n) != ReadStatus::OK) {
        // The negative tag marks the failure and still carries the level: level 3 becomes -3, and
        // write_no_convergence_row prints 3. The values are zeroed because the plot data row is
        // written even for such a level.
        tag = -level;
        for (int k = 0; k < n; ++k) values[k] = 0.0;
    }
}

void write_no_convergence_row(int unit, int tag) {
    WRITE_LAYOUT(unit, "(5X,I5,5X,\"NO CONVERGENCE ON PILE CAP\")", std::abs(tag));
}

// Heading of the load-displacement table, to the results file.
void load_table_heading(int DIM, int d) {
    const UnitLabels& L = UNIT_LABELS;
    const int R = RESULTS_FILE;
    // The loaded freedom decides between a force and a moment heading. Freedoms 1 to 3 are forces
    // in three dimensions, but only 1 and 2 in two dimensions, where 3 is already the moment.
    if (DIM != 2 && d <= 3) {
        WRITE_LAYOUT(R,
                     "(/,5X,\"    N\",5X,\"FORCE,\",A3,1X,/,5X,\"     \",5X,\"DISP X,\",A2,1X,5X,\"DISP Y,\",A2,1X,5X,"
                     "\"DISP Z,\",A2,1X,5X,\"ROT X,\",A3,1X,5X,\"ROT Y,\",A3,1X,5X,\"ROT Z,\",A3)",
                     L.UL_FORCE_OUT, L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD, L.UL_RAD);
    } else if (DIM != 2) {
        WRITE_LAYOUT(R,
                     "(/,5X,\"    N\",2X,\"MOMENT,\",A3,A1,A2,/,5X,\"     \",5X,\"DISP X,\",A2,1X,5X,\"DISP Y,\",A2,1X,5X,"
                     "\"DISP Z,\",A2,1X,5X,\"ROT X,\",A3,1X,5X,\"ROT Y,\",A3,1X,5X,\"ROT Z,\",A3)",
                     L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD,
                     L.UL_RAD);
    } else if (d <= 2) {
        WRITE_LAYOUT(R,
                     "(/,5X,\"    N\",7X,\"FORCE,\",A3,5X,\"VERT. DISP,\",A2,4X,\"HOR. DISP Y,\",A2,4X,\"ROTATION Z,\",A3)",
                     L.UL_FORCE_OUT, L.UL_LEN2, L.UL_LEN2, L.UL_RAD);
    } else {
        WRITE_LAYOUT(R,
                     "(/,5X,\"    N\",5X,\"MOMENT,\",A3,A1,A2,3X,\"VERT. DISP,\",A2,4X,\"HOR. DISP Y,\",A2,4X,"
                     "\"ROTATION Z,\",A3)",
                     L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD);
    }
}

// One level of the load-displacement table and its plot-data row.
void load_table_row(int DIM, int d, int NDOF, int tag, double F, const double* U) {
    // Needs d within 1 to NDOF, since U[d - 1] is read below; the caller checks this. The report
    // gets two lines for a converged level, the force and then the displacements, while the plot
    // data file gets one line for every level, converged or not.
    const int R = RESULTS_FILE;
    const int P = PLOT_DATA_FILE;
    if (tag <= 0) {
        write_no_convergence_row(R, tag);
    } else if (DIM == 2) {
        WRITE_LAYOUT(R, "(5X,I5,2X,\\)", tag);
        WRITE_BLANKS(R, 5);
        WRITE_REAL_FIELD(R, 14, 5, FORCE_TO_OUTPUT(F));
        END_OUTPUT_LINE(R);
        // The 29 blanks put the first displacement under VERT. DISP instead of under the force. A
        // field of 14 and 4 blanks make the 18-column step of the heading.
        WRITE_BLANKS(R, 29);
        for (int j = 0; j < NDOF; ++j) {
            WRITE_REAL_FIELD(R, 14, 5, U[j]);
            WRITE_BLANKS(R, 4);
        }
        END_OUTPUT_LINE(R);
    } else {
        WRITE_BLANKS(R, 5);
        WRITE_INT_FIELD(R, 5, tag);
        WRITE_REAL_FIELD(R, 15, 5, FORCE_TO_OUTPUT(F));
        END_OUTPUT_LINE(R);
        WRITE_BLANKS(R, 10);
        for (int j = 0; j < NDOF; ++j) WRITE_REAL_FIELD(R, 15, 5, U[j]);
        END_OUTPUT_LINE(R);
    }
    // Internal units; the loaded component stands in its own column and in
    // the vector.
    WRITE_LAYOUT(P, "(5X,I5,2X,\\)", tag);
    WRITE_BLANKS(P, 2);
    WRITE_REAL_FIELD(P, 18, 8, F);
    WRITE_BLANKS(P, 4);
    // U counts from 0 and d from 1, so d = 2 picks U[1].
    WRITE_REAL_FIELD(P, 18, 8, U[d - 1]);
    WRITE_BLANKS(P, 4);
    for (int j = 0; j < NDOF; ++j) {
        WRITE_REAL_FIELD(P, 18, 8, U[j]);
        WRITE_BLANKS(P, 4);
    }
    END_OUTPUT_LINE(P);
}

// Heading of the flexibility table ("S" j d columns and their units) on one
// report file.
void flexibility_heading(int unit, int DIM, int d, int NDOF) {
    const UnitLabels& L = UNIT_LABELS;
    const char s = 'S';
    // Room for three items (letter, row, column) in each of at most six columns; the caller limits
    // NDOF to 6.
    FmtArg items[18];
    for (int j = 1; j <= NDOF; ++j) {
        // Column j takes items 3(j - 1) to 3(j - 1) + 2. With j = 2 and d = 3 these are items 3 to
        // 5, printed as S23: displacement 2 due to load 3.
        items[3 * (j - 1)] = fmt_char(s);
        items[3 * (j - 1) + 1] = fmt_arg(j);
        items[3 * (j - 1) + 2] = fmt_arg(d);
    }
    std::string out;
    FORMAT_LAYOUT(out,
                  (DIM != 2 && unit == RESULTS_FILE) ? "(/,5X,\"    N\",6(9X,A1,I1,I1,3X))"
                                                     : "(/,5X,\"    N\",2X,6(9X,A1,I1,I1,6X))",
                  items, 3 * NDOF);
    UNIT_WRITE_TEXT(unit, out);

    // The units are displacement over load: length or radian over force, or over length-force when
    // the loaded freedom is a moment.
    if (DIM != 2 && d <= 3) {
        WRITE_LAYOUT(unit,
                     "(1X,\"       \",1X,7X,A2,A1,A3,2X,7X,A2,A1,A3,2X,7X,A2,A1,A3,2X,6X,A3,A1,A3,2X,6X,A3,A1,A3,2X,6X,"
                     "A3,A1,A3)",
                     L.UL_LEN2, L.UL_SLASH, L.UL_FORCE_OUT, L.UL_LEN2, L.UL_SLASH, L.UL_FORCE_OUT, L.UL_LEN2,
                     L.UL_SLASH, L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH, L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH,
                     L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH, L.UL_FORCE_OUT);
    } else if (DIM != 2) {
        WRITE_LAYOUT(unit,
                     "(1X,\"       \",1X,5X,A2,A1,A2,A1,A3,1X,5X,A2,A1,A2,A1,A3,1X,5X,A2,A1,A2,A1,A3,1X,5X,A3,A1,A2,A1,"
                     "A3,5X,A3,A1,A2,A1,A3,5X,A3,A1,A2,A1,A3)",
                     L.UL_LEN2, L.UL_SLASH, L.UL_LEN2, L.UL_DASH, L.UL_FORCE_OUT, L.UL_LEN2, L.UL_SLASH, L.UL_LEN2,
                     L.UL_DASH, L.UL_FORCE_OUT, L.UL_LEN2, L.UL_SLASH, L.UL_LEN2, L.UL_DASH, L.UL_FORCE_OUT, L.UL_RAD,
                     L.UL_SLASH, L.UL_LEN2, L.UL_DASH, L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH, L.UL_LEN2, L.UL_DASH,
                     L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH, L.UL_LEN2, L.UL_DASH, L.UL_FORCE_OUT);
    } else if (d <= 2) {
        WRITE_LAYOUT(unit, "(5X,\"     \",5X,5X,A2,A1,A3,7X,5X,A2,A1,A3,7X,4X,A3,A1,A3,7X)", L.UL_LEN2, L.UL_SLASH,
                     L.UL_FORCE_OUT, L.UL_LEN2, L.UL_SLASH, L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH, L.UL_FORCE_OUT);
    } else {
        WRITE_LAYOUT(unit, "(5X,\"     \",5X,4X,A2,A1,A2,A1,A3,9X,A2,A1,A2,A1,A3,8X,A3,A1,A2,A1,A3,8X)", L.UL_LEN2,
                     L.UL_SLASH, L.UL_LEN2, L.UL_DASH, L.UL_FORCE_OUT, L.UL_LEN2, L.UL_SLASH, L.UL_LEN2, L.UL_DASH,
                     L.UL_FORCE_OUT, L.UL_RAD, L.UL_SLASH, L.UL_LEN2, L.UL_DASH, L.UL_FORCE_OUT);
    }
}

// One level of the flexibility table on one report file, the coefficients
// per output force unit.
void flexibility_row(int unit, int DIM, int NDOF, int tag, const double* c) {
    if (tag <= 0) {
        write_no_convergence_row(unit, tag);
    } else if (DIM == 2) {
        WRITE_LAYOUT(unit, "(5X,I5,2X,\\)", tag);
        WRITE_BLANKS(unit, 5);
        for (int j = 0; j < NDOF; ++j) {
            // The force stands in the denominator, so the conversion runs opposite to that of a
            // load. If one output unit were 1000 internal units, a load of 5000 would print as 5,
            // but a coefficient of 0.002 as 2.
            WRITE_REAL_FIELD(unit, 14, 5, FORCE_FROM_OUTPUT(c[j]));
            WRITE_BLANKS(unit, 4);
        }
        END_OUTPUT_LINE(unit);
    } else {
        WRITE_BLANKS(unit, 5);
        WRITE_INT_FIELD(unit, 5, tag);
        for (int j = 0; j < NDOF; ++j) WRITE_REAL_FIELD(unit, 15, 5, FORCE_FROM_OUTPUT(c[j]));
        END_OUTPUT_LINE(unit);
    }
}

}  // namespace

void PRINT_FLEXIBILITY_CURVE(const int& MODE, const int& POINT, const int& ITER, const int& DIM, const int& NDOF,
                             int& OPENFLAG) {
    if (MODE != ESTIMATION_FLEXIBILITY) return;
    const int d = POINT;
    // The limits 1 to 6 protect the fixed arrays: rec holds n + 1 values, at most 7, and the
    // heading 3n items, at most 18.
    const int n = NDOF < 1 ? 1 : (NDOF > 6 ? 6 : NDOF);
    const int nlev = ITER;
    const int u = FLEX_CURVE_SCRATCH_FILE;

    // The runs have written the file: read it back from its start.
    UNIT_CLOSE(u);
    // OPENFLAG follows each open and close at once, so that the caller's view of the unit stays
    // true at every step.
    OPENFLAG = 0;
    OPEN_FLEX_FILE_FOR_READING(u);
    OPENFLAG = 1;

    // Load-displacement table: per level the load record (tag, F, U), the
    // coefficient record skipped.
    load_table_heading(DIM, d);
    double rec[7];
    int tag = 0;
    for (int k = 1; k <= nlev; ++k) {
        read_curve_record(k, tag, rec, n + 1);
        // With d outside 1 to n no row is printed, yet the record has been read and the position
        // in the file stays right.
        if (d >= 1 && d <= n) load_table_row(DIM, d, n, tag, rec[0], rec + 1);
        // Read only to move past the coefficient record; tag and rec are overwritten by the next
        // level.
        read_curve_record(k, tag, rec, n);
    }
    UNIT_CLOSE(u);
    OPENFLAG = 0;

    // Flexibility table: the coefficient records.
    flexibility_heading(RESULTS_FILE, DIM, d, n);
    flexibility_heading(SUMMARY_FILE, DIM, d, n);
    // Opening the file again brings the reading position back to level 1 for the second pass.
    OPEN_FLEX_FILE_FOR_READING(u);
    OPENFLAG = 1;
    for (int k = 1; k <= nlev; ++k) {
        // Steps over the load record. The next read replaces its tag, so the coefficient record
        // alone decides whether the level shows as converged.
        read_curve_record(k, tag, rec, n + 1);
        read_curve_record(k, tag, rec, n);
        flexibility_row(RESULTS_FILE, DIM, n, tag, rec);
        flexibility_row(SUMMARY_FILE, DIM, n, tag, rec);
    }
    UNIT_CLOSE(u);
    OPENFLAG = 0;
    // Under the table, a line for each level that converged at part of its
    // force: its coefficients are those of the force reached.
    for (int k = 1; k <= nlev; ++k) {
        // Called for every level, since the routine writes nothing for a level that is not
        // partial.
        WRITE_PARTIAL_LEVEL_WARNING(RESULTS_FILE, DIM, d, k);
        WRITE_PARTIAL_LEVEL_WARNING(SUMMARY_FILE, DIM, d, k);
    }
}
