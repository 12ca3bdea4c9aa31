// The two-dimensional results writer on a model of two piles of two
// increments (24 in, stations at 0, 2 and 4 ft), English units: every line of
// the results, plot-data, scratch, summary and summary-tables files of a
// load combination, compared with lines built here descriptor by descriptor
// from the layouts with the test's own formatters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_results.h"
#include "model/pile_sections.h"
#include "model/print_every_copy.h"
#include "model/result_labels.h"
#include "model/run_file_names.h"
#include "model/station_arrays.h"
#include "pile/store_cap_envelope.h"
#include "pile/store_pile_results.h"
#include "report/unit_labels.h"
#include "results_test_support.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"

namespace {

constexpr double H = 24.0;

// Pile-top values of pile p (global rows 0..6, local rows 13..19).
struct Top {
    double gx, gy, rot, fx, fy, m, stress, ax, lat, q, v;
};
Top top_of(int p) {
    return Top{0.0125 * p, 0.5 + p, -0.00125 * p, 1000.0 * p + 250.0, -12.5 * p, 20000.0 * p, 312.5 * p,
               0.015 * p, 0.25 + p, 1200.0 * p, -10.5 * p};
}
// Along-pile quantity q of pile p at station s (1..3); 0 for the quantities
// a two-dimensional model lacks.
double profile_of(int p, int q, int s) {
    static const int lacking[] = {3, 4, 7, 8, 10, 11, 13, 14, 16, 17, 21, 23};
    for (int k : lacking) {
        if (k == q) return 0.0;
    }
    const double v = q + 0.25 * s * p;
    return (q + s) % 2 == 0 ? v : -v;
}

void store_loading(int p) {
    const Top t = top_of(p);
    STORE_PILE_TOP_RESULTS(p, t.gx, t.gy, t.rot, t.ax, t.lat, t.rot, t.fx, t.fy, t.m, t.q, t.v, t.m, t.stress);
    static PileProfileBlock block;
    for (int q = 1; q <= 25; ++q) {
        for (int j = 1; j <= 107; ++j) block(j, q) = 0.0;
        for (int s = 1; s <= 3; ++s) block(s + 3, q) = profile_of(p, q, s);
    }
    const int last = 6;
    STORE_PILE_PROFILE(p, last, block);
}

class ResultsWriter2D : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        SET_UNIT_LABELS(1, 0);
        SET_RESULT_LABELS(2);
        PILE_GEOM.NPILE = 2;
        for (int p = 1; p <= 2; ++p) PILE_GEOM.PILE_PROPERTY(p) = 1;
        PILE_SECTIONS.SECT_TYPE_INCREMENTS(1) = 2;
        INCREMENT_LENGTH(1) = H;
        CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX = 1;
        CURRENT_LOADING_CONTROL.AXIAL_VARIATION_FLAG = 1;
        CURRENT_LOADING_CONTROL.REQUESTED_THREADS = 1;
        CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX = 1;
        for (int q = 1; q <= 25; ++q) LOAD_COMBINATION_TABLE.COMB_COLUMNS(1, q) = 1;
        PRINT_EVERY_COPY.PRINT_OPTION = 2;
        PRINT_EVERY_COPY.PRINT_EVERY = 1;
        CASE_COUNT_DONE = 1;
        for (int p = 1; p <= 2; ++p) store_loading(p);
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // Runs the writer with the run files open in a fresh folder.
    void run(int kind, int env) {
        RunFolder folder;
        RUN_FILE_NAMES.PATH(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)) = folder.path("scratch");
        for (int unit : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, LOADING_STATUS_FILE, SUMMARY_TABLES_FILE}) {
            ASSERT_EQ(UNIT_OPEN(unit, folder.path("u" + std::to_string(unit)), UnitMode::WRITE_NEW), 0);
        }
        ENVEWR2D(kind, env);
        UNIT_CLOSE_ALL();
        results = lines_of(folder.read_file("u16"));
        summary = lines_of(folder.read_file("u18"));
        plot = lines_of(folder.read_file("u14"));
        status = lines_of(folder.read_file("u19"));
        tables = lines_of(folder.read_file("u30"));
        scratch = lines_of(folder.read_file("scratch"));
    }

    Lines results, summary, plot, status, tables, scratch;
};

