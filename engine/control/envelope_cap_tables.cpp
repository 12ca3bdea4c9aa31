// Header and cap table of an envelope of the load cases or combinations.
#include "control/result_tables.h"
#include "control/result_tables_parts.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_results.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// B(lead), then three values R(w, d), end.
void three_values(int unit, int lead, int w, int d, double a, double b, double c) {
    WRITE_BLANKS(unit, lead);
    for (double v : {a, b, c}) WRITE_REAL_FIELD(unit, w, d, REPORTABLE(v));
    END_OUTPUT_LINE(unit);
}

// Applied to forces and moments alike in both report tables. Displacements and rotations go out as
// stored, so they must not be passed through it.
double out(double v) { return FORCE_TO_OUTPUT(v); }

// TABLE L of a three-dimensional envelope on one report file.
void cap_table_3d(int unit, int lead, int w, int d, const FArray<double, 12>& V) {
    const UnitLabels& L = UNIT_LABELS;
    WRITE_LAYOUT(unit, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')");
    WRITE_LAYOUT(unit, "(/,/,5X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')");
    WRITE_LAYOUT(unit, "(/,/,11X,'VERT. LOAD,',A4,4X,'HOR. LOAD Y,',A4,3X,'HOR. LOAD Z,',A4)", L.UL_FORCE_OUT4,
                 L.UL_FORCE_OUT4, L.UL_FORCE_OUT4);
    // The envelope vector holds loads in 1 to 6 and displacements in 7 to 12. In three dimensions
    // that is forces 1 to 3, moments 4 to 6, translations 7 to 9 and rotations 10 to 12.
    three_values(unit, lead, w, d, out(V(1)), out(V(2)), out(V(3)));
    WRITE_LAYOUT(unit, "(/,10X,'MOMENT X ,',A3,A1,A2,4X,'MOMENT Y,',A3,A1,A2,4X,'MOMENT Z,',A3,A1,A2)",
                 L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT,
                 L.UL_DASH, L.UL_LEN2);
    three_values(unit, lead, w, d, out(V(4)), out(V(5)), out(V(6)));
    WRITE_LAYOUT(unit, "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')");
    WRITE_LAYOUT(unit, "(/,/,10X,'  VERTICAL ,',A2,6X,'HORIZONTAL Y,',A2,5X,'HORIZONTAL Z,',A2)", L.UL_LEN2,
                 L.UL_LEN2, L.UL_LEN2);
    three_values(unit, lead, w, d, V(7), V(8), V(9));
    WRITE_LAYOUT(unit, "(/,10X,'ANGLE ROT. X,',A3,4X,'ANGLE ROT. Y,',A3,4X,'ANGLE ROT. Z,',A3)", L.UL_RAD,
                 L.UL_RAD, L.UL_RAD);
    three_values(unit, lead, w, d, V(10), V(11), V(12));
}

// TABLE L of a two-dimensional envelope on one report file.
void cap_table_2d(int unit, const FArray<double, 12>& V) {
    const UnitLabels& L = UNIT_LABELS;
    WRITE_LAYOUT(unit, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')");
    WRITE_LAYOUT(unit, "(/,/,5X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')");
    WRITE_LAYOUT(unit, "(/,13X,'VERT. LOAD,',A4,4X,'HORI. LOAD,',A4,4X,'MOMENT,',A3,A1,A2)", L.UL_FORCE_OUT4,
                 L.UL_FORCE_OUT4, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
    // Two dimensions use only the first three places of each half: vertical, horizontal and moment
    // in 1 to 3, their displacements in 7 to 9. The second half starts at 7 here too, so 4 to 6
    // are skipped, not closed up.
    three_values(unit, 8, 18, 5, out(V(1)), out(V(2)), out(V(3)));
    WRITE_LAYOUT(unit, "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')");
    WRITE_LAYOUT(unit, "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,4X,'ROTATION,',A3)", L.UL_LEN2, L.UL_LEN2,
                 L.UL_RAD);
    three_values(unit, 8, 18, 5, V(7), V(8), V(9));
}

// One plot-data line of n values R(18,8) B(5), end.
void plot_values(const FArray<double, 12>& V, int first, int n) {
    // The range is first to first + n - 1: first 7 with n 3 writes V(7), V(8) and V(9). Each value
    // takes 23 columns with its trailing blanks, so a line of six is 138 columns wide.
    for (int k = first; k < first + n; ++k) {
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, REPORTABLE(V(k)));
        WRITE_BLANKS(PLOT_DATA_FILE, 5);
    }
    END_OUTPUT_LINE(PLOT_DATA_FILE);
}

}  // namespace

// KIND is 1 for load cases and anything else for combinations, unlike SOLVE_LOADING, where 0 is
// the load case and 1 the combination. ENV 1 picks the minimum envelope, any other value the
// maximum. The files are written in a fixed order and are expected to be open already.
void WRITE_ENVELOPE_CAP_TABLES(const int& DIM, const int& KIND, const int& ENV) {
    const FArray<double, 12>& V = ENV == 1 ? RESULT_ENVELOPE_MIN.CAP_ENVELOPE : RESULT_ENVELOPE_MAX.CAP_ENVELOPE;
    const char* e = ENV == 1 ? "1" : "2";
    const char* name = ENV == 1 ? "MINIMUM ENVELOPE" : "MAXIMUM ENVELOPE";

    // Header.
    for (int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        if (KIND == 1) {
            WRITE_LAYOUT(unit, "(/,/,/,5X,'LOAD CASE ENV : ',A,/,5X,'CASE NAME     : ',A)", e, name);
        } else {
            WRITE_LAYOUT(unit, "(/,/,/,5X,'LOAD COMB. ENV : ',A,/,5X,'COMB. NAME     : ',A)", e, name);
        }
    }
    // The plot-data file gets the envelope's number alone, while the loading status file also gets
    // its name on a second line.
    if (KIND == 1) {
        WRITE_LAYOUT(PLOT_DATA_FILE, "('LOAD CASE ENV : ',A)", e);
        WRITE_LAYOUT(LOADING_STATUS_FILE, "('LOAD CASE ENV : ',A,/,6X,A)", e, name);
    } else {
        WRITE_LAYOUT(PLOT_DATA_FILE, "('LOAD COMB. ENV : ',A)", e);
        WRITE_LAYOUT(LOADING_STATUS_FILE, "('LOAD COMB. ENV : ',A,/,6X,A)", e, name);
    }
    WRITE_LAYOUT(LOADING_STATUS_FILE, "('    1 CALCULATED AND PRINTED')");

    // TABLE L on the results and summary files.
    if (DIM == 2) {
        cap_table_2d(RESULTS_FILE, V);
        cap_table_2d(SUMMARY_FILE, V);
    } else {
        // The two reports differ in layout but end at the same column: 8 + 3 * 18 = 62 here and 5
        // + 3 * 19 = 62 on the summary, which gives up one decimal.
        cap_table_3d(RESULTS_FILE, 8, 18, 5, V);
        cap_table_3d(SUMMARY_FILE, 5, 19, 4, V);
    }

    // TABLE M heading.
    for (int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        // Only the heading is written, so the rows for the individual piles have to be written
        // after this routine returns.
        WRITE_LAYOUT(unit, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')");
    }
    // The summary tables name the envelope as the reports do, so that its
    // block does not read as part of the loading before it.
    if (KIND == 1) {
        WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,'LOAD CASE ENV : ',A,/,5X,'CASE NAME     : ',A)", e, name);
    } else {
        WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,'LOAD COMB. ENV : ',A,/,5X,'COMB. NAME     : ',A)", e, name);
    }
    WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')");

    // TABLE L on the plot-data file, in internal units.
    const int n = DIM == 2 ? 3 : 6;
    WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,'* TABLE L *   COMPUTATION ON PILE CAP')");
    WRITE_LAYOUT(PLOT_DATA_FILE, "('* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')");
    // The values skip the output conversion of forces, so they can differ from the same loads in
    // the report tables. Each half goes on one line, loads from 1 and displacements from 7, with n
    // values each.
    plot_values(V, 1, n);
    WRITE_LAYOUT(PLOT_DATA_FILE, "('* DISPLACEMENT OF PILE CAP AT ORIGIN *')");
    plot_values(V, 7, n);
}
