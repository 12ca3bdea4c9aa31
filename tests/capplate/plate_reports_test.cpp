// The reports of converged plate steps: a uniform stretch of a two-element
// mesh reached in two steps through prescribed displacements, read back from
// the plate echo and the step data line by line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capplate/plate_test_models.h"

namespace {

std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

constexpr double E = 1000.0, NU = 0.25, EPS = 0.001;
const double SXX = EPS * E / (1 - NU * NU);   // 1.0666667
const double SYY = NU * EPS * E / (1 - NU * NU);  // 0.26666667

// Two 1 x 1 eight-node elements side by side; UX = EPS x, UY = 0 and the
// plate DOFs 0 prescribed at every node but the middle of the shared side
// (node 7), which is free.
PlateDeckModel STRETCH() {
    PlateDeckModel s;
    EightNodeMesh(2, 1, 2.0, 1.0).fill(s);
    s.E = E;
    s.nu = NU;
    s.t = 0.1;
    s.dt = 0.5;
    for (std::size_t k = 0; k < s.nodes.size(); ++k) {
        if (k + 1 == 7) continue;
        s.fixes.push_back({int(k + 1), {1, 1, 1, 1, 1, 1}, {EPS * s.nodes[k][0], 0, 0, 0, 0, 0}});
    }
    return s;
}

// The lines of the echo from the heading of step STEP to the next step.
std::vector<std::string> STEP_LINES(const std::string& echo, int step) {
    std::vector<std::string> out;
    char head[40];
    std::snprintf(head, sizeof head, "   STEP =%5d   TIME =", step);
    bool in = false;
    for (const std::string& l : LINES(echo)) {
        if (l.rfind("   STEP =", 0) == 0) in = l.rfind(head, 0) == 0;
        if (in) out.push_back(l);
    }
    return out;
}

}  // namespace