// The columns a 2D combination with axial variation prints.
const int COLUMNS[] = {1, 2, 5, 6, 9, 12, 15, 18, 19, 20, 22, 24, 25};

void expect_lines(const Lines& got, const Lines& want, const char* what) {
    for (std::size_t j = 0; j < want.size() && j < got.size(); ++j) EXPECT_EQ(got[j], want[j]) << what << " line " << j;
    EXPECT_EQ(got.size(), want.size()) << what;
}

Lines profile_headings(int lead, bool pile_column) {
    const ResultLabels& L = RESULT_LABELS;
    Lines out = {" "};
    for (int line = 1; line <= 4; ++line) {
        std::string s = blanks(lead);
        if (pile_column) {
            s += " " + std::string(L.PILE_COL_HEAD(line).view()) + " ";
        } else {
            s += " " + std::string(L.DEPTH_COL_HEAD(line).view()) + " ";
        }
        for (int q : COLUMNS) {
            const FText<10>& t = line == 1 ? L.RESULT_HEAD1(q) : line == 2 ? L.RESULT_HEAD2(q) : line == 3 ? L.RESULT_UNITS(q) : FText<10>("**********");
            s += " " + std::string(t.view()) + " ";
        }
        out.push_back(s + " ");
    }
    return out;
}

