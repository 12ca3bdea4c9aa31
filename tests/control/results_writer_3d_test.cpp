// The three-dimensional results writer on two piles of two increments
// (24 in), English units: the pile-top tables in global and pile axes, the
// scratch records, the pile-top summary with the stress table that stays on
// the summary file, and TABLE L of the minimum envelope of the load cases,
// each line built here descriptor by descriptor from the layouts.
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "control/result_tables.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/pile_geom.h"
#include "model/pile_results.h"
#include "model/pile_sections.h"
#include "model/print_every_copy.h"
#include "model/run_file_names.h"
#include "model/station_arrays.h"
#include "pile/store_cap_envelope.h"
#include "pile/store_pile_results.h"
#include "report/unit_labels.h"
#include "results_test_support.h"
#include "support/run_folder.h"

namespace {

// Both piles use this increment length. Two increments of 24 in give three stations, which is why
// store3 fills three rows of the profile block.
constexpr double H = 24.0;

// Pile-top values of pile p: global displacements, forces, then the same in
// pile axes, and the stress.
struct Top3 {
    double gd[6], gf[6], ld[6], lf[6], stress;
};
Top3 top3_of(int p) {
    Top3 t;
    for (int k = 0; k < 6; ++k) {
        t.gd[k] = (k < 3 ? 0.125 : 0.00025) * (k + 1) * (p == 2 && k == 1 ? -1 : 1) * p;
        t.gf[k] = (k < 3 ? 125.0 : 12500.0) * (k + 1) * (k % 2 ? -1 : 1) * p;
        t.ld[k] = t.gd[k] * 0.5;
        t.lf[k] = t.gf[k] * 0.5;
    }
    t.stress = 2.5 * p;
    return t;
}

// Stores one pile's results as an analysis would leave them: first the pile-top values, then the
// profile along the pile.
void store3(int p) {
    const Top3 t = top3_of(p);
    FArray<double, 6> gd, ld, gf, lf;
    // The arrays of Top3 count from 0 and the FArray ones from 1, hence the shift by one.
    for (int k = 1; k <= 6; ++k) {
        gd(k) = t.gd[k - 1];
        ld(k) = t.ld[k - 1];
        gf(k) = t.gf[k - 1];
        lf(k) = t.lf[k - 1];
    }
    // The call takes both displacement sets before both force sets, while Top3 holds displacement
    // and force together for each axis system. All four arguments have the same type, so a swapped
    // pair would still compile.
    STORE_PILE_TOP_3D(p, t.stress, gd, ld, gf, lf);
    // The block is static and keeps its contents from one call to the next, so the loop below
    // writes zero to the 107 rows of each of the 25 quantities before setting the stations.
    static PileProfileBlock block;
    for (int q = 1; q <= 25; ++q) {
        for (int j = 1; j <= 107; ++j) block(j, q) = 0.0;
        // The stations lie in rows 4 to 6 of the block. The value depends on quantity, station and
        // pile together: quantity 9 at the second station (row 5) of pile 2 is 4.5 + 4 = 8.5,
        // which the last test looks for.
        for (int s = 1; s <= 3; ++s) block(s + 3, q) = q * 0.5 + s * p;
    }
    // Last row of the block that holds a station: the third station plus the offset of 3.
    const int last = 6;
    STORE_PILE_PROFILE(p, last, block);
}

// The engine keeps its data in global storage, so each test starts from a full reset and the same
// two stored piles. A test may then add to the envelopes, calls run to write the files, and
// compares the lines read back.
class ResultsWriter3D : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        SET_UNIT_LABELS(1, 0);
        SET_RESULT_LABELS(3);
        PILE_GEOM.NPILE = 2;
        // Both piles refer to property 1, so the increment count set once below serves both.
        for (int p = 1; p <= 2; ++p) PILE_GEOM.PILE_PROPERTY(p) = 1;
        PILE_SECTIONS.SECT_TYPE_INCREMENTS(1) = 2;
        INCREMENT_LENGTH(1) = H;
        CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX = 1;
        CURRENT_LOADING_CONTROL.REQUESTED_THREADS = 1;
        PRINT_EVERY_COPY.PRINT_OPTION = 1;
        PRINT_EVERY_COPY.PRINT_EVERY = 1;
        CASE_COUNT_DONE = 1;
        // Must follow the reset, which would wipe the results. Storing fills the envelopes as well
        // as the results of the loading; the clearing tests rely on this, as they store no piles
        // themselves.
        for (int p = 1; p <= 2; ++p) store3(p);
    }
    // A failed ASSERT leaves run before its own closing call, so open units are closed here too
    // and do not reach the next test.
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // Runs the writer once on fresh files: (0, 0) prints the load case, (1, 1) the minimum
    // envelope. Each unit's file is named "u" and its number, which is how the files are found
    // again below.
    void run(int kind, int env) {
        RunFolder folder;
        // The scratch file is only given its path here; it is not among the units opened below.
        RUN_FILE_NAMES.PATH(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)) = folder.path("scratch");
        for (int unit : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, LOADING_STATUS_FILE, SUMMARY_TABLES_FILE}) {
            ASSERT_EQ(UNIT_OPEN(unit, folder.path("u" + std::to_string(unit)), UnitMode::WRITE_NEW), 0);
        }
        ENVEWR(kind, env);
        // The units are closed before reading, so that everything written is in the files.
        UNIT_CLOSE_ALL();
        results = lines_of(folder.read_file("u16"));
        summary = lines_of(folder.read_file("u18"));
        tables = lines_of(folder.read_file("u30"));
        scratch = lines_of(folder.read_file("scratch"));
    }

    // Filled by run, and still empty if run stopped early.
    Lines results, summary, tables, scratch;
};

