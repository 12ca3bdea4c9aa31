// Whole three-dimensional runs through the entry with the single-pile
// analysis of the engine: groups of 610 mm pipe piles, fixed at the cap, in
// sand over sand over clay, under loads with all six components. The solved
// cap balances the applied load, symmetric groups move symmetrically, a
// group in one plane gives the two-dimensional solution, and the files are
// the same for one and for four threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "group/fvec.h"
#include "group/fvec2d.h"
#include "group/solve_group_2d.h"
#include "group/solve_group_3d.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/py_mode_words.h"
#include "model/solver_status_words.h"
#include "pile/analyze_pile_3d.h"
#include "pile/pile_transforms.h"
#include "support/pipe_pile_input.h"
#include "support/run_file_values.h"
#include "support/whole_run.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// One pile of a test group: head at (0, y, z), battered by BATTER degrees
// from the vertical towards the direction ALPHA (degrees from Y towards Z).
struct Pile {
    double y, z, batter, alpha;
};

const char* const LS_DATA = R"(* LOAD-SETTLEMENT CURVES TO GENERATE
2
3
1
)";

const char* const TORSION_DATA = R"(* TORQUE-ROTATION CURVES TO GENERATE
1
3
)";

const char* const MPHI_DATA = R"(* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS
1
1 0
1 0
)";

// The input of a group in DIM dimensions (SI units) under one load case
// whose concentrated load record is LOAD (V, H-Y, M-Z, H-Z, M-Y, M-X, X, Y,
// Z), with the load increment INC and the thread count THREADS.
std::string group_input(int dim, const std::vector<Pile>& piles, const std::string& load, const char* inc = "1.0",
                        int threads = 1, int factor_mode = 0) {
    std::ostringstream s;
    s << "TEST GROUP\nSI UNITS\n* CONTROL PARAMETERS\n2 " << dim << " 0 0 0 0 0 " << factor_mode
      << " 0 0 0 0 0 1 0 0 0 0 0 0 0\n* PILE CAP\n6.0 4.0 1.2 0.0 0.0 0\n";
    s << "* LOAD CASES\n1 0 0 0 0\n0 0 " << threads << " 1 0 100 100\n1.0E-6 1.0E-7 " << inc
      << " 0.1\nLOAD CASE\n0 0 0 0 0 0 0 0\n1 1 1.0 0 0.0 0.0 0 0 0\n0\n"
         "1 1 1 0 0 0 0 0 1 1 0 1 1 0 0 0 0 1 0 0 0 0 0 0 0\n1\n"
      << load << "\n0\n0\n";
    s << "* LOAD COMBINATIONS\n0 0 0 0 0\n* DISTRIBUTED LOAD SETS\n0\n* PILE GROUPS\n" << piles.size() << "\n";
    for (const Pile& p : piles) {
        if (dim == 3) {
            s << "2 2 1 0 0 0 0 0 2 1\n0.0 0.0 1.0 1.0 1.0 1.0 1.0\n0.0 " << p.y << " " << p.z << " " << p.alpha << " "
              << 90.0 - p.batter << " 0.0 0.0\n";
        } else {
            s << "2 1 1 0 0 0 2\n0.0 1.0 1.0 1.0 1.0\n0.0 " << p.y << " " << p.batter << " 0.0\n";
        }
    }
    s << PIPE_610_PILE(80) << SAND_OVER_CLAY_LAYERS() << LS_DATA;
    if (dim == 3) s << TORSION_DATA;
    s << MPHI_DATA;
    return s.str();
}


// Back to the analysis modes that the end of a run leaves behind, so that
// the force sums can be run again on the run's storage.
void analysis_modes() {
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    PY_REQUEST_STATE.PY_PRINT_MODE = 0;
    CURVE_STORE_FLAG = 0;
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
}

// Head forces on the cap of pile p (cap axes, at the head) at the cap
// displacement U.
CapVector6 pile_head_forces(int p, const CapVector6& U) {
    PileTransform3D force, disp, p2c, c2p;
    BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
    CapVector6 uh, f;
    PILE_MAT6_APPLY(disp, U, uh);
    int st = 0;
    ANALYZE_PILE_3D(p, f, uh, st);
    EXPECT_EQ(st, 0);
    return f;
}