TEST_F(ResultsWriter2D, LoadingOfACombinationLineByLine) {
    run(0, 0);

    // Results file: per pile the pile-top tables and the along-pile table.
    Lines want;
    for (int p = 1; p <= 2; ++p) {
        const Top t = top_of(p);
        for (const std::string& s :
             {std::string(""), std::string(""), "       * PILE GROUP *" + iw(6, p), std::string(""), std::string(""),
              std::string("        * PILE TOP DISPLACEMENTS AND REACTIONS *"), std::string(""), std::string(""),
              std::string("       THE GLOBAL STRUCTURAL COORDINATE SYSTEM"),
              std::string("       ---------------------------------------"), std::string("")})
            want.push_back(s);
        want.push_back("        DISP.X,IN   DISP.Y,IN     SLOPE     FOR.X,LBS   FOR.Y,LBS   BM,LBS-IN   STRESS,LBS/IN**2");
        want.push_back("");
        want.push_back(blanks(6) + rf(12, 4, t.gx) + rf(12, 4, t.gy) + rf(12, 4, t.rot) + rf(12, 4, t.fx) +
                       rf(12, 4, t.fy) + rf(12, 4, t.m) + blanks(4) + rf(12, 4, t.stress) + " ");
        for (const char* s : {"", "", "       THE PILE COORDINATE SYSTEM (LOCAL AXES)",
                              "       ---------------------------------------", ""})
            want.push_back(s);
        want.push_back("        DISP.x,IN   DISP.y,IN     SLOPE     AXIAL,LBS    LAT,LBS    BM,LBS-IN   STRESS,LBS/IN**2");
        want.push_back("");
        want.push_back(blanks(6) + rf(12, 4, t.ax) + rf(12, 4, t.lat) + rf(12, 4, t.rot) + rf(12, 4, t.q) +
                       rf(12, 4, t.v) + rf(12, 4, t.m) + blanks(4) + rf(12, 4, t.stress) + " ");
        for (const char* s : {"", "", "        * EFFECTS FOR LATERALLY LOADED PILE *   ", ""}) want.push_back(s);
        for (const std::string& s : profile_headings(2, false)) want.push_back(s);
        for (int s = 1; s <= 3; ++s) {
            std::string row = " " + rf(12, 4, (s - 1) * H / 12.0, 3);
            for (int q : COLUMNS) row += rf(12, 4, profile_of(p, q, s), 3);
            want.push_back(row);
        }
    }
    expect_lines(results, want, "results");

    // Plot-data file.
    want = {"* TABLE M *   COMPUTATION ON INDIVIDUAL PILE"};
    for (int p = 1; p <= 2; ++p) {
        const Top t = top_of(p);
        want.push_back("* PILE GROUP *" + iw(6, p));
        want.push_back("       * PILE TOP DISP. AND REACT. GLOBAL");
        std::string g = blanks(5);
        for (double v : {t.gx, t.gy, t.rot}) g += rf(15, 8, v) + blanks(2);
        g += blanks(5);
        for (double v : {t.fx, t.fy, t.m}) g += rf(15, 8, v) + blanks(2);
        want.push_back(g + rf(15, 8, t.stress) + " ");
        want.push_back("       * PILE TOP DISP. AND REACT. LOCAL");
        std::string l = blanks(5);
        for (double v : {t.ax, t.lat, t.rot}) l += rf(15, 8, v) + blanks(2);
        l += blanks(5);
        for (double v : {t.q, t.v, t.m}) l += rf(15, 8, v) + blanks(2);
        want.push_back(l + rf(15, 8, t.stress) + " ");
        want.push_back("        * EFFECTS FOR LATERALLY LOADED PILE *   ");
        std::string flags = iw(10, 25);
        for (int q = 1; q <= 25; ++q) {
            bool on = false;
            for (int c : COLUMNS) on = on || c == q;
            flags += iw(5, on ? 1 : 0);
        }
        want.push_back(flags);
        for (int s = 1; s <= 3; ++s) {
            std::string row = blanks(6) + g1p(16, 8, (s - 1) * H);
            for (int q : COLUMNS) row += g1p(16, 8, profile_of(p, q, s));
            want.push_back(row);
        }
    }
    expect_lines(plot, want, "plot");

    // Scratch records: eight per pile.
    want.clear();
    for (int p = 1; p <= 2; ++p) {
        const Top t = top_of(p);
        auto rec13 = [&](double a, double b, double c) {
            return blanks(5) + iw(6, p) + blanks(6) + g1p(12, 5, a) + blanks(2) + g1p(12, 5, b) + blanks(2) + g1p(12, 5, c);
        };
        auto rec24 = [&](double a, double b, double c, double d) {
            return rec13(a, b, c) + blanks(2) + g1p(12, 5, d);
        };
        want.push_back(rec13(t.gx, t.gy, t.rot));
        want.push_back(rec24(t.fx, t.fy, t.m, t.stress));
        want.push_back(rec13(t.ax, t.lat, t.rot));
        want.push_back(rec24(t.q, t.v, t.m, t.stress));
        for (int which = 0; which <= 1; ++which) {
            std::string values = " " + iw(8, p) + blanks(2);
            std::string depths = blanks(5) + "x(FT)" + blanks(1);
            for (int q = 1; q <= 25; ++q) {
                double best = profile_of(p, q, 1);
                int at = 1;
                for (int s = 2; s <= 3; ++s) {
                    const double v = profile_of(p, q, s);
                    if (which == 0 ? v < best : v > best) {
                        best = v;
                        at = s;
                    }
                }
                values += blanks(2) + ew(12, 5, best);
                depths += blanks(3) + cfmt("%11.4f", (at - 1) * H / 12.0);
            }
            want.push_back(values);
            want.push_back(depths);
        }
    }
    expect_lines(scratch, want, "scratch");
}