// Compares a stretch of lines starting at index from; lines beyond it are ignored. The size check
// comes first so that a short file fails with a message instead of being indexed past its end.
void expect_block(const Lines& got, std::size_t from, const Lines& want, const char* what) {
    ASSERT_GE(got.size(), from + want.size()) << what;
    for (std::size_t j = 0; j < want.size(); ++j) EXPECT_EQ(got[from + j], want[j]) << what << " line " << j;
}

// One row of a pile-top table in the results file; n is 6 for displacements or forces and 1 for
// the stress.
std::string r13(const double* v, int n) {
    std::string s = blanks(3);
    for (int k = 0; k < n; ++k) s += rf(13, 4, v[k]);
    return s + " ";
}

TEST_F(ResultsWriter3D, PileTopTablesAndScratchRecordsOfALoadCase) {
    run(0, 0);
    const Top3 t = top3_of(1);
    const Lines want = {
        "", "", "       * PILE GROUP *     1", "", "", "        * PILE TOP DISPLACEMENTS AND REACTIONS *", "", "",
        "       THE GLOBAL STRUCTURAL COORDINATE SYSTEM", "       ---------------------------------------", "", "",
        "      DISP. X,IN   DISP. Y,IN   DISP. Z,IN   ROT. X,RAD   ROT. Y,RAD   ROT. Z,RAD", r13(t.gd, 6), "",
        "      FOR. X,LBS   FOR. Y,LBS   FOR. Z,LBS  MOM X,LBS-IN MOM Y,LBS-IN MOM Z,LBS-IN", r13(t.gf, 6), "",
        "     STR,LBS/IN**2", r13(&t.stress, 1), "", "", "       THE PILE COORDINATE SYSTEM (LOCAL AXES)",
        "       ---------------------------------------", "", "",
        "      DISP. x,IN   DISP. y,IN   DISP. z,IN   ROT. x,RAD   ROT. y,RAD   ROT. z,RAD", r13(t.ld, 6), "",
        "       AXIAL,LBS   LAT. y,LBS   LAT. z,LBS  MOM x,LBS-IN MOM y,LBS-IN MOM z,LBS-IN", r13(t.lf, 6), "",
        "     STR,LBS/IN**2", r13(&t.stress, 1), "", "", "        * EFFECTS FOR LATERALLY LOADED PILE *   ", "", " "};
    expect_block(results, 0, want, "results");

    // Two blanks separate the six values but none follow the last, so that rec2 can add its own
    // separator and the stress as a seventh value.
    auto rec1 = [](int p, const double* v) {
        std::string s = blanks(5) + iw(6, p) + blanks(6);
        for (int k = 0; k < 6; ++k) s += g1p(12, 5, v[k]) + (k < 5 ? blanks(2) : "");
        return s;
    };
    auto rec2 = [&](int p, const double* v, double stress) { return rec1(p, v) + blanks(2) + g1p(12, 5, stress); };
    for (int p = 1; p <= 2; ++p) {
        const Top3 u = top3_of(p);
        // Each pile takes eight records, so pile 2 starts at index 8. The first four are compared;
        // the stress goes with the two force records, not with the displacements.
        expect_block(scratch, 8 * (p - 1),
                     {rec1(p, u.gd), rec2(p, u.gf, u.stress), rec1(p, u.ld), rec2(p, u.lf, u.stress)}, "scratch");
    }
}

