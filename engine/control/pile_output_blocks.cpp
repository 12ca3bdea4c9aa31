// The two blocks of one pile's output in the results writers: the plot-data
// block, and the scratch records with the pile's tables in the results file.
#include "control/result_tables.h"
#include "control/result_tables_parts.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/envelope_options.h"
#include "model/print_every_copy.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Pile-top rows of one axis set: the displacements from row BASE, the
// reactions after them, then the stress; n values each (3 in two
// dimensions, 6 in three).
struct TopSet {
    // A reference, not a copy: the PileOutputCopy must outlive the set. The sets here are built
    // within a call that holds it.
    const PileOutputCopy& C;
    // TOP counts from 1, so value k is in slot base + k. In three dimensions the global set fills
    // slots 1 to 6, 7 to 12 and 13, the pile-axes set 14 to 19, 20 to 25 and 26.
    int base;
    int n;
    double disp(int k) const { return REPORTABLE(C.TOP(base + k)); }  // k = 1..n
    // Converted to the output force unit, for the scratch records and the results tables.
    double react(int k) const { double v = REPORTABLE(C.TOP(base + n + k)); return FORCE_TO_OUTPUT(v); }
    double stress() const { double v = REPORTABLE(C.TOP(base + 2 * n + 1)); return FORCE_TO_OUTPUT(v); }
    // The raw values skip the force conversion and go to the plot data, so the same reaction can
    // show a different number there than in the results file.
    double raw_react(int k) const { return REPORTABLE(C.TOP(base + n + k)); }
    double raw_stress() const { return REPORTABLE(C.TOP(base + 2 * n + 1)); }
};

// The global set starts at row 0 and the pile-axes set at row 13, in two and
// in three dimensions (slot = row + 1).
TopSet global_set(const PileOutputCopy& C, int DIM) { return TopSet{C, 0, DIM == 2 ? 3 : 6}; }
// The base stays 13 in two dimensions too, where the set fills slots 14 to 20 and the global set
// ends at slot 7.
TopSet local_set(const PileOutputCopy& C, int DIM) { return TopSet{C, 13, DIM == 2 ? 3 : 6}; }

// One line holds the whole set: 5 + 6 x 17 + 5 + 6 x 17 + 15 = 229 characters in three dimensions,
// 127 in two.
void plot_top_line(const TopSet& S) {
    const int u = PLOT_DATA_FILE;
    WRITE_BLANKS(u, 5);
    for (int k = 1; k <= S.n; ++k) {
        WRITE_REAL_FIELD(u, 15, 8, S.disp(k));
        WRITE_BLANKS(u, 2);
    }
    WRITE_BLANKS(u, 5);
    for (int k = 1; k <= S.n; ++k) {
        WRITE_REAL_FIELD(u, 15, 8, S.raw_react(k));
        WRITE_BLANKS(u, 2);
    }
    WRITE_REAL_FIELD(u, 15, 8, S.raw_stress());
    END_OUTPUT_LINE(u);
}

// Records 1 and 2 (global) or 3 and 4 (pile axes) of the scratch file.
void scratch_top_records(int P, const TopSet& S) {
    // Eight is the largest need: the pile number, six reactions and the stress. The pile number in
    // items[0] serves both records, while the displacements are overwritten by the reactions.
    FmtArg items[8];
    items[0] = fmt_arg(P);
    for (int k = 1; k <= S.n; ++k) items[k] = fmt_arg(S.disp(k));
    std::string out;
    FORMAT_LAYOUT(out, "(5X,I6,6X,1P,6(G12.5,2X))", items, S.n + 1);
    for (int k = 1; k <= S.n; ++k) items[k] = fmt_arg(S.react(k));
    items[S.n + 1] = fmt_arg(S.stress());
    // In two dimensions only five items are passed, so the stress takes the fourth number field,
    // straight after the three reactions.
    FORMAT_LAYOUT(out, "(5X,I6,6X,1P,3(G12.5,2X),3(G12.5,2X),G12.5)", items, S.n + 2);
    // Both records go out in one write, so the pile's global or local pair stays together.
    UNIT_WRITE_TEXT(PILE_RESULTS_SCRATCH_FILE, out);
}

