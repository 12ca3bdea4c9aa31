// An embedded cap through whole runs.
// Two dimensions: the group of the results tests with the ground 3 ft above
// the pile heads, with and without the passive resistance of the soil in
// front of the cap; the option that the two-dimensional solution does not
// analyse is run without the cap's soil and says so.
// Three dimensions: embedded_cap_3d.inp, nine vertical bored piles on a 3 m
// grid under a cap 1.5 m thick whose bottom (the pile heads, X = 0) lies
// 2 m below the ground surface, in stiff clay, loaded by 9000 kN down and
// 4500 kN along Y at the origin; its cap is analysed by the equivalent
// lateral load (model 0 of the embedded-cap record).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "runs/embedded_cap_group.h"
#include "support/run_file_values.h"
#include "support/whole_run.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// The reports of a finished run.
struct CapRun {
    std::string results, summary, plot, echo, log;
};

CapRun run_input(const std::string& text) {
    const WholeRun r = RUN_WHOLE_INPUT(text);
    EXPECT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.file("run.log");
    return {r.file("run.out"), r.file("run.sum"), r.file("run.pdat"), r.file("run.echo"), r.file("run.log")};
}

// The lines of TEXT that hold WORD.
std::vector<std::string> lines_with(const std::string& text, const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& line : TEXT_LINES(text))
        if (line.find(word) != std::string::npos) out.push_back(line);
    return out;
}

// ------------------------------------------------------------ two dimensions

// The cap's horizontal displacement of each solved loading (TABLE L of the
// loadings, before the envelopes).
std::vector<double> horizontal_displacements(const std::string& results) {
    std::vector<double> out;
    const auto envelopes = results.find("LOAD CASE ENV");
    for (auto at = results.find("HORIZONTAL,IN"); at != std::string::npos && at < envelopes;
         at = results.find("HORIZONTAL,IN", at + 1)) {
        std::istringstream values(results.substr(results.find('\n', at) + 1));
        double vertical = 0.0, horizontal = 0.0;
        values >> vertical >> horizontal;
        out.push_back(horizontal);
    }
    return out;
}

TEST(EmbeddedCapRun, PassiveResistanceHoldsTheCapBack) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    const CapRun free_run = run_input(EMBEDDED_CAP_GROUP_2D(0));
    const CapRun embedded_run = run_input(EMBEDDED_CAP_GROUP_2D(1));
    const std::vector<double> free_cap = horizontal_displacements(free_run.results);
    const std::vector<double> embedded = horizontal_displacements(embedded_run.results);
    ASSERT_EQ(free_cap.size(), 2u);  // load case 1 and load case 2
    ASSERT_EQ(embedded.size(), 2u);
    for (std::size_t k = 0; k < free_cap.size(); ++k) {
        EXPECT_GT(std::fabs(free_cap[k]), 0.0) << k;
        EXPECT_LT(std::fabs(embedded[k]), std::fabs(free_cap[k])) << k;
    }
    EXPECT_EQ(free_run.results.find("* PASSIVE RESISTANCE IN PILE CAP *"), std::string::npos);
    EXPECT_NE(embedded_run.results.find("* PASSIVE RESISTANCE IN PILE CAP *"), std::string::npos);
}

// The two-dimensional solution has the passive resistance at option 1 only:
// with 2 or 3 the run is that of a cap out of the soil, and one warning in
// the runtime log and the echo says that the cap's soil is not counted
// (Table B announces no passive resistance).
TEST(EmbeddedCapRun, TwoDimensionsCountTheCapSoilOnlyAtOptionOne) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    const CapRun free_cap = run_input(EMBEDDED_CAP_GROUP_2D(0));
    for (const int embed : {2, 3}) {
        SCOPED_TRACE(embed);
        const CapRun r = run_input(EMBEDDED_CAP_GROUP_2D(embed));
        const std::string warning = "     WARNING: CONTROL ITEM 3 IS " + std::to_string(embed) +
                                    ": A TWO-DIMENSIONAL ANALYSIS TAKES THE PASSIVE RESISTANCE OF AN EMBEDDED CAP "
                                    "ONLY WITH ITEM 3 = 1; THE SOIL IN FRONT OF THE CAP IS NOT COUNTED.";
        EXPECT_EQ(lines_with(r.log, "CONTROL ITEM 3"), std::vector<std::string>{warning});
        EXPECT_EQ(lines_with(r.echo, "CONTROL ITEM 3"), std::vector<std::string>{warning});
        EXPECT_EQ(lines_with(r.log, "WARNING").size(), lines_with(free_cap.log, "WARNING").size() + 1);
        EXPECT_EQ(lines_with(r.echo, "WARNING").size(), lines_with(free_cap.echo, "WARNING").size() + 1);
        EXPECT_EQ(r.echo.find("PASSIVE EARTH"), std::string::npos);
        EXPECT_EQ(r.results.find("PASSIVE RESISTANCE"), std::string::npos);
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(r.results), WITHOUT_TIME_LINES(free_cap.results)), "");
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(r.summary), WITHOUT_TIME_LINES(free_cap.summary)), "");
    }
}

// ---------------------------------------------------------- three dimensions

constexpr double LOAD_X = 9000.0;  // kN, at the origin
constexpr double LOAD_Y = 4500.0;
constexpr double CAP_TOP = -1.5;   // m; the cap bottom is at X = 0
constexpr double PILE_Y[9] = {-3.0, -3.0, -3.0, 0.0, 0.0, 0.0, 3.0, 3.0, 3.0};
constexpr double PILE_Z[9] = {-3.0, 0.0, 3.0, -3.0, 0.0, 3.0, -3.0, 0.0, 3.0};

