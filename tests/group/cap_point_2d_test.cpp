// Two-dimensional loadings with an embedded cap and with loads and
// displacements given at a point of definition, solved on pile rows whose
// head response is the fixture's linear springs. The solved cap is checked
// against the equilibrium of the rows' forces (summed again at the solved
// displacement) with the cap's soil force, and against the given loads and
// displacements at the point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "group/fvec2d.h"
#include "group_2d_fixture.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/pile_geom.h"
#include "model/pile_ground_offset.h"
#include "model/py_cap_resistance.h"
#include "model/target_deflection_state.h"

namespace {

const char* const DISP = "* DISPLACEMENT OF PILE CAP AT ORIGIN *";
const char* const PASSIVE = "* PASSIVE RESISTANCE IN PILE CAP *";

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Four vertical rows under a cap whose bottom is at x = 30.
void four_rows(Group2D& g) {
    PileSprings s;
    s.KA = 1.0e5;
    s.KL = 2.0e3;
    s.KLR = -2.0e4;
    s.KR = 5.0e5;
    std::vector<PileRow> rows;
    for (const double y : {-60.0, -20.0, 20.0, 60.0}) {
        PileRow r;
        r.x = 30.0;
        r.y = y;
        rows.push_back(r);
    }
    g.set_piles(rows, s);
    CURRENT_LOADING_CONTROL.TOL_CAP_MOVEMENT = 1e-10;
}

// The fixture prints forces in kips. The cap 48 below the ground, 24 thick, with the resistance 100 at its
// bottom: c = 0.75 R T = 1800 and b = -34800 about the origin, acting at
// 30 - 32/3.
constexpr double C_PASSIVE = 1800.0;
constexpr double B_PASSIVE = -34800.0;

void embed_cap() {
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
    CAP_DIMENSIONS(2) = 60.0;
    CAP_DIMENSIONS(3) = 24.0;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        PILE_GROUND_OFFSET(p) = -48.0;
        PY_CAP_RESISTANCE(p) = 100.0;
    }
}

CapVector3 rows_resultant(const std::vector<double>& u) {
    CapVector3 U, F;
    for (int i = 1; i <= 3; ++i) U(i) = u[size_t(i - 1)];
    int status = 0;
    FVEC2D(F, U, status);
    EXPECT_EQ(status, 0);
    return F;
}

TEST(EmbeddedCap2D, PassiveForceBalancesPartOfTheLateralLoad) {
    const double V = 4.0e4, H = 1.0e4, M = 5.0e4;
    std::vector<double> plain;
    {
        Group2D g;
        four_rows(g);
        ASSERT_EQ(g.solve(V, H, M), 0);
        g.close_files();
        plain = g.plot_values(DISP);
        EXPECT_EQ(count_of(g.file(RESULTS_FILE), PASSIVE), 0);
    }
    Group2D g;
    four_rows(g);
    embed_cap();
    ASSERT_EQ(g.solve(V, H, M), 0);
    g.close_files();
    const std::vector<double> u = g.plot_values(DISP);
    ASSERT_EQ(u.size(), 3u);
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_GT(u[1], 0.0);
    // Equilibrium with the soil force on the cap: F(2) + c and F(3) - b.
    const CapVector3 f = rows_resultant(u);
    EXPECT_NEAR(f(1), V, 1e-6 * V);
    EXPECT_NEAR(f(2) + C_PASSIVE, H, 1e-6 * H);
    EXPECT_NEAR(f(3) - B_PASSIVE, M, 1e-6 * std::fabs(B_PASSIVE));
    // The soil in front of the cap stiffens the group.
    EXPECT_LT(u[1], plain[1] - 0.1 * plain[1]);

    const std::vector<double> passive = g.plot_values(PASSIVE);
    ASSERT_EQ(passive.size(), 2u);
    EXPECT_NEAR(passive[0], C_PASSIVE, 1e-6);
    EXPECT_NEAR(passive[1], 30.0 - 32.0 / 3.0, 1e-7);
    const std::string results = g.file(RESULTS_FILE);
    EXPECT_EQ(count_of(results, PASSIVE), 1);
    EXPECT_EQ(count_of(g.file(SUMMARY_FILE), PASSIVE), 1);
    EXPECT_NE(results.find("HORI. LOAD,KIP      POSITION, FT      EQ. DIAM, FT"), std::string::npos);
    EXPECT_NE(results.find("1800.00           1.61111           5.00000"), std::string::npos);
}

TEST(EmbeddedCap2D, VerticalLoadOnSymmetricRowsDoesNotPushTheCapSideways) {
    Group2D g;
    four_rows(g);
    embed_cap();
    ASSERT_EQ(g.solve(6.0e4, 0.0, 0.0), 0);
    g.close_files();
    const std::vector<double> u = g.plot_values(DISP);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_GT(u[0], 0.0);
    EXPECT_LT(std::fabs(u[1]), 1e-12);
    EXPECT_LT(std::fabs(u[2]), 1e-12);
    const std::vector<double> passive = g.plot_values(PASSIVE);
    ASSERT_EQ(passive.size(), 2u);
    EXPECT_EQ(passive[0], 0.0);
    EXPECT_EQ(passive[1], 30.0);
}

// The last line of the trace that starts with LABEL, as numbers.
std::vector<double> last_trace(const std::string& trace, const std::string& label) {
    std::istringstream in(trace);
    std::string line, found;
    while (std::getline(in, line))
        if (line.compare(0, label.size(), label) == 0) found = line.substr(label.size());
    std::istringstream vals(found);
    std::vector<double> out;
    double x;
    while (vals >> x) out.push_back(x);
    return out;
}