// The summary: the displacement table in global axes, and the stress table
// of the pile axes on the summary file only.
TEST_F(ResultsWriter3D, PileTopSummaryWithTheStressTable) {
    run(0, 0);
    Lines want = {"", "", "       THE GLOBAL STRUCTURAL COORDINATE SYSTEM", "       ---------------------------------------",
                  "", "       * PILE TOP DISPLACEMENTS *", "",
                  "      PILE GROUP   DISP. X,IN   DISP. Y,IN   DISP. Z,IN   ROT. X,RAD   ROT. Y,RAD   ROT. Z,RAD",
                  "      **********  ***********  ***********  ***********  ***********  ***********  ***********"};
    double lo[6], hi[6];
    for (int p = 1; p <= 2; ++p) {
        const Top3 u = top3_of(p);
        std::string row = blanks(5) + iw(6, p) + blanks(5);
        for (int k = 0; k < 6; ++k) {
            row += rf(13, 4, u.gd[k]);
            // Pile 1 sets both extremes, so lo and hi need no starting value. For displacement Y,
            // 0.25 and then -0.5 give a minimum of -0.5 and leave the maximum at 0.25.
            if (p == 1 || u.gd[k] < lo[k]) lo[k] = u.gd[k];
            if (p == 1 || u.gd[k] > hi[k]) hi[k] = u.gd[k];
        }
        want.push_back(row + " ");
    }
    want.push_back("");
    std::string mn = blanks(5) + "  MINIMUM  ", mx = blanks(5) + "  MAXIMUM  ";
    for (int k = 0; k < 6; ++k) mn += rf(13, 4, lo[k]), mx += rf(13, 4, hi[k]);
    // Pile 2's displacement Y is negative: its minimum is at pile 2.
    const std::string min_piles = blanks(5) + "  Pile N. " + blanks(4) + "     1" + blanks(7) + "     2" + blanks(7) +
                                  "     1" + blanks(7) + "     1" + blanks(7) + "     1" + blanks(7) + "     1";
    // The reverse of the minimum line: pile 2 has the larger values except in Y, where pile 1's
    // 0.25 exceeds -0.5.
    const std::string max_piles = blanks(5) + "  Pile N. " + blanks(4) + "     2" + blanks(7) + "     1" + blanks(7) +
                                  "     2" + blanks(7) + "     2" + blanks(7) + "     2" + blanks(7) + "     2";
    for (const std::string& l : {mn + " ", min_piles, mx + " ", max_piles}) want.push_back(l);
    expect_block(summary, 0, want, "summary displacements");

    // The stress table of the pile axes.
    std::size_t at = 0;
    while (at < summary.size() && summary[at].find("STRESS,LBS/IN**2") == std::string::npos) ++at;
    // The table is found by its heading, not at a fixed index. Without the heading the search ends
    // at the size of the summary, and the test stops here.
    ASSERT_LT(at, summary.size());
    const Lines stress = {"      PILE GROUP   STRESS,LBS/IN**2", "      **********  ****************",
                          blanks(5) + iw(6, 1) + blanks(5) + rf(13, 4, 2.5) + " ",
                          blanks(5) + iw(6, 2) + blanks(5) + rf(13, 4, 5.0) + " ", "",
                          blanks(5) + "  MINIMUM  " + rf(13, 4, 2.5) + " ", blanks(5) + "  Pile N. " + blanks(4) + "     1",
                          blanks(5) + "  MAXIMUM  " + rf(13, 4, 5.0) + " ", blanks(5) + "  Pile N. " + blanks(4) + "     2"};
    expect_block(summary, at, stress, "stress table");
    for (const std::string& l : tables) EXPECT_EQ(l.find("STRESS"), std::string::npos) << l;
    // The summary-tables file: five pile-top tables of four extreme lines,
    // the headings without the pile rows.
    int minimum_lines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of lines with the minimum label.
    for (const std::string& l : tables) minimum_lines += l.find("  MINIMUM  ") != std::string::npos;
    EXPECT_EQ(minimum_lines, 4);
    expect_block(tables, 0,
                 {"", "       * PILE TOP DISPLACEMENTS, GLOBAL *", "",
                  "                   DISP. X,IN   DISP. Y,IN   DISP. Z,IN   ROT. X,RAD   ROT. Y,RAD   ROT. Z,RAD",
                  "                  ***********  ***********  ***********  ***********  ***********  ***********",
                  mn + " ", min_piles, mx + " ", max_piles},
                 "summary tables");
}