TEST(PlateReports, UniformStretchInTwoPrescribedSteps) {
    const PlateDeckModel s = STRETCH();
    PlateRun r;
    ASSERT_EQ(r.run(s.text()), 0) << r.runtime_log();
    const std::vector<std::string> L = STEP_LINES(r.echo(), 2);
    ASSERT_GT(L.size(), 40u);

    // Displacements and reactions.
    const std::vector<std::string> head = {
        "   STEP =    2   TIME =    1.0000",
        "",
        " " + blanks(5) + "DISPLACEMENTS",
        "",
        " " + blanks(5) + "NODE" + blanks(5) + "X-DISP" + blanks(8) + "Y-DISP" + blanks(7) + "Z-DISP" + blanks(8) +
            "XZ-ROT." + blanks(7) + "YZ-ROT." + blanks(7) + "Z-ROT",
    };
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(L[k], head[k]) << k;
    for (int n = 1; n <= 13; ++n) {
        const std::string& l = L[4 + std::size_t(n)];
        ASSERT_EQ(l.size(), 10u + 6 * 14) << l;
        EXPECT_EQ(std::stoi(l.substr(0, 10)), n);
        EXPECT_NEAR(std::stod(l.substr(10, 14)), EPS * s.nodes[std::size_t(n - 1)][0], 1e-9) << l;
        for (int d = 1; d < 6; ++d) EXPECT_NEAR(std::stod(l.substr(10 + 14 * std::size_t(d), 14)), 0.0, 1e-12) << l;
    }
    EXPECT_EQ(L[18], "");
    EXPECT_EQ(L[19], " " + blanks(5) + "REACTIONS");
    EXPECT_EQ(L[21], " " + blanks(5) + "NODE" + blanks(4) + "X-FORCE" + blanks(7) + "Y-FORCE" + blanks(7) + "Z-FORCE" +
                         blanks(6) + "XZ-MOMENT" + blanks(6) + "YZ-MOMENT" + blanks(5) + "Z-MOMENT");
    // The free node has no reaction; the reactions of each face balance.
    std::string zeros;
    for (int d = 0; d < 6; ++d) zeros += "  0.000000E+00";
    EXPECT_EQ(L[21 + 7], blanks(9) + "7" + zeros);
    double fx = 0.0;
    for (int n = 1; n <= 13; ++n) fx += std::stod(L[21 + std::size_t(n)].substr(10, 14));
    EXPECT_NEAR(fx, 0.0, 1e-6);

    // Stresses at every Gauss point of both elements.
    EXPECT_EQ(L[35], "");
    EXPECT_EQ(L[36], blanks(10) + "STRESSES");
    EXPECT_EQ(L[37], "");
    EXPECT_EQ(L[38], "");
    EXPECT_EQ(L[39], " G,P.  X-COORD.  Y-COORD.   SIGMA_XX    SIGMA_YY    SIGMA_XY   X-MOMENT    Y-MOMENT   XY-MOMENT"
                     "  XZ-S,FORCE  YZ-S,FORCE");
    std::size_t k = 40;
    for (int e = 1; e <= 2; ++e) {
        EXPECT_EQ(L[k++], "");
        EXPECT_EQ(L[k++], blanks(5) + "ELEMENT NO.=    " + std::to_string(e));
        for (int g = 1; g <= 4; ++g, ++k) {
            const std::string& l = L[k];
            ASSERT_EQ(l.size(), 5u + 20 + 8 * 13) << l;
            EXPECT_EQ(std::stoi(l.substr(0, 5)), g);
            EXPECT_NEAR(std::stod(l.substr(25, 13)), SXX, 5e-5 * SXX) << l;  // five digits
            EXPECT_NEAR(std::stod(l.substr(38, 13)), SYY, 5e-5 * SYY) << l;
            for (int v = 2; v < 8; ++v) EXPECT_NEAR(std::stod(l.substr(25 + 13 * std::size_t(v), 13)), 0.0, 1e-9) << l;
        }
    }
    // The extreme values: sigma xx and sigma yy everywhere the same, so the
    // first Gauss point of element 1 holds both extremes.
    for (const char* title : {"MAXIMUM STRESSES", "MINIMUM STRESSES"}) {
        EXPECT_EQ(L[k++], "");
        EXPECT_EQ(L[k++], blanks(10) + title);
        EXPECT_EQ(L[k++], "");
        EXPECT_EQ(L[k++], " " + blanks(4 + 2 + 8 + 2 + 8 + 3) + "SIGMA_XX    SIGMA_YY    SIGMA_XY   X-MOMENT    "
                                                                  "Y-MOMENT   XY-MOMENT  XZ-S,FORCE  YZ-S,FORCE");
        const std::string& v = L[k++];
        ASSERT_EQ(v.size(), 10u + 6 + 9 + 8 * 13) << v;
        EXPECT_EQ(v.substr(0, 25), blanks(10) + "STRESS" + blanks(9));
        EXPECT_EQ(v.substr(25, 26), "  0.10667E+01  0.26667E+00");
        // Where the stretch's equal values peak depends on rounding; the
        // moments and shear forces are exactly 0 everywhere, so their first
        // occurrence, element 1 and Gauss point 1, is kept.
        for (const char* word : {"ELEM. ", "IP    "}) {
            const std::string& l = L[k++];
            ASSERT_EQ(l.size(), 10u + 6 + 9 + 6 + 7 * 12) << l;
            EXPECT_EQ(l.substr(0, 25), blanks(10) + word + blanks(9));
            for (std::size_t f = 0; f < 8; ++f) {
                const std::size_t at = f == 0 ? 25 : 31 + 12 * (f - 1);
                const std::size_t width = f == 0 ? 6 : 12;
                const int value = std::stoi(l.substr(at, width));
                EXPECT_GE(value, 1) << l;
                EXPECT_LE(value, word[0] == 'E' ? 2 : 4) << l;
                if (f >= 3) {
                    EXPECT_EQ(value, 1) << l;
                }
            }
        }
    }

    // Step data: the header once, before step 1; every node of both steps
    // with its displacements and its stresses averaged to it.
    const std::vector<std::string> steps = LINES(r.steps());
    ASSERT_GE(steps.size(), 6u);
    EXPECT_EQ(steps[0], "     LOAD CASE :     1");
    EXPECT_EQ(steps[1], "STEP_DATA");
    EXPECT_EQ(steps[2], "14");
    EXPECT_EQ(steps[3], "UX UY UZ ROTX ROTY ROTZ SXX SYY SXY MOM_X MOM_Y MOM_XY SH_XZ SH_YZ");
    EXPECT_EQ(steps[4], "STEP       1");
    EXPECT_EQ(steps[4 + 14], "STEP       2");
    EXPECT_EQ(steps.back(), "END_STEP_DATA");
    EXPECT_EQ(steps.size(), 4u + 2 * 14 + 1);
    for (int step = 1; step <= 2; ++step) {
        const double f = 0.5 * step;
        const std::vector<StepNode> nodes = STEP_BLOCK(r.steps(), step);
        ASSERT_EQ(nodes.size(), 13u);
        for (const StepNode& n : nodes) {
            EXPECT_NEAR(n.v[0], f * EPS * s.nodes[std::size_t(n.label - 1)][0], 1e-8);
            // Four digits are printed.
            EXPECT_NEAR(n.v[6], f * SXX, 5e-4 * SXX);
            EXPECT_NEAR(n.v[7], f * SYY, 5e-4 * SYY);
            for (int i : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) EXPECT_NEAR(n.v[std::size_t(i)], 0.0, 1e-9);
        }
    }
}
