// The lines that the cap tables of both models write alike: a row of values
// of a cap vector, a plot-data line, and the part of TABLE L that closes
// the tables of a solved loading. The headings and their layouts stay with
// each model, the vectors keep their own lengths (3 or 6).
#pragma once

#include "base/farray.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

// BLANKS blanks, then the values FIRST .. LAST of V in fields of WIDTH with
// 5 digits (forces through the output scaling when FORCES).
template <int N>
void WRITE_CAP_VALUES(int unit, int blanks, int width, const FArray<double, N>& V, int first, int last,
                      bool forces) {
    WRITE_BLANKS(unit, blanks);
    for (int i = first; i <= last; ++i) {
        double x = V(i);
        WRITE_REAL_FIELD(unit, width, 5, forces ? FORCE_TO_OUTPUT(x) : x);
    }
    END_OUTPUT_LINE(unit);
}

// One plot-data line: every value of V in a field of 18 with 8 digits,
// each followed by 5 blanks.
template <int N>
void WRITE_CAP_PLOT_LINE(const FArray<double, N>& V) {
    for (int i = 1; i <= N; ++i) {
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, V(i));
        WRITE_BLANKS(PLOT_DATA_FILE, 5);
    }
    END_OUTPUT_LINE(PLOT_DATA_FILE);
}

// The load and the displacement at the origin on the summary-tables file,
// each under its heading and the model's label line (LOAD_LABELS(unit),
// DISP_LABELS(unit)), all values of the vector on one line.
template <int N, class LoadLabels, class DispLabels>
void WRITE_CAP_SUMMARY_TABLE_LINES(const FArray<double, N>& LOAD, const FArray<double, N>& U,
                                   LoadLabels&& LOAD_LABELS, DispLabels&& DISP_LABELS) {
    const int st = SUMMARY_TABLES_FILE;
    WRITE_LAYOUT(st, "(/,5X,\"* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\")");
    LOAD_LABELS(st);
    WRITE_CAP_VALUES(st, 7, 15, LOAD, 1, N, true);
    WRITE_LAYOUT(st, "(/,5X,\"* DISPLACEMENT OF GROUPED PILE \",\"FOUNDATION AT ORIGIN *\")");
    DISP_LABELS(st);
    WRITE_CAP_VALUES(st, 7, 15, U, 1, N, false);
}

// The end of the cap tables of a solved loading: TABLE L on the summary
// file (its heading, then the model's ORIGIN_TABLES(unit, LOAD, U)), and
// TABLE L on the plot-data file, the load and the displacement at the origin.
template <int N, class OriginTables>
void WRITE_CAP_TABLE_L_CLOSE(const FArray<double, N>& LOAD, const FArray<double, N>& U,
                             OriginTables&& ORIGIN_TABLES) {
    WRITE_LAYOUT(SUMMARY_FILE, "(/,/,/,5X,\"* TABLE L *   COMPUTATION ON PILE CAP\")");
    ORIGIN_TABLES(SUMMARY_FILE, LOAD, U);

    WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,\"* TABLE L *   COMPUTATION ON PILE CAP\")");
    WRITE_LAYOUT(PLOT_DATA_FILE, "(\"* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\")");
    WRITE_CAP_PLOT_LINE(LOAD);
    WRITE_LAYOUT(PLOT_DATA_FILE, "(\"* DISPLACEMENT OF PILE CAP AT ORIGIN *\")");
    WRITE_CAP_PLOT_LINE(U);
}