struct PointCase {
    double x, y;        // the point (vertical, horizontal)
    int flags[3];       // 1 load given, 0 displacement given
    double given[3];    // the given load or displacement of each
    double increment;   // LOAD_INCREMENT
};

// Solves load case 1 given at the point; returns the solved cap
// displacement (from the trace, which carries eleven digits).
std::vector<double> solve_at_point(Group2D& g, const PointCase& k) {
    LOAD_CASE_TABLE.CASE_SPEC_FLAG(1) = 1;
    CURRENT_LOADING_CONTROL.LOAD_INCREMENT = k.increment;
    int kind = 0, pyword = 0, status = 0;
    CapArg6 cap_load, cap_disp, load, loadp, dispp;
    FArray<double, 3> point;
    FArray<int, 6> flags;
    point(1) = k.x;
    point(2) = k.y;
    for (int i = 1; i <= 3; ++i) {
        flags(i) = k.flags[i - 1];
        (flags(i) == 1 ? loadp(i) : dispp(i)) = k.given[i - 1];
    }
    // The loads moved to the origin, as the driver hands them over.
    load(1) = loadp(1);
    load(2) = loadp(2);
    load(3) = loadp(3) + k.x * loadp(2) - k.y * loadp(1);
    SOLVE_GROUP_2D(kind, pyword, status, cap_load, cap_disp, TARGET_DEFLECTION_STATE, load, loadp, dispp, point,
                   flags);
    EXPECT_EQ(status, 0);
    g.close_files();
    std::vector<double> u = last_trace(g.file(SOLVER_TRACE_FILE), "DUV  ");
    u.resize(3);
    return u;
}

TEST(PointOfDefinition2D, GivenLoadsAndDisplacementsHoldAtThePoint) {
    const PointCase cases[] = {
        {-50.0, 40.0, {1, 0, 1}, {5.0e4, 0.5, 2.0e5}, 0.5},    // a horizontal movement given
        {-50.0, 40.0, {0, 1, 0}, {0.2, 8.0e3, 0.002}, 1.0},    // settlement and rotation given
        {10.0, -25.0, {1, 1, 1}, {3.0e4, -6.0e3, 1.0e5}, 1.0},  // every load given
        {10.0, -25.0, {0, 0, 0}, {0.1, -0.3, 0.001}, 0.25},    // every displacement given
    };
    for (const PointCase& k : cases) {
        Group2D g;
        four_rows(g);
        const std::vector<double> u = solve_at_point(g, k);
        const CapVector3 f = rows_resultant(u);
        // At the point: its motion, and the rows' forces with the moment
        // about it (M - x Fh + y Fv).
        const double motion[3] = {u[0] - k.y * u[2], u[1] + k.x * u[2], u[2]};
        const double load[3] = {f(1), f(2), f(3) - k.x * f(2) + k.y * f(1)};
        for (int i = 0; i < 3; ++i) {
            if (k.flags[i] == 1)
                EXPECT_NEAR(load[i], k.given[i], 1e-6 * std::fabs(k.given[i]) + 1e-6) << k.x << " dof " << i + 1;
            else
                EXPECT_NEAR(motion[i], k.given[i], 1e-9 * std::fabs(k.given[i])) << k.x << " dof " << i + 1;
        }
        const std::string results = g.file(RESULTS_FILE);
        EXPECT_EQ(count_of(results, "* POINT OF DEFINITION DISPLACEMENT/LOADS *"), 1);
        EXPECT_EQ(count_of(g.file(SUMMARY_FILE), "* CONCENTRATED LOAD AT SPECIFIED POINT *"), 1);
        std::string lhead = "VERT. LOAD,KIPS", dhead = "VERTICAL,IN";
        lhead += k.flags[0] == 1 ? "*   HORI. LOAD,KIPS" : "    HORI. LOAD,KIPS";
        lhead += k.flags[1] == 1 ? "*   MOMENT,KIP-IN" : "    MOMENT,KIP-IN";
        lhead += k.flags[2] == 1 ? "*" : " ";
        dhead += k.flags[0] == 0 ? "*     HORIZONTAL,IN" : "      HORIZONTAL,IN";
        dhead += k.flags[1] == 0 ? "*    ROTATION,RAD" : "     ROTATION,RAD";
        dhead += k.flags[2] == 0 ? "*" : " ";
            EXPECT_NE(results.find(lhead), std::string::npos) << lhead;
        EXPECT_NE(results.find(dhead), std::string::npos) << dhead;
    }
}

TEST(PointOfDefinition2D, PointAtTheOriginSolvesButPrintsNoPointTable) {
    Group2D g;
    four_rows(g);
    const PointCase k = {0.0, 0.0, {1, 0, 1}, {2.0e4, 0.25, 0.0}, 1.0};
    const std::vector<double> u = solve_at_point(g, k);
    EXPECT_NEAR(u[1], 0.25, 1e-9 * 0.25);
    const CapVector3 f = rows_resultant(u);
    EXPECT_NEAR(f(1), 2.0e4, 1e-6 * 2.0e4);
    EXPECT_NEAR(f(3), 0.0, 1e-3);
    EXPECT_EQ(g.file(RESULTS_FILE).find("POINT OF DEFINITION"), std::string::npos);
    EXPECT_NE(g.file(RESULTS_FILE).find("* TABLE L *"), std::string::npos);
}

}  // namespace
