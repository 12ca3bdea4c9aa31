// A flexible cap in whole runs of the three-dimensional example: the piles
// under the plate reported as a rigid cap's (a very stiff plate gives the
// rigid cap's tables, a concrete plate loads the centre piles more), the
// same files on any thread count; option 2 writes the plate decks beside
// the results file for every loading and analyses nothing, leaving every
// run file to the run; the two-dimensional model ignores the option.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

std::string replace_once(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The 3D example with the cap model of the control record and a plate record.
std::string flexible_example(int option, const std::string& plate = "0.0 0.0 6 4 3.0E10 0.2") {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d.inp");
    text = replace_once(text, "\n2 3 0 0 1 0 0 3 ", "\n2 3 0 " + std::to_string(option) + " 1 0 0 3 ");
    return replace_once(text, "\n6.0 4.0 1.2 0.0 0.0 0\n", "\n6.0 4.0 1.2 0.0 0.0 0\n" + plate + "\n");
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The tables of the plot-data file read for comparison: per table (the cap
// lines of TABLE L, a pile-top line, a pile's table along the pile), its
// rows and the family of each column. Values of one family (the axial
// displacement, the lateral displacements, the moments, the shears, ...)
// share one scale.
struct PlotTable {
    std::vector<std::vector<double>> rows;
    std::vector<int> family;
};

std::vector<double> numbers_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

std::vector<PlotTable> plot_tables(const std::string& text) {
    // The family of each of the 25 quantities along a pile.
    const int quantity_family[25] = {1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 8, 9, 9, 10, 10, 11, 12};
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<PlotTable> out;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& l = lines[i];
        PlotTable t;
        if (l.find("PILE TOP DISP. AND REACT.") != std::string::npos) {
            // Translations, rotations, forces, moments, the stress.
            t.rows.push_back(numbers_of(lines[i + 1]));
            t.family = {21, 21, 21, 22, 22, 22, 23, 23, 23, 24, 24, 24, 25};
        } else if (l.rfind("* EQUIVALENT CONCENTRATED LOAD", 0) == 0 || l.rfind("* DISPLACEMENT OF PILE CAP", 0) == 0) {
            t.rows.push_back(numbers_of(lines[i + 1]));
            t.family = {26, 26, 26, 27, 27, 27};
        } else if (l.find("EFFECTS FOR LATERALLY LOADED PILE") != std::string::npos) {
            const std::vector<double> flags = numbers_of(lines[i + 1]);
            t.family.push_back(0);  // the depth
            for (int q = 0; q < 25 && q + 1 < int(flags.size()); ++q)
                if (flags[std::size_t(q) + 1] == 1.0) t.family.push_back(quantity_family[q]);
            for (std::size_t j = i + 2; j < lines.size(); ++j) {
                std::vector<double> v = numbers_of(lines[j]);
                if (v.size() != t.family.size()) break;
                t.rows.push_back(v);
            }
        } else {
            continue;
        }
        out.push_back(t);
    }
    return out;
}

// The largest difference of the tables of B from those of A, in units of
// the largest magnitude of the value's family in its table (both runs).
double largest_family_difference(const std::string& a, const std::string& b) {
    const std::vector<PlotTable> ta = plot_tables(a), tb = plot_tables(b);
    EXPECT_EQ(ta.size(), tb.size());
    double worst = 0.0;
    for (std::size_t k = 0; k < std::min(ta.size(), tb.size()); ++k) {
        EXPECT_EQ(ta[k].family, tb[k].family) << "table " << k;
        EXPECT_EQ(ta[k].rows.size(), tb[k].rows.size()) << "table " << k;
        if (ta[k].family != tb[k].family || ta[k].rows.size() != tb[k].rows.size()) continue;
        std::vector<double> scale(30, 0.0);
        for (const auto* t : {&ta[k], &tb[k]})
            for (const auto& row : t->rows)
                for (std::size_t c = 0; c < row.size() && c < t->family.size(); ++c)
                    scale[std::size_t(t->family[c])] = std::max(scale[std::size_t(t->family[c])], std::fabs(row[c]));
        for (std::size_t r = 0; r < ta[k].rows.size(); ++r)
            for (std::size_t c = 0; c < ta[k].rows[r].size() && c < ta[k].family.size(); ++c) {
                const double sc = scale[std::size_t(ta[k].family[c])];
                if (sc > 0.0) worst = std::max(worst, std::fabs(ta[k].rows[r][c] - tb[k].rows[r][c]) / sc);
            }
    }
    return worst;
}

// The pile-top summary tables of a summary file: every row of six values
// (a pile's row after its number, or a MINIMUM or MAXIMUM line), as three
// translations or forces and three rotations or moments.
std::vector<std::vector<double>> summary_rows(const std::string& text) {
    std::vector<std::vector<double>> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::vector<double> v = numbers_of(l.find("IMUM") != std::string::npos ? l.substr(l.find("IMUM") + 4) : l);
        if (v.size() == 7 && l.find("Pile") == std::string::npos) v.erase(v.begin());
        if (v.size() == 6 && l.find("Pile") == std::string::npos) out.push_back(v);
    }
    return out;
}

// A run of the example (rigid cap, or a plate of modulus E), its files
// after the run, the time and thread-count lines aside.
struct ExampleRun {
    int status = -1;
    std::vector<std::string> names, texts;
    std::string file(const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return texts[i];
        ADD_FAILURE() << "no file " << name;
        return {};
    }
};

ExampleRun run_example(const std::string& input) {
    ExampleRun r;
    RunFolder folder;
    folder.write_file("run.inp", input);
    folder.write_names(folder.default_names());
    r.status = IZORVA(ZORVA_REQUEST_CODE);
    for (const std::string& name : folder.files()) {
        r.names.push_back(name);
        std::istringstream in(WITHOUT_TIME_LINES(folder.read_file(name)));
        std::string text;
        for (std::string l; std::getline(in, l);)
            if (l.find("proc.)") == std::string::npos) text += l + "\n";
        r.texts.push_back(text);
    }
    return r;
}

// The example's loadings asking for THREADS threads, with the envelopes of
// the load cases printed.
std::string with_threads(std::string text, int threads) {
    const std::string t = std::to_string(threads);
    text = replace_once(text, "* LOAD CASES\n2 0 0 0 0\n",
                        "* LOAD CASES\n2 1 1 1 0\n1 1 1 1 0 0 0 0 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 0 0\n");
    text = replace_once(text, "\n0 0 0 1 0 100 100\n", "\n0 0 " + t + " 1 0 100 100\n");
    text = replace_once(text, "\n0 0 0 0 10 100 100\n", "\n0 0 " + t + " 0 10 100 100\n");
    return replace_once(text, "\n0 0 0 0 10 100 100\n", "\n0 0 " + t + " 0 10 100 100\n");
}

// The example's rigid cap, the same group under a plate a million times
// stiffer than concrete, and under a concrete plate (30 GPa, the cap's 1.2 m
// thickness) on 8 and on 1 thread, eight processors as far as the
// thread-count rule knows: run once for the tests of the suite.
class FlexibleCapResults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
        const std::string example = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d.inp");
        rigid = new ExampleRun(run_example(with_threads(example, 8)));
        stiff = new ExampleRun(run_example(with_threads(flexible_example(1, "0.0 0.0 6 4 3.0E13 0.2"), 8)));
        concrete8 = new ExampleRun(run_example(with_threads(flexible_example(1, "0.0 0.0 6 4 3.0E7 0.2"), 8)));
        concrete1 = new ExampleRun(run_example(with_threads(flexible_example(1, "0.0 0.0 6 4 3.0E7 0.2"), 1)));
    }
    static void TearDownTestSuite() {
        for (ExampleRun* r : {rigid, stiff, concrete8, concrete1}) delete r;
    }
    static ExampleRun *rigid, *stiff, *concrete8, *concrete1;
};
ExampleRun* FlexibleCapResults::rigid = nullptr;
ExampleRun* FlexibleCapResults::stiff = nullptr;
ExampleRun* FlexibleCapResults::concrete8 = nullptr;
ExampleRun* FlexibleCapResults::concrete1 = nullptr;