// The summary tables of the same loading: the pile-top rows read back from
// the scratch records (values of at most five significant digits, so the
// records carry them exactly), the extremes with their piles, and the
// summary-tables file with the headings and extremes alone.
TEST_F(ResultsWriter2D, SummaryTablesOfALoading) {
    run(0, 0);
    Lines s_want = {"", "", "       THE GLOBAL STRUCTURAL COORDINATE SYSTEM", "       ---------------------------------------", ""};
    Lines t_want;
    auto top_table = [&](const std::string& title_s, const std::string& title_t, const std::string& heading,
                         const std::string& stars_rest, int n, auto values_of) {
        if (!title_s.empty() && title_s[0] == '\n') {
            s_want.push_back("");
            s_want.push_back(title_s.substr(1));
        } else {
            s_want.push_back(title_s);
        }
        t_want.push_back("");
        t_want.push_back(title_t);
        s_want.push_back("");
        s_want.push_back(blanks(6) + " PILE GROUP " + heading);
        s_want.push_back(blanks(7) + "**********" + stars_rest);
        t_want.push_back("");
        t_want.push_back(blanks(6) + blanks(12) + heading);
        t_want.push_back(blanks(7) + blanks(10) + stars_rest);
        double lo[4], hi[4];
        int lop[4], hip[4];
        for (int p = 1; p <= 2; ++p) {
            const std::vector<double> v = values_of(top_of(p));
            std::string row = blanks(7) + iw(6, p) + blanks(6);
            for (int k = 0; k < n; ++k) {
                row += rf(11, 4, v[k]) + blanks(2);
                if (p == 1 || v[k] < lo[k]) lo[k] = v[k], lop[k] = p;
                if (p == 1 || v[k] > hi[k]) hi[k] = v[k], hip[k] = p;
            }
            s_want.push_back(row + " ");
        }
        s_want.push_back("");
        for (int which = 0; which <= 1; ++which) {
            std::string a = blanks(7) + (which == 0 ? "  MINIMUM " : "  MAXIMUM ") + blanks(2);
            std::string b = blanks(7) + "  Pile G. " + blanks(2);
            for (int k = 0; k < n; ++k) {
                a += rf(11, 4, which == 0 ? lo[k] : hi[k]) + blanks(2);
                b += iw(6, which == 0 ? lop[k] : hip[k]) + (k + 1 < n ? blanks(7) : "");
            }
            for (Lines* f : {&s_want, &t_want}) {
                f->push_back(a + " ");
                f->push_back(b);
            }
        }
    };
    const std::string stars3 = "  ***********  ***********  ***********";
    const std::string stars4 = "  ***********  ***********  ************  ****************";
    top_table("       * PILE TOP DISPLACEMENTS *", "       * PILE TOP DISPLACEMENTS, GLOBAL *",
              " DISP. X,IN   DISP. Y,IN   ROT. Z,RAD", stars3, 3,
              [](const Top& t) { return std::vector<double>{t.gx, t.gy, t.rot}; });
    top_table("\n       * PILE TOP REACTIONS *", "       * PILE TOP REACTIONS, GLOBAL *",
              " FOR. X,LBS   FOR. Y,LBS   MOM Z,LBS-IN  STRESS,LBS/IN**2", stars4, 4,
              [](const Top& t) { return std::vector<double>{t.fx, t.fy, t.m, t.stress}; });
    for (const char* l : {"", "", "       THE PILE COORDINATE SYSTEM (LOCAL AXES)", "       ---------------------------------------", ""})
        s_want.push_back(l);
    top_table("       * PILE TOP DISPLACEMENTS *", "       * PILE TOP DISPLACEMENTS, LOCAL *",
              " DISP. x,IN   DISP. y,IN   ROT. z,RAD", stars3, 3,
              [](const Top& t) { return std::vector<double>{t.ax, t.lat, t.rot}; });
    top_table("\n       * PILE TOP REACTIONS *", "       * PILE TOP REACTIONS, LOCAL *",
              "  AXIAL,LBS   LAT. y,LBS   MOM z,LBS-IN  STRESS,LBS/IN**2", stars4, 4,
              [](const Top& t) { return std::vector<double>{t.q, t.v, t.m, t.stress}; });
    for (Lines* f : {&s_want, &t_want}) {
        f->push_back("");
        f->push_back("       * EFFECTS FOR LATERALLY LOADED PILE *   ");
    }
    for (int which = 0; which <= 1; ++which) {
        s_want.push_back("");
        s_want.push_back(which == 0 ? "       * MINIMUM VALUES AND LOCATIONS *" : "       * MAXIMUM VALUES AND LOCATIONS *");
        for (const std::string& l : profile_headings(3, true)) s_want.push_back(l);
        if (which == 0) {
            for (const std::string& l : profile_headings(3, true)) t_want.push_back(l);
        }
        double ext[26];
        int extp[26];
        for (int p = 1; p <= 2; ++p) {
            std::string row = " " + iw(8, p) + " ";
            std::string depth = blanks(5) + "x(FT)";
            for (int q = 1; q <= 25; ++q) {
                double best = profile_of(p, q, 1);
                int at = 1;
                for (int s = 2; s <= 3; ++s) {
                    const double v = profile_of(p, q, s);
                    if (which == 0 ? v < best : v > best) best = v, at = s;
                }
                if (p == 1 || (which == 0 ? best < ext[q] : best > ext[q])) ext[q] = best, extp[q] = p;
                bool on = false;
                for (int c : COLUMNS) on = on || c == q;
                if (!on) continue;
                row += rf(12, 4, best);
                depth += rf(12, 4, (at - 1) * H / 12.0);
            }
            s_want.push_back(row + " ");
            s_want.push_back(depth + " ");
        }
        s_want.push_back("");
        std::string a = blanks(6) + (which == 0 ? "Min." : "Max.");
        std::string b = blanks(3) + "Pile N.  ";
        for (int q : COLUMNS) {
            a += rf(12, 4, ext[q]);
            b += iw(6, extp[q]) + blanks(6);
        }
        for (Lines* f : {&s_want, &t_want}) {
            f->push_back(a + " ");
            f->push_back(b + " ");
        }
    }
    expect_lines(summary, s_want, "summary");
    expect_lines(tables, t_want, "summary tables");
    EXPECT_TRUE(status.empty());
}