// TABLE L of the minimum envelope of the load cases: the results file with
// B(8) and R(18,5), the summary with B(5) and R(19,4); the clearing of the
// three-dimensional envelopes empties every row of the piles.
TEST_F(ResultsWriter3D, EnvelopeCapTableAndClearing) {
    FArray<double, 6> load, u;
    for (int k = 1; k <= 6; ++k) load(k) = 1000.0 * k, u(k) = 0.001 * k;
    UPDATE_CAP_ENVELOPE(load, u);
    // The second update counts as a further load case. Only load 3 changes, so its minimum falls
    // to -500 while its maximum stays at 3000; the other entries are equal in both envelopes.
    CASE_COUNT_DONE = 2;
    load(3) = -500.0;
    UPDATE_CAP_ENVELOPE(load, u);
    EXPECT_EQ(RESULT_ENVELOPE_MIN.CAP_ENVELOPE(3), -500.0);
    EXPECT_EQ(RESULT_ENVELOPE_MAX.CAP_ENVELOPE(3), 3000.0);
    run(1, 1);
    // Both files carry the same text; only the leading blanks and the number format differ, so
    // these are the parameters.
    auto table = [](int lead, int w, int d) {
        auto three = [&](double a, double b, double c) {
            return blanks(lead) + rf(w, d, a) + rf(w, d, b) + rf(w, d, c) + " ";
        };
        return Lines{"", "", "", "     * TABLE L *   COMPUTATION ON PILE CAP", "", "",
                     "     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *", "", "",
                     "           VERT. LOAD, LBS    HOR. LOAD Y, LBS   HOR. LOAD Z, LBS", three(1000.0, 2000.0, -500.0), "",
                     "          MOMENT X ,LBS-IN    MOMENT Y,LBS-IN    MOMENT Z,LBS-IN", three(4000.0, 5000.0, 6000.0), "", "",
                     "     * DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *", "", "",
                     "            VERTICAL ,IN      HORIZONTAL Y,IN     HORIZONTAL Z,IN", three(0.001, 0.002, 0.003), "",
                     "          ANGLE ROT. X,RAD    ANGLE ROT. Y,RAD    ANGLE ROT. Z,RAD", three(0.004, 0.005, 0.006)};
    };
    // Index 5 skips the five header lines, which are compared below for the results file.
    expect_block(results, 5, table(8, 18, 5), "results");
    expect_block(summary, 5, table(5, 19, 4), "summary");
    expect_block(results, 0, {"", "", "", "     LOAD CASE ENV : 1", "     CASE NAME     : MINIMUM ENVELOPE"}, "header");

    // Clearing comes after run, since the writer prints from these envelopes.
    CLEAR_ENVELOPES_3D();
    for (const ResultEnvelope* e : {&RESULT_ENVELOPE_MIN, &RESULT_ENVELOPE_MAX}) {
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(e->CAP_ENVELOPE(k), 0.0);
        for (int p = 1; p <= 2; ++p) {
            // ASSERT stops at the first row left over, rather than reporting thousands of them one
            // by one.
            for (int r = 0; r <= PILE_RESULT_LAST_ROW; ++r) ASSERT_EQ(e->PILES(p, r), 0.0) << p << " " << r;
        }
    }
    // The results of the loading stay.
    EXPECT_EQ(PILE_RESULTS(1, 12), 2.5);
}

// The two-dimensional clearing: cap entries 1 to 4 of each half, the
// fourteen pile-top rows and quantities 1 to 8 along the piles; nothing else.
TEST_F(ResultsWriter3D, TwoDimensionalClearingLeavesTheOtherRows) {
    // The fill is nonzero so that an entry left alone can be told from a cleared one.
    for (int k = 1; k <= 12; ++k) RESULT_ENVELOPE_MAX.CAP_ENVELOPE(k) = 7.0;
    RESET_ENVELOPES();
    const ResultEnvelope& e = RESULT_ENVELOPE_MAX;
    // The halves are entries 1 to 6 and 7 to 12: 4 and 10 are the last ones cleared, 5 and 11 the
    // first ones kept.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(e.CAP_ENVELOPE(k), (k <= 4 || (k >= 7 && k <= 10)) ? 0.0 : 7.0) << k;
    // Samples at the ends of the cleared rows, 0 to 6 and 13 to 19, seven in each group; the next
    // line samples the rows between and after them.
    for (int r : {0, 6, 13, 19}) EXPECT_EQ(e.PILES(1, r), 0.0) << r;
    for (int r : {7, 12, 20, 25}) EXPECT_NE(e.PILES(1, r), 0.0) << r;
    // Quantity 8 is the last one cleared and 9 the first one kept, still with the 8.5 that store3
    // gave it.
    EXPECT_EQ(e.PILES(2, PROFILE_ROW(8, 5)), 0.0);
    EXPECT_EQ(e.PILES(2, PROFILE_ROW(9, 5)), 9 * 0.5 + 2 * 2);
}

}  // namespace