// Under a very stiff plate the piles are reported as under the rigid cap:
// in every loading and envelope, TABLE L, every pile-top line and every
// table along a pile of the plot data agree to 4 significant digits of the
// largest value of their family (the lateral displacements, the moments,
// ...), and so do the pile-top summary tables. Every loading completes.
TEST_F(FlexibleCapResults, StiffPlatePilesAgreeWithTheRigidCap) {
    ASSERT_EQ(rigid->status, ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(stiff->status, ZORVA_STATUS_COMPLETED) << stiff->file("run.log");
    EXPECT_EQ(count_of(stiff->file("run.stat"), "    1 ANALYSIS COMPLETED\n"), 3);
    const std::string pdat = stiff->file("run.pdat");
    // Three loadings and the two envelopes of the load cases, six piles each.
    EXPECT_EQ(count_of(pdat, "* TABLE L *"), 5);
    EXPECT_EQ(count_of(pdat, "* PILE GROUP *"), 30);
    EXPECT_EQ(plot_tables(pdat).size(), plot_tables(rigid->file("run.pdat")).size());
    EXPECT_LT(largest_family_difference(rigid->file("run.pdat"), pdat), 5e-4);

    const auto rs = summary_rows(rigid->file("run.sum")), ps = summary_rows(stiff->file("run.sum"));
    ASSERT_EQ(rs.size(), ps.size());
    ASSERT_GT(rs.size(), 100u);
    for (std::size_t r = 0; r < rs.size(); ++r)
        for (int half = 0; half < 2; ++half) {
            double scale = 0.0;
            for (int c = 3 * half; c < 3 * half + 3; ++c)
                scale = std::max({scale, std::fabs(rs[r][std::size_t(c)]), std::fabs(ps[r][std::size_t(c)])});
            for (int c = 3 * half; c < 3 * half + 3; ++c)
                EXPECT_LE(std::fabs(rs[r][std::size_t(c)] - ps[r][std::size_t(c)]), 5e-4 * scale)
                    << "summary row " << r << " value " << c + 1;
        }
    // TABLE L says the cap is flexible and names the plate's reports.
    const std::string note =
        "FLEXIBLE CAP: DISPLACEMENT OF THE PLATE AT THE ORIGIN; PLATE REPORTS IN run.pech, run.pstp AND run.plog";
    EXPECT_EQ(count_of(stiff->file("run.out"), note), 3);
    EXPECT_EQ(count_of(stiff->file("run.sum"), note), 3);
}

// Under a central vertical load (load case 1: 4500 kN at the cap origin) a
// concrete cap sags between its piles: the centre piles 3 and 4 carry more
// than under the rigid cap and the corner piles 1, 2, 5 and 6 less. The run
// gives about +5.1 % and -2.5 % of the axial force at the pile head.
TEST_F(FlexibleCapResults, ConcretePlateLoadsTheCentrePilesMore) {
    ASSERT_EQ(concrete8->status, ZORVA_STATUS_COMPLETED) << concrete8->file("run.log");
    auto axial_forces = [](const std::string& pdat) {
        std::vector<double> n;
        const std::string case1 = pdat.substr(0, pdat.find("LOAD CASE :     2"));
        std::istringstream in(case1);
        std::string line;
        while (std::getline(in, line))
            if (line.find("PILE TOP DISP. AND REACT. LOCAL") != std::string::npos && std::getline(in, line))
                n.push_back(numbers_of(line).at(6));
        return n;
    };
    const std::vector<double> r = axial_forces(rigid->file("run.pdat"));
    const std::vector<double> p = axial_forces(concrete8->file("run.pdat"));
    ASSERT_EQ(r.size(), 6u);
    ASSERT_EQ(p.size(), 6u);
    for (int k : {2, 3}) {
        EXPECT_GT(p[std::size_t(k)] / r[std::size_t(k)], 1.04) << "centre pile " << k + 1;
        EXPECT_LT(p[std::size_t(k)] / r[std::size_t(k)], 1.06) << "centre pile " << k + 1;
    }
    for (int k : {0, 1, 4, 5}) {
        EXPECT_LT(p[std::size_t(k)] / r[std::size_t(k)], 0.98) << "corner pile " << k + 1;
        EXPECT_GT(p[std::size_t(k)] / r[std::size_t(k)], 0.97) << "corner pile " << k + 1;
    }
    // The piles still carry the whole load: the sum of the six axial forces
    // (pile axes, the corner piles battered 10 degrees) within 0.1 % of the
    // rigid cap's.
    EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), std::accumulate(r.begin(), r.end(), 0.0),
                1e-3 * std::accumulate(r.begin(), r.end(), 0.0));
}