// The column choice: the 2D drop, the axial drop (every pile on a user
// curve, or no axial variation) and the load-case drop of the capacity
// ratios, whatever the input selects.
TEST_F(ResultsWriter2D, ProfileColumnDropRules) {
    struct Case {
        int dim, alluser, axvar, comb;
        std::vector<int> printed;
    };
    const Case cases[] = {
        {3, -1, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {2, -1, 1, 1, {1, 2, 5, 6, 9, 12, 15, 18, 19, 20, 22, 24, 25}},
        {2, 1, 1, 1, {2, 9, 12, 15, 19, 20, 22, 24, 25}},
        {2, -1, 0, 1, {2, 9, 12, 15, 19, 20, 22, 24, 25}},
        {2, -1, 1, 0, {1, 2, 5, 6, 9, 12, 15, 18, 19, 20, 22}},
        {3, 1, 0, 0, {2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23}},
    };
    for (int q = 1; q <= 25; ++q) LOAD_CASE_TABLE.CASE_COLUMNS(1, q) = 2;  // positive selects
    for (const Case& c : cases) {
        CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX = c.comb;
        FArray<int, 25> cols;
        SELECT_PROFILE_COLUMNS(0, c.alluser, c.axvar, c.dim, cols);
        std::vector<int> got;
        for (int q = 1; q <= 25; ++q) {
            if (cols(q) == 1) got.push_back(q);
        }
        EXPECT_EQ(got, c.printed) << c.dim << " " << c.alluser << " " << c.axvar << " " << c.comb;
    }
    // The envelope of the combinations takes its own selection.
    CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX = 1;
    ENVELOPE_OPTIONS.COMB_ENV_COLUMNS(2) = 1;
    ENVELOPE_OPTIONS.COMB_ENV_COLUMNS(3) = 1;
    ENVELOPE_OPTIONS.COMB_ENV_COLUMNS(24) = 1;
    FArray<int, 25> cols;
    SELECT_PROFILE_COLUMNS(1, -1, 1, 2, cols);
    int n = 0;
    for (int q = 1; q <= 25; ++q) n += cols(q);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(cols(2) + cols(24), 2);
}

// Rows printed along a pile of ten increments (rows 4..14) by the step: 0
// and a negative step print the head row only (a negative step would never
// reach the tip), a step beyond the increments the head and the tip.
TEST_F(ResultsWriter2D, ProfileRowsByStep) {
    struct Case {
        int step;
        std::vector<double> depths_ft;
    };
    const Case cases[] = {{0, {0}}, {-3, {0}}, {-100, {0}}, {100, {0, 20}}, {10, {0, 20}}, {4, {0, 8, 16}}, {5, {0, 10, 20}}};
    PileProfileBlock block;
    for (int q = 1; q <= 25; ++q) {
        for (int j = 1; j <= 107; ++j) block(j, q) = 0.0;
    }
    FArray<int, 25> cols;
    for (int q = 1; q <= 25; ++q) cols(q) = 0;
    for (const Case& c : cases) {
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, folder.path("r"), UnitMode::WRITE_NEW), 0);
        WRITE_PILE_PROFILE_REPORT(cols, 14, c.step, H, block);
        UNIT_CLOSE_ALL();
        Lines want;
        for (double d : c.depths_ft) want.push_back(" " + rf(12, 4, d, 3));
        EXPECT_EQ(lines_of(folder.read_file("r")), want) << c.step;
    }
}