// B(lead), n values R(w,d), end.
void value_line(int lead, int w, int d, const double* v, int n) {
    WRITE_BLANKS(RESULTS_FILE, lead);
    for (int k = 0; k < n; ++k) WRITE_REAL_FIELD(RESULTS_FILE, w, d, v[k]);
    END_OUTPUT_LINE(RESULTS_FILE);
}

// The three heading and value pairs of one axis set, three dimensions.
void top_pairs_3d(const TopSet& S, bool local) {
    const UnitLabels& L = UNIT_LABELS;
    const int u = RESULTS_FILE;
    // Reused for each pair in turn; it counts from 0 while the set's values count from 1. Six
    // values of width 13 after 3 blanks make a line of 81 characters.
    double v[6];
    if (local) {
        WRITE_LAYOUT(u, "(/,5X,' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,'ROT. y,',A3,3X,'ROT. z,',A3,2X)",
                     L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD, L.UL_RAD);
    } else {
        WRITE_LAYOUT(u, "(/,5X,' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,'ROT. Y,',A3,3X,'ROT. Z,',A3,2X)",
                     L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD, L.UL_RAD);
    }
    for (int k = 1; k <= 6; ++k) v[k - 1] = S.disp(k);
    value_line(3, 13, 4, v, 6);
    if (local) {
        WRITE_LAYOUT(u, "(/,5X,'  AXIAL,',A3,3X,'LAT. y,',A3,3X,'LAT. z,',A3,2X,'MOM x,',A3,A1,A2,1X,'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2)",
                     L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2,
                     L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
    } else {
        WRITE_LAYOUT(u, "(/,5X,' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,2X,'MOM X,',A3,A1,A2,1X,'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2)",
                     L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2,
                     L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
    }
    for (int k = 1; k <= 6; ++k) v[k - 1] = S.react(k);
    value_line(3, 13, 4, v, 6);
    WRITE_LAYOUT(u, "(/,5X,'STR,',A3,A1,A2,A2,A1)", L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2, L.UL_POW, L.UL_TWO);
    // The stress has a heading of its own, so only the first element is filled and printed.
    v[0] = S.stress();
    value_line(3, 13, 4, v, 1);
}

// The heading and value line of one axis set, two dimensions.
void top_line_2d(const TopSet& S, bool local) {
    const UnitLabels& L = UNIT_LABELS;
    const int u = RESULTS_FILE;
    if (local) {
        WRITE_LAYOUT(u, "(8X,'DISP.x,',A2,3X,'DISP.y,',A2,5X,'SLOPE',5X,'AXIAL,',A3,4X,'LAT,',A3,4X,'BM,',A3,A1,A2,3X,'STRESS,',A3,A1,A2,A2,A1,/)",
                     L.UL_LEN2, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2,
                     L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2, L.UL_POW, L.UL_TWO);
    } else {
        WRITE_LAYOUT(u, "(8X,'DISP.X,',A2,3X,'DISP.Y,',A2,5X,'SLOPE',5X,'FOR.X,',A3,3X,'FOR.Y,',A3,3X,'BM,',A3,A1,A2,3X,'STRESS,',A3,A1,A2,A2,A1,/)",
                     L.UL_LEN2, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2,
                     L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2, L.UL_POW, L.UL_TWO);
    }
    // Unlike in three dimensions, all seven values share one line: 6 + 3 x 12 + 3 x 12 + 4 + 12 =
    // 94 characters.
    WRITE_BLANKS(u, 6);
    for (int k = 1; k <= 3; ++k) WRITE_REAL_FIELD(u, 12, 4, S.disp(k));
    for (int k = 1; k <= 3; ++k) WRITE_REAL_FIELD(u, 12, 4, S.react(k));
    WRITE_BLANKS(u, 4);
    WRITE_REAL_FIELD(u, 12, 4, S.stress());
    END_OUTPUT_LINE(u);
}

// The same layouts serve both axis sets; the flag passed with each set picks the headings and must
// match it.
void pile_top_tables(int DIM, const PileOutputCopy& C) {
    const int u = RESULTS_FILE;
    WRITE_LAYOUT(u, "(/,/,7X,'* PILE GROUP *',I6)", C.P);
    WRITE_LAYOUT(u, "(/,/,8X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)");
    WRITE_LAYOUT(u, "(/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)");
    if (DIM == 2) {
        top_line_2d(global_set(C, DIM), false);
    } else {
        top_pairs_3d(global_set(C, DIM), false);
    }
    WRITE_LAYOUT(u, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)");
    if (DIM == 2) {
        top_line_2d(local_set(C, DIM), true);
    } else {
        top_pairs_3d(local_set(C, DIM), true);
    }
}

}  // namespace

// Runs for several piles at once in the results writers, so the loading controls and indexes it
// reads must not change during that loop. The block is written whatever the print options say.
void WRITE_PILE_PLOT_BLOCK(const int& DIM, const PileOutputCopy& C, const int& ALLUSER) {
    const int u = PLOT_DATA_FILE;
    WRITE_LAYOUT(u, "('* PILE GROUP *',I6)", C.P);
    WRITE_LAYOUT(u, "(7X,'* PILE TOP DISP. AND REACT. GLOBAL')");
    plot_top_line(global_set(C, DIM));
    WRITE_LAYOUT(u, "(7X,'* PILE TOP DISP. AND REACT. LOCAL')");
    plot_top_line(local_set(C, DIM));
    WRITE_LAYOUT(u, "(8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')");
    // C.R was limited to PROFILE_ROWS when the copy was filled, so the profile is not read past
    // its rows.
    WRITE_PILE_PROFILE_DATA(C.R, ALLUSER, CURRENT_LOADING_CONTROL.AXIAL_VARIATION_FLAG,
                            CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX, DIM, C.H, C.PROFILE);
}

void WRITE_PILE_REPORT_BLOCK(const int& DIM, const int& KIND, const PileOutputCopy& C, const int& ALLUSER) {
    // Written before any print option is looked at, so a pile has its scratch records even when
    // its tables are left out. The global pair must come first, as records 1 and 2.
    scratch_top_records(C.P, global_set(C, DIM));
    scratch_top_records(C.P, local_set(C, DIM));

    const EnvelopeOptions& E = ENVELOPE_OPTIONS;
    // KIND 0 is a loading, 1 an envelope of cases, and any other value takes the options of the
    // combination envelope.
    const int option = KIND == 0 ? PRINT_EVERY_COPY.PRINT_OPTION : KIND == 1 ? E.CASE_ENV_PRINT : E.COMB_ENV_PRINT;
    // A combination envelope printed with option 1 shows the pile tops only.
    const bool tops = option >= PRINT_PILE_TOPS;
    // For a loading or a case envelope this is the same test as for the tops, so both parts print
    // or neither does.
    const bool profile = KIND == 2 ? option >= PRINT_ALONG_PILES : option >= PRINT_PILE_TOPS;
    if (tops) pile_top_tables(DIM, C);
    if (profile) {
        WRITE_LAYOUT(RESULTS_FILE, "(/,/,8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)");
        FArray<int, 25> cols;
        // Both kinds of envelope use source 1. The pile-top summary picks its columns by the same
        // rule, so the two choices must change together.
        const int source = KIND == 0 ? 0 : 1;
        SELECT_PROFILE_COLUMNS(source, ALLUSER, CURRENT_LOADING_CONTROL.AXIAL_VARIATION_FLAG, DIM, cols);
        WRITE_PROFILE_HEADINGS(0, cols);
        const int step = KIND == 0 ? PRINT_EVERY_COPY.PRINT_EVERY : KIND == 1 ? E.CASE_ENV_STEP : E.COMB_ENV_STEP;
        // Profile rows start at 4 and R is the increments plus 4: 100 increments give rows 4 to
        // 104, or 101 stations, if PROFILE_ROWS allows.
        WRITE_PILE_PROFILE_REPORT(cols, C.R, step, C.H, C.PROFILE);
    }
    // Outside both tests, so it is called for a pile even when no table is printed.
    WRITE_PILE_MINMAX(C.P, C.R, C.H, C.PROFILE);
}