// The plate's loops over the piles run on 1 and on 8 threads with every file
// of the run the same, the lines of times and thread counts aside.
TEST_F(FlexibleCapResults, EveryFileIsTheSameOnOneAndEightThreads) {
    ASSERT_EQ(concrete1->status, ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(concrete8->names, concrete1->names);
    // The input and its echo differ in the threads asked for.
    for (std::size_t i = 0; i < concrete8->names.size(); ++i)
        if (concrete8->names[i] != "run.inp") {
            EXPECT_EQ(concrete8->texts[i], concrete1->texts[i]) << concrete8->names[i];
        }
    for (const char* name : {"run.pdk", "run.pkw", "run.pech", "run.pstp", "run.plog", "run.ptrc"})
        EXPECT_FALSE(concrete8->file(name).empty()) << name;
}

// A plate loading whose stepping stops short of the whole load: the
// flexible-cap example under three times its load, in steps of 0.5 (at
// least 0.25), the piles allowed three lateral iterations. The step to 1.0
// fails at its piles and so does 0.75; the loading ends at 0.5 like a
// partial rigid-cap solution: its status line and warning say so, TABLE L
// holds the load at that factor, and the six piles are reported at it (their
// vertical forces on the cap carry 0.5 x 3 x 4500 kN).
TEST(FlexibleCapRun, PartialPlateLoadingReportsThePilesAtTheLastConvergedFactor) {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d_plate.inp");
    text = replace_once(text, "\n0 0 0 1 0 100 100\n1.0E-5 1.0E-6 1.0 0.1\n",
                        "\n0 0 0 1 0 100 3\n1.0E-5 1.0E-6 0.5 0.25\n");
    text = replace_once(text, "\n1 1 1.0 0 0.0 0.0 0 0 0\n", "\n1 1 3.0 0 0.0 0.0 0 0 0\n");
    RunFolder folder;
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    EXPECT_NE(folder.read_file("run.stat").find("      ANALYSIS DUE TO TOTAL LOAD\n    2 SOLUTION AT    50.00 % OF THE "
                                                "TOTAL LOAD\n"),
              std::string::npos);
    const std::string out = folder.read_file("run.out");
    const auto table_l = out.find("* TABLE L *"), partial = out.find("RESULTS ARE FOR    50.00% OF THE TOTAL LOAD"),
               table_m = out.find("* TABLE M *");
    ASSERT_NE(table_l, std::string::npos) << out;
    EXPECT_LT(table_l, partial);
    EXPECT_LT(partial, table_m);
    EXPECT_NE(table_m, std::string::npos);
    EXPECT_EQ(count_of(out, "       * PILE GROUP *"), 6);
    const std::string pdat = folder.read_file("run.pdat");
    const std::vector<double> load = LINE_VALUES_AFTER(pdat, "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    ASSERT_EQ(load.size(), 6u);
    EXPECT_EQ(load[0], 6750.0);
    double vertical = 0.0;
    std::istringstream in(pdat);
    for (std::string line; std::getline(in, line);)
        if (line.find("PILE TOP DISP. AND REACT. GLOBAL") != std::string::npos && std::getline(in, line))
            vertical += numbers_of(line).at(6);
    EXPECT_NEAR(vertical, 6750.0, 0.5);
}

TEST(FlexibleCapRun, OptionTwoWritesTheDecksAndLeavesTheRunFilesToTheRun) {
    RunFolder folder;
    const std::string input = flexible_example(2);
    folder.write_file("run.inp", input);
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");

    EXPECT_EQ(folder.read_file("run.inp"), input);
    // Two load cases and one combination, each with its header and line 9.
    const std::string status = folder.read_file("run.stat");
    EXPECT_EQ(count_of(status, "     9 ANALYSIS NOT PERFORMED\n"), 3) << status;
    EXPECT_EQ(count_of(status, "LOAD CASE : "), 2);
    EXPECT_EQ(count_of(status, "LOAD COMB. : "), 1);
    EXPECT_EQ(count_of(status, "      ANALYSIS DUE TO TOTAL LOAD\n     9 ANALYSIS NOT PERFORMED\n"), 3);
    // The summary keeps its loading headers and its closing summary tables.
    const std::string summary = folder.read_file("run.sum");
    EXPECT_EQ(count_of(summary, "     LOAD COMB. :     1"), 1) << summary;
    EXPECT_NE(summary.find("SUMMARY FOR LOAD CASES AND COMBINATIONS"), std::string::npos);
    EXPECT_EQ(summary.find("COMPUTATION ON INDIVIDUAL PILE"), std::string::npos);

    // The decks hold the last loading, the combination: 4500 kN down and
    // 600 kN along Y, as plate values UZ and UX of the resultant at (0, 0).
    const std::string deck = folder.read_file("run.pdk");
    const std::string keywords = folder.read_file("run.pkw");
    ASSERT_FALSE(deck.empty());
    ASSERT_FALSE(keywords.empty());
    EXPECT_NE(deck.find("\n  0.00000E+00  0.00000E+00  0.60000E+03"), std::string::npos) << deck;
    EXPECT_NE(deck.find("  0.45000E+04"), std::string::npos);
    EXPECT_EQ(keywords.substr(0, 11), " ZORVA5_FC\n");
    EXPECT_NE(keywords.find(" END_DATA\n"), std::string::npos);
}

TEST(FlexibleCapRun, TwoDimensionalModelIgnoresThePlate) {
    RunFolder folder;
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example2d.inp");
    const auto line = text.find('\n', text.find("* CONTROL PARAMETERS")) + 1;
    // Control item 4 above 0 in the 2D example, with its plate record.
    std::string control = text.substr(line, text.find('\n', line) - line);
    std::string changed = control;
    // Items are separated by single blanks: the fourth becomes 1.
    size_t pos = 0;
    for (int k = 0; k < 3; ++k) pos = changed.find(' ', pos) + 1;
    changed.replace(pos, changed.find(' ', pos) - pos, "1");
    text.replace(line, control.size(), changed);
    const auto cap = text.find('\n', text.find('\n', text.find("* PILE CAP")) + 1) + 1;
    text.insert(cap, "0.0 0.0 0 0 0.0 0.9\n");  // not used in two dimensions: not checked
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    EXPECT_FALSE(folder.exists("run.pdk"));
    EXPECT_NE(folder.read_file("run.stat").find("    1 ANALYSIS COMPLETED"), std::string::npos);
}

}  // namespace