// No NaN or infinity reaches a report: a stress of a section without inertia
// or a ratio without capacity is written as 0 in every file; a plot value
// below 1e-50 in magnitude is written as 0.
TEST_F(ResultsWriter2D, NonFiniteAndTinyValuesWrittenAsZero) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (int p = 1; p <= 2; ++p) {
        PILE_RESULTS(p, 6) = nan;
        PILE_RESULTS(p, 19) = inf;
        PILE_RESULTS(p, PROFILE_ROW(19, 5)) = -inf;
        PILE_RESULTS(p, PROFILE_ROW(24, 4)) = nan;
        PILE_RESULTS(p, PROFILE_ROW(25, 6)) = inf;
        PILE_RESULTS(p, PROFILE_ROW(2, 4)) = 1e-60;
    }
    run(0, 0);
    for (const Lines* f : {&results, &summary, &plot, &tables, &scratch}) {
        for (const std::string& l : *f) {
            for (const char* bad : {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) EXPECT_EQ(l.find(bad), std::string::npos) << l;
        }
    }
    // Pile 1's plot rows: the flags line after the heading, then the head
    // row; depth 0 and quantity 2 (the second printed, after quantity 1) both 0.
    const std::string zero16 = blanks(3) + "0.0000000" + blanks(4);
    std::size_t at = 0;
    while (at < plot.size() && plot[at].find("EFFECTS FOR LATERALLY") == std::string::npos) ++at;
    ASSERT_LT(at + 2, plot.size());
    EXPECT_EQ(plot[at + 2].substr(6 + 32, 16), zero16);
    EXPECT_EQ(plot[at + 2].substr(6, 16), zero16);
    // The pile-top stress of pile 1 in the results file: global row, last field.
    bool found = false;
    for (const std::string& l : results) {
        if (l.rfind(blanks(6) + rf(12, 4, top_of(1).gx), 0) == 0) {
            EXPECT_EQ(l.substr(6 + 72 + 4, 13), rf(12, 4, 0.0) + " ");
            found = true;
            break;
        }
    }
    EXPECT_TRUE(found);
}

// Threads: the files are the same with one thread and with two (the region
// has two iterations, so more threads are never used).
TEST_F(ResultsWriter2D, SameFilesWhateverTheThreadCount) {
    run(0, 0);
    const Lines r1 = results, p1 = plot, s1 = summary, t1 = tables, x1 = scratch;
    CURRENT_LOADING_CONTROL.REQUESTED_THREADS = 4;
    {
        const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
        run(0, 0);
    }
    EXPECT_EQ(CURRENT_LOADING_CONTROL.THREADS_USED_MAX, 2);
    EXPECT_EQ(results, r1);
    EXPECT_EQ(plot, p1);
    EXPECT_EQ(summary, s1);
    EXPECT_EQ(tables, t1);
    EXPECT_EQ(scratch, x1);
}