struct RunFiles {
    int status = -1;
    std::vector<std::string> files;  // out, sum, pdat, stat, str, log, stab
    std::vector<double> load, disp;  // TABLE L of the plot-data file
    CapVector6 u() const {
        CapVector6 v;
        for (int i = 1; i <= 6; ++i) v(i) = disp.size() == 6 ? disp[size_t(i - 1)] : 0.0;
        return v;
    }
};

class WholeRun3D : public ::testing::Test {
protected:
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
    RunFiles run(const std::string& input) {
        RunFiles r;
        const WholeRun whole = RUN_WHOLE_INPUT(input);
        r.status = whole.status;
        for (const char* ext : {"out", "sum", "pdat", "stat", "str", "log", "stab"})
            r.files.push_back(whole.file(std::string("run.") + ext));
        r.load = LINE_VALUES_AFTER(r.files[2], "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
        r.disp = LINE_VALUES_AFTER(r.files[2], "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
        analysis_modes();
        return r;
    }
};

// A 3x3 group of vertical piles at SPACING, centred on the origin; pile
// 3 (i + 1) + j + 2 stands at (i, j) times the spacing.
std::vector<Pile> square_group(double spacing = 2.0) {
    std::vector<Pile> g;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) g.push_back({spacing * i, spacing * j, 0.0, 0.0});
    return g;
}

// The six-pile group of a bridge pier: four corner piles battered outwards
// along Y, two vertical piles in the middle.
std::vector<Pile> pier_group() {
    return {{-2.0, -1.2, 10.0, 180.0}, {-2.0, 1.2, 10.0, 180.0}, {0.0, -1.2, 0.0, 0.0},
            {0.0, 1.2, 0.0, 0.0},      {2.0, -1.2, 10.0, 0.0},   {2.0, 1.2, 12.0, 30.0}};
}

// The force sum at the solved displacement gives back the applied load in
// all six components: the pile forces on the cap are minus the load.
TEST_F(WholeRun3D, SolvedCapBalancesAllSixComponents) {
    struct Case {
        const char* name;
        std::vector<Pile> piles;
        const char* load;
    };
    const Case cases[] = {
        {"vertical piles with torsion", square_group(), "3000.0 400.0 -250.0 -300.0 180.0 350.0 -1.0 0.4 -0.3"},
        {"battered piles without torsion", pier_group(), "4500.0 600.0 150.0 -200.0 100.0 0.0 -1.2 0.5 0.2"},
        {"battered piles with torsion", pier_group(), "4500.0 -500.0 120.0 250.0 -90.0 400.0 -1.0 -0.3 0.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunFiles r = run(group_input(3, c.piles, c.load));
        ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.files[5];
        EXPECT_NE(r.files[3].find("    1 ANALYSIS COMPLETED\n"), std::string::npos) << r.files[3];
        ASSERT_EQ(r.load.size(), 6u);
        ASSERT_EQ(r.disp.size(), 6u);
        CapVector6 f;
        int st = 0;
        FVEC(f, r.u(), st);
        ASSERT_EQ(st, 0);
        const double force_scale = std::fabs(r.load[0]) + std::fabs(r.load[1]) + std::fabs(r.load[2]);
        double moment_scale = 0.0;
        for (int i = 3; i < 6; ++i) moment_scale += std::fabs(r.load[size_t(i)]);
        for (int i = 1; i <= 6; ++i)
            EXPECT_NEAR(-f(i), r.load[size_t(i - 1)], 1e-4 * (i <= 3 ? force_scale : moment_scale)) << i;
    }
}

TEST_F(WholeRun3D, SquareGroupMovesSymmetrically) {
    // A vertical load at the origin: the cap only settles.
    RunFiles r = run(group_input(3, square_group(), "5000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"));
    ASSERT_EQ(r.status, 0) << r.files[5];
    ASSERT_EQ(r.disp.size(), 6u);
    EXPECT_GT(r.disp[0], 1e-4);
    for (int i = 1; i < 6; ++i) EXPECT_LE(std::fabs(r.disp[size_t(i)]), 1e-9 * r.disp[0]) << i;

    // A load along Y: no Z translation and no rotation about X or Y; piles
    // mirrored in Z carry the same Y reaction.
    r = run(group_input(3, square_group(), "0.0 900.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"));
    ASSERT_EQ(r.status, 0) << r.files[5];
    ASSERT_EQ(r.disp.size(), 6u);
    const double uy = r.disp[1];
    EXPECT_GT(uy, 1e-4);
    EXPECT_LE(std::fabs(r.disp[2]), 1e-9 * uy);
    EXPECT_LE(std::fabs(r.disp[3]), 1e-9 * uy);
    EXPECT_LE(std::fabs(r.disp[4]), 1e-9 * uy);
    const CapVector6 u = r.u();
    // Piles k = 3 (i + 1) + (j + 2) at (2i, 2j): j and -j are mirrored in Z.
    for (int i = -1; i <= 1; ++i) {
        const int a = 3 * (i + 1) + 1, b = 3 * (i + 1) + 3;
        const CapVector6 fa = pile_head_forces(a, u), fb = pile_head_forces(b, u);
        EXPECT_NEAR(fa(2), fb(2), 1e-9 * std::fabs(fa(2))) << "piles " << a << ", " << b;
        EXPECT_NEAR(fa(3), -fb(3), 1e-9 * std::fabs(fa(2))) << "piles " << a << ", " << b;
    }

    // A pure torsion about X: the cap turns without translating.
    r = run(group_input(3, square_group(), "0.0 0.0 0.0 0.0 0.0 800.0 0.0 0.0 0.0"));
    ASSERT_EQ(r.status, 0) << r.files[5];
    ASSERT_EQ(r.disp.size(), 6u);
    const double rx = r.disp[3];
    EXPECT_GT(std::fabs(rx), 1e-6);
    for (int i : {0, 1, 2}) EXPECT_LE(std::fabs(r.disp[size_t(i)]), 1e-9 * std::fabs(rx) * 2.0) << i;
    EXPECT_LE(std::fabs(r.disp[4]), 1e-9 * std::fabs(rx));
    EXPECT_LE(std::fabs(r.disp[5]), 1e-9 * std::fabs(rx));
}

// All piles at Z = 0 under a vertical load, a load along Y and a moment about
// Z: the same cap displacement and pile-head forces as the two-dimensional
// model of the same piles.
TEST_F(WholeRun3D, PlanarGroupAgreesWithTheTwoDimensionalModel) {
    const std::vector<Pile> piles = {{-3.0, 0.0, -10.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0},
                                     {3.0, 0.0, 14.0, 0.0}};
    const std::string load = "4500.0 600.0 150.0 0.0 0.0 0.0 -1.2 0.5 0.0";

    const RunFiles r3 = run(group_input(3, piles, load));
    ASSERT_EQ(r3.status, 0) << r3.files[5];
    ASSERT_EQ(r3.disp.size(), 6u);
    std::vector<CapVector6> f3;
    for (int p = 1; p <= 4; ++p) f3.push_back(pile_head_forces(p, r3.u()));

    const RunFiles r2 = run(group_input(2, piles, load));
    ASSERT_EQ(r2.status, 0) << r2.files[5];
    ASSERT_EQ(r2.disp.size(), 3u);
    // Two dimensions: vertical, horizontal, rotation; three: X, Y, rotation about Z.
    const int in3[3] = {0, 1, 5};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(r3.disp[size_t(in3[i])], r2.disp[size_t(i)], 1e-3 * std::fabs(r2.disp[size_t(i)])) << i;
    for (int i : {2, 3, 4}) EXPECT_LE(std::fabs(r3.disp[size_t(i)]), 1e-12) << i;

    // The two-dimensional head forces in cap axes at the head: the pile's
    // axial, lateral and moment turned by its batter.
    CapVector3 u2;
    for (int i = 1; i <= 3; ++i) u2(i) = r2.disp[size_t(i - 1)];
    for (int p = 1; p <= 4; ++p) {
        PileTransform2D force, p2c, disp, c2p;
        PILE_TRANSFORMS_2D(p, force, p2c, disp, c2p);
        HeadDisp2D uh, ul;
        for (int i = 1; i <= 3; ++i) {
            uh(i) = 0.0;
            for (int k = 1; k <= 3; ++k) uh(i) += disp(i, k) * u2(k);
        }
        for (int i = 1; i <= 3; ++i) {
            ul(i) = 0.0;
            for (int k = 1; k <= 3; ++k) ul(i) += c2p(i, k) * uh(k);
        }
        double q = 0.0, v = 0.0, m = 0.0;
        int st = 0;
        ANALYZE_PILE_2D(p, ul, force, q, v, m, st);
        ASSERT_EQ(st, 0);
        const double local[3] = {q, v, m};
        double f2[3];
        for (int i = 0; i < 3; ++i) {
            f2[i] = 0.0;
            for (int k = 0; k < 3; ++k) f2[i] += p2c(i + 1, k + 1) * local[k];
        }
        // The three-dimensional sum returns the forces on the cap, the
        // two-dimensional one the pile forces: opposite signs.
        const CapVector6& g = f3[size_t(p - 1)];
        const double scale = std::fabs(f2[0]) + std::fabs(f2[1]);
        EXPECT_NEAR(-g(1), f2[0], 1e-3 * scale) << "pile " << p;
        EXPECT_NEAR(-g(2), f2[1], 1e-3 * scale) << "pile " << p;
        EXPECT_NEAR(-g(6), f2[2], 1e-3 * std::fabs(f2[2]) + 1e-3) << "pile " << p;
    }
}

// Reduction factors estimated from the direction of the cap's movement: a
// 3x3 group at 3 diameters (0.61 m piles) under a load along +Y moves along
// +Y, and the factor table of the loading holds, for each pile, the product
// of the power laws over its eight neighbours for a movement along +Y
// (computed by hand, python, with the single-precision constants).
TEST_F(WholeRun3D, GroupFactorTableOfASquareGroupUnderALoadAlongY) {
    const RunFiles r = run(group_input(3, square_group(3 * 0.61), "0.0 900.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0", "1.0", 1, 1));
    ASSERT_EQ(r.status, 0) << r.files[5];
    ASSERT_EQ(r.disp.size(), 6u);
    EXPECT_GT(r.disp[1], 0.0);
    const std::string& pdat = r.files[2];
    const size_t at = pdat.rfind("*REDUCTION FACTORS FOR CLOSELY-SPACED PILE*");
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, pdat.find("* TABLE L *", at));  // the table of the loading, before its TABLE L
    std::istringstream in(pdat.substr(pdat.find('\n', at) + 1));
    std::vector<double> pm(10, 0.0), ym(10, 0.0);
    for (int k = 1; k <= 9; ++k) {
        int p = 0;
        in >> p >> pm[size_t(k)] >> ym[size_t(k)];
        EXPECT_EQ(p, k);
    }
    const double corner_back = 0.5845385358540608;  // (-1, -1)
    const double centre = 0.49615355085729257;      // (0, 0)
    const double middle_front = 0.8052893201664433;  // (+1, 0)
    EXPECT_NEAR(pm[1], corner_back, 1e-7);
    EXPECT_NEAR(pm[3], corner_back, 1e-7);
    EXPECT_NEAR(pm[5], centre, 1e-7);
    EXPECT_NEAR(pm[8], middle_front, 1e-7);
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(ym[size_t(k)], 1.0, 1e-7) << k;
    // The results file carries the same table under its heading.
    EXPECT_NE(r.files[0].find("REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS, COMBINED Y AND Z DIRECTIONS"),
              std::string::npos);
}

TEST_F(WholeRun3D, OneAndFourThreadsWriteTheSameFiles) {
    const std::string load = "4500.0 -500.0 120.0 250.0 -90.0 400.0 -1.0 -0.3 0.6";
    const RunFiles one = run(group_input(3, pier_group(), load, "0.5", 1));
    const RunFiles four = run(group_input(3, pier_group(), load, "0.5", 4));
    ASSERT_EQ(one.status, 0) << one.files[5];
    ASSERT_EQ(four.status, 0) << four.files[5];
    for (size_t k = 0; k < one.files.size(); ++k)
        EXPECT_EQ(WITHOUT_TIME_LINES(one.files[k]), WITHOUT_TIME_LINES(four.files[k])) << k;
}

}  // namespace