// The 3D model with control item 3 = EMBED and, above 1, the embedded-cap
// record of model MODEL.
std::string group_3d(int embed, int model) {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/embedded_cap_3d.inp");
    text = REPLACED_ONCE(text, "\n2 3 2 0 0 0", "\n2 3 " + std::to_string(embed) + " 0 0 0");
    text = REPLACED_ONCE(text, "\n0 0 10 0.0 0.0 0.0\n",
                        embed > 1 ? "\n" + std::to_string(model) + " 0 10 0.0 0.0 0.0\n" : std::string("\n"));
    return text;
}

// The cap's share in the plot data: forces along Y and Z and the vertical
// coordinate where they act; the six forces and moments at the origin that
// the pile heads carry (global axes), and the applied load.
struct Balance {
    std::vector<double> cap;
    double piles[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::vector<double> load;
    int pile_count = 0;
};

Balance balance_of(const std::string& plot) {
    Balance b;
    b.cap = LINE_VALUES_AFTER(plot, "* PASSIVE RESISTANCE IN PILE CAP *");
    b.load = LINE_VALUES_AFTER(plot, "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    const std::vector<std::string> lines = TEXT_LINES(plot);
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i].rfind("* PILE GROUP *", 0) != 0) continue;
        EXPECT_EQ(lines[i + 1], "       * PILE TOP DISP. AND REACT. GLOBAL");
        std::istringstream in(lines[i + 2]);
        double v[12];
        for (double& x : v) in >> x;
        const double* f = v + 6;  // the head forces after the six displacements
        const int p = b.pile_count++;
        if (p >= 9) continue;
        const double y = PILE_Y[p], z = PILE_Z[p];
        // Carried to the origin from the head at (0, y, z).
        b.piles[0] += f[0];
        b.piles[1] += f[1];
        b.piles[2] += f[2];
        b.piles[3] += f[3] - z * f[1] + y * f[2];
        b.piles[4] += f[4] + z * f[0];
        b.piles[5] += f[5] - y * f[0];
    }
    return b;
}

// The values of the passive-resistance table of TEXT.
std::vector<double> passive_table(const std::string& text) {
    const auto at = text.find("* PASSIVE RESISTANCE IN PILE CAP *");
    if (at == std::string::npos) return {};
    return LINE_VALUES_AFTER(text.substr(at), "HOR. LOAD Y,");
}

// Equilibrium at the origin: the pile heads and the soil's reaction on the
// cap (the table's forces, their moment from the position) hold the load.
void expect_balance(const Balance& b) {
    ASSERT_EQ(b.pile_count, 9);
    ASSERT_EQ(b.cap.size(), 3u);
    ASSERT_EQ(b.load.size(), 6u);
    EXPECT_NEAR(b.load[0], LOAD_X, 1e-6);
    EXPECT_NEAR(b.load[1], LOAD_Y, 1e-6);
    const double fy = b.cap[0], fz = b.cap[1], x = b.cap[2];
    const double cap[6] = {0.0, fy, fz, 0.0, -x * fz, x * fy};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(b.piles[k] - cap[k], b.load[k], 1e-3) << "component " << k + 1;
}

// Model 0 of the embedded-cap record is the passive resistance of option 1,
// whatever option above 1 reads the record: the reports are those of
// option 1, byte for byte. By hand: D = 2 m and T = 1.5 m, so H = T and
// p_top = R/4; the trapezoid's centroid lies 0.6 m above the cap bottom.
TEST(EmbeddedCapRun3D, EquivalentLateralLoadIsThePassiveResistanceOfEveryEmbeddedCap) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "4");
    const CapRun option_one = run_input(group_3d(1, 0));
    const std::vector<double> table = passive_table(option_one.results);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_LT(table[0], -100.0);  // against the movement along +Y
    EXPECT_EQ(table[1], 0.0);
    EXPECT_EQ(table[2], -0.6);
    EXPECT_EQ(passive_table(option_one.summary), table);
    expect_balance(balance_of(option_one.plot));
    for (const int embed : {2, 3}) {
        SCOPED_TRACE(embed);
        const CapRun r = run_input(group_3d(embed, 0));
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(r.results), WITHOUT_TIME_LINES(option_one.results)), "");
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(r.summary), WITHOUT_TIME_LINES(option_one.summary)), "");
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(r.plot), WITHOUT_TIME_LINES(option_one.plot)), "");
        EXPECT_EQ(lines_with(r.log, "WARNING").size(), lines_with(option_one.log, "WARNING").size());
    }
}

// Model 1, the cap analysed as a pile: its share of the load is the
// passive-resistance table of the results report, the summary and the plot
// data, taken at the cap's final displacement, and with the pile heads it
// holds the load. Its point of action lies within the cap's height.
TEST(EmbeddedCapRun3D, CapAnalysedAsAPileReportsItsShare) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "4");
    const CapRun r = run_input(group_3d(2, 1));
    EXPECT_NE(r.results.find("REACTIONS CAP"), std::string::npos);
    const std::vector<double> table = passive_table(r.results);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(passive_table(r.summary), table);
    const Balance b = balance_of(r.plot);
    ASSERT_EQ(b.cap.size(), 3u);
    // The table prints the plot data's values rounded (-775.382, -0.74293).
    EXPECT_NEAR(table[0], b.cap[0], 5e-4);
    EXPECT_NEAR(table[2], b.cap[2], 5e-6);
    EXPECT_LT(b.cap[0], -100.0);
    EXPECT_EQ(b.cap[1], 0.0);
    EXPECT_GT(b.cap[2], CAP_TOP);
    EXPECT_LT(b.cap[2], 0.0);
    expect_balance(b);
}

}  // namespace