// An envelope series: the first loading sets both envelopes, a later one
// lowers the minimum and raises the maximum only where it passes them; the
// maximum envelope of the combinations carries the number 2 in all four
// header lines, and print option 1 gives the pile tops without the tables
// along the piles.
TEST_F(ResultsWriter2D, EnvelopeSeriesAndItsHeader) {
    FArray<double, 3> load, u;
    load(1) = 100.0, load(2) = -20.0, load(3) = 3000.0;
    u(1) = 0.5, u(2) = -0.25, u(3) = 0.001;
    STORE_CAP_RESULTS(load, u);
    // A second loading: pile 1's horizontal displacement larger, pile 2's
    // smaller, and a larger horizontal load.
    CASE_COUNT_DONE = 2;
    STORE_PILE_TOP_RESULTS(1, 0.0125, 9.0, -0.00125, 0.015, 1.25, -0.00125, 1250.0, -12.5, 20000.0, 1200.0, -10.5,
                           20000.0, 312.5);
    load(2) = 40.0;
    STORE_CAP_RESULTS(load, u);
    EXPECT_EQ(RESULT_ENVELOPE_MAX.PILES(1, 1), 9.0);
    EXPECT_EQ(RESULT_ENVELOPE_MIN.PILES(1, 1), 1.5);
    EXPECT_EQ(RESULT_ENVELOPE_MIN.PILES(2, 1), 2.5);  // pile 2 not stored again
    EXPECT_EQ(RESULT_ENVELOPE_MAX.CAP_ENVELOPE(2), 40.0);
    EXPECT_EQ(RESULT_ENVELOPE_MIN.CAP_ENVELOPE(2), -20.0);
    EXPECT_EQ(RESULT_ENVELOPE_MAX.CAP_ENVELOPE(1), 100.0);
    EXPECT_EQ(RESULT_ENVELOPE_MIN.CAP_ENVELOPE(9), 0.001);
    // Along the pile an equal value changes neither envelope.
    EXPECT_EQ(RESULT_ENVELOPE_MIN.PILES(1, PROFILE_ROW(9, 4)), profile_of(1, 9, 1));
    EXPECT_EQ(RESULT_ENVELOPE_MAX.PILES(1, PROFILE_ROW(9, 4)), profile_of(1, 9, 1));

    ENVELOPE_OPTIONS.COMB_ENV_PRINT = 1;
    run(2, 2);
    const Lines head = {"", "", "", "     LOAD COMB. ENV : 2", "     COMB. NAME     : MAXIMUM ENVELOPE"};
    for (const Lines* f : {&results, &summary}) {
        ASSERT_GE(f->size(), head.size());
        for (std::size_t j = 0; j < head.size(); ++j) EXPECT_EQ((*f)[j], head[j]);
    }
    EXPECT_EQ(plot[0], "LOAD COMB. ENV : 2");
    EXPECT_EQ(status, (Lines{"LOAD COMB. ENV : 2", "      MAXIMUM ENVELOPE", "    1 CALCULATED AND PRINTED"}));
    // TABLE L of the envelope.
    const Lines table_l = {"", "", "", "     * TABLE L *   COMPUTATION ON PILE CAP", "", "",
                           "     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *", "",
                           "             VERT. LOAD, LBS    HORI. LOAD, LBS    MOMENT,LBS-IN",
                           blanks(8) + rf(18, 5, 100.0) + rf(18, 5, 40.0) + rf(18, 5, 3000.0) + " ", "", "",
                           "     * DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *", "",
                           "                VERTICAL,IN      HORIZONTAL,IN    ROTATION,RAD",
                           blanks(8) + rf(18, 5, 0.5) + rf(18, 5, -0.25) + rf(18, 5, 0.001) + " ", "", "", "",
                           "     * TABLE M *   COMPUTATION ON INDIVIDUAL PILE"};
    for (const Lines* f : {&results, &summary}) {
        for (std::size_t j = 0; j < table_l.size(); ++j) EXPECT_EQ((*f)[head.size() + j], table_l[j]) << j;
    }
    // The summary tables name the envelope before its TABLE M.
    ASSERT_GE(tables.size(), 5u);
    EXPECT_EQ(tables[0], "");
    EXPECT_EQ(tables[1], "     LOAD COMB. ENV : 2");
    EXPECT_EQ(tables[2], "     COMB. NAME     : MAXIMUM ENVELOPE");
    EXPECT_EQ(tables[3], "");
    EXPECT_EQ(tables[4], "     * TABLE M *   COMPUTATION ON INDIVIDUAL PILE");
    EXPECT_EQ(plot[1], "     * TABLE L *   COMPUTATION ON PILE CAP");
    EXPECT_EQ(plot[3], rf(18, 8, 100.0) + blanks(5) + rf(18, 8, 40.0) + blanks(5) + rf(18, 8, 3000.0) + blanks(5) + " ");
    // Pile tops printed from the maximum envelope, no table along the piles.
    bool pile1_max = false;
    for (const std::string& l : results) {
        EXPECT_EQ(l.find("EFFECTS FOR LATERALLY"), std::string::npos);
        if (l.rfind(blanks(6) + rf(12, 4, 0.0125) + rf(12, 4, 9.0), 0) == 0) pile1_max = true;
    }
    EXPECT_TRUE(pile1_max);
}

// Ties in the summary extremes name the first pile; with one pile every
// minimum equals its maximum, both at pile 1.
TEST_F(ResultsWriter2D, ExtremesKeepTheFirstPile) {
    int minp[3], maxp[3];
    double lo[3], hi[3];
    const double a[3] = {1.0, 5.0, -2.0};
    const double b[3] = {1.0, 7.0, -2.0};
    const double c[3] = {0.5, 7.0, -3.0};
    UPDATE_MINMAX_WITH_PILE(1, 3, minp, maxp, a, lo, hi);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lo[k], hi[k]);
        EXPECT_EQ(minp[k] + maxp[k], 2);
    }
    UPDATE_MINMAX_WITH_PILE(2, 3, minp, maxp, b, lo, hi);
    UPDATE_MINMAX_WITH_PILE(3, 3, minp, maxp, c, lo, hi);
    EXPECT_EQ(minp[0], 3);
    EXPECT_EQ(maxp[0], 1);  // tie of piles 1 and 2
    EXPECT_EQ(maxp[1], 2);  // tie of piles 2 and 3
    EXPECT_EQ(minp[1], 1);
    EXPECT_EQ(maxp[2], 1);
    EXPECT_EQ(minp[2], 3);
    // N below 1 changes nothing.
    UPDATE_MINMAX_WITH_PILE(1, 0, minp, maxp, c, lo, hi);
    EXPECT_EQ(lo[0], 0.5);
}

// Print option 0 and no column selected: no pile tables in the results
// file, but the plot-data blocks, all eight scratch records per pile and
// the summary tables; the along-pile summary rows carry only the pile
// number and the depth rows only their text, the extreme lines no values.
TEST_F(ResultsWriter2D, PrintOptionZeroAndNoColumnSelected) {
    PRINT_EVERY_COPY.PRINT_OPTION = 0;
    for (int q = 1; q <= 25; ++q) LOAD_COMBINATION_TABLE.COMB_COLUMNS(1, q) = 0;
    run(0, 0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(scratch.size(), 16u);
    int pile_blocks = 0;
    for (const std::string& l : plot) pile_blocks += l.rfind("* PILE GROUP *", 0) == 0;
    EXPECT_EQ(pile_blocks, 2);
    std::size_t at = 0;
    while (at < summary.size() && summary[at] != "       * MINIMUM VALUES AND LOCATIONS *") ++at;
    ASSERT_LT(at + 12, summary.size());
    const Lines want = {"       * MINIMUM VALUES AND LOCATIONS *", " ", "     PILE   ", "            ", "            ",
                        "    ******  ", " " + iw(8, 1) + "  ", "     x(FT) ", " " + iw(8, 2) + "  ", "     x(FT) ", "",
                        "      Min. ", "   Pile N.   "};
    for (std::size_t j = 0; j < want.size(); ++j) EXPECT_EQ(summary[at + j], want[j]) << j;
}

}  // namespace
