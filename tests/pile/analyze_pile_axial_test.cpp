// Axial and torsional head response: the force rules on and off the curves,
// their warning records and counters, the load distribution and the initial
// slopes.
#include "pile/analyze_pile_axial.h"

#include <memory>
#include <string>

#include "model/gen_ls_table.h"
#include "model/gen_tr_table.h"
#include "model/solver_status_words.h"
#include "model/user_ls_table.h"
#include "model/user_tr_table.h"
#include "pile_test_model.h"
#include "soil/axial/ls_curve.h"
#include "soil/axial_test_model.h"

namespace {

using namespace pile_test;

// User curve 1 and torsion curve 1 of pile 1: (-1, -100), (0, 0), (1, 50), (2, 80).
void user_curves() {
    const double x[4] = {-1.0, 0.0, 1.0, 2.0};
    const double f[4] = {-100.0, 0.0, 50.0, 80.0};
    USER_LS_TABLE.USER_LS_NPTS(1) = 4;
    USER_TR_TABLE.USER_TR_NPTS(1) = 4;
    for (int k = 1; k <= 4; ++k) {
        USER_LS_TABLE.USER_LS_DISP(1, k) = x[k - 1];
        USER_LS_TABLE.USER_LS_LOAD(1, k) = f[k - 1];
        USER_TR_TABLE.USER_TR_ROT(1, k) = x[k - 1];
        USER_TR_TABLE.USER_TR_TORQUE(1, k) = f[k - 1];
    }
    PILE_GEOM.NPILE = 1;
    PILE_GEOM.PILE_LS_CURVE(1) = 1;
    PILE_GEOM.PILE_TR_CURVE(1) = 1;
    PILE_GEOM.PILE_AXIAL_FACTOR(1) = 1.0;
}

std::string record(const std::string& text, const std::string& l1, const std::string& u, const std::string& end,
                   const std::string& l2, const std::string& f) {
    return "\n     ** WARNING **  " + text + "  PILE GROUP    1\n" + std::string(20, ' ') + l1 + u + " > " + end +
           "     " + l2 + f + "\n";
}

class AxialHead : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_RUN();
        user_curves();
    }
    // Runs F with the warnings scratch file open and returns what it got.
    template <class F>
    std::string warnings(F f) {
        UNIT_OPEN(PILE_WARNINGS_SCRATCH_FILE, folder.path("warn.tmp"), UnitMode::WRITE_NEW);
        f();
        UNIT_CLOSE(PILE_WARNINGS_SCRATCH_FILE);
        return folder.read_file("warn.tmp");
    }
    RunFolder folder;
};

TEST_F(AxialHead, ForceOnTheCurve) {
    struct Case {
        double u, F;
    };
    for (const Case& c : {Case{0.0, 0.0}, Case{1.0, 50.0}, Case{0.5, 25.0}, Case{1.5, 65.0}, Case{-0.25, -25.0},
                          Case{2.0, 80.0}, Case{-1.0, -100.0}}) {
        HeadDisp2D ul;
        ul(1) = c.u;
        AXIAL_PROFILE_ARRAY move, load;
        move.fill(7.0);
        load.fill(7.0);
        double F = -1.0;
        int status = 0;
        SOLVER_STATUS_WORDS.WARN_PASS = 1;
        ANALYZE_PILE_AXIAL(1, F, ul, move, load, status);
        EXPECT_EQ(F, c.F) << c.u;
        for (int s = 1; s <= MAX_STATIONS; ++s) EXPECT_EQ(move(s) + load(s), 0.0) << c.u;
    }
    EXPECT_EQ(SOLVER_STATUS_WORDS.FAIL_COUNTERS.FAIL_BEARING_COUNT, 0);
    EXPECT_EQ(SOLVER_STATUS_WORDS.FAIL_COUNTERS.FAIL_PULLOUT_COUNT, 0);
}

// Off the curve: the force, the record of the residual pass and its counter,
// for both axial routines and the torsion routine.
TEST_F(AxialHead, OffCurveRulesTable) {
    enum Routine { AX2D, AX3D, TORSION };
    struct Case {
        Routine routine;
        double u;
        int hold;
        double F;
        const char* text;
        const char* end;  // E12.4 of the end point passed
        const char* force;
        int bearing, pullout, torsion;
    };
    const Case cases[] = {
        {AX2D, 3.0, 1, 80.0, "MAXIMUM LOAD REACHED IN BEARING  ", "  0.2000E+01", "  0.8000E+02", 1, 0, 0},
        {AX2D, 3.0, 0, 0.0, "APPARENT FAILURE IN BEARING     ", "  0.2000E+01", "  0.0000E+00", 1, 0, 0},
        {AX2D, -3.0, 1, -100.0, "MAXIMUM LOAD REACHED IN PULLOUT  ", " -0.1000E+01", " -0.1000E+03", 0, 1, 0},
        {AX2D, -3.0, 0, 0.0, "APPARENT FAILURE IN PULL OUT    ", " -0.1000E+01", "  0.0000E+00", 0, 1, 0},
        {AX3D, 3.0, 1, 80.0, "REACHED MAXIMUM LOAD IN BEARING  ", "  0.2000E+01", "  0.8000E+02", 1, 0, 0},
        {AX3D, 3.0, 0, 0.0, "APPARENT FAILURE IN BEARING    ,", "  0.2000E+01", "  0.0000E+00", 1, 0, 0},
        {AX3D, -3.0, 1, -100.0, "REACHED MAXIMUM LOAD IN PULLOUT  ", " -0.1000E+01", " -0.1000E+03", 0, 1, 0},
        {AX3D, -3.0, 0, 0.0, "APPARENT FAILURE IN PULL OUT    ", " -0.1000E+01", "  0.0000E+00", 0, 1, 0},
        {TORSION, 3.0, 1, 80.0, "MAXIMUM MOMENT REACHED IN TORSION ", "  0.2000E+01", "  0.8000E+02", 0, 0, 1},
        {TORSION, 3.0, 0, 0.0, "APPARENT FAILURE IN TORSION     ", "  0.2000E+01", "  0.0000E+00", 0, 0, 1},
        {TORSION, -3.0, 1, -100.0, "MAXIMUM MOMENT REACHED IN TORSION ", " -0.1000E+01", " -0.1000E+03", 0, 0, 1},
        {TORSION, -3.0, 0, 0.0, "APPARENT FAILURE IN TORSION     ", " -0.1000E+01", "  0.0000E+00", 0, 0, 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.text) + " u=" + std::to_string(c.u);
        for (const int pass : {1, 0}) {
            SOLVER_STATUS_WORDS = SolverStatusWords{};
            SOLVER_STATUS_WORDS.WARN_PASS = pass;
            INPUT_CONTROL_RECORD.HOLD_CURVE_MAX = c.hold;
            double F = -1.0;
            const std::string got = warnings([&] {
                int status = 0;
                AXIAL_PROFILE_ARRAY move, load;
                HeadDisp3D ul3;
                if (c.routine == AX2D) {
                    HeadDisp2D ul;
                    ul(1) = c.u;
                    ANALYZE_PILE_AXIAL(1, F, ul, move, load, status);
                } else if (c.routine == AX3D) {
                    ul3(1) = c.u;
                    AXIAL_RESPONSE_3D(1, F, ul3, move, load, status);
                } else {
                    ul3(4) = c.u;
                    TORSION_RESPONSE(1, F, ul3);
                }
            });
            EXPECT_EQ(F, c.F) << what;
            const auto& k = SOLVER_STATUS_WORDS.FAIL_COUNTERS;
            if (pass == 1) {
                const bool torsion = c.routine == TORSION;
                const std::string u = c.u > 0 ? "  0.3000E+01" : " -0.3000E+01";
                EXPECT_EQ(got, record(c.text, torsion ? "ROTATION =" : "AX. DISP.=", u, c.end,
                                      torsion ? "T. MOMENT=" : "AX. FORCE=", c.force))
                    << what;
                EXPECT_EQ(k.FAIL_BEARING_COUNT, c.bearing) << what;
                EXPECT_EQ(k.FAIL_PULLOUT_COUNT, c.pullout) << what;
                EXPECT_EQ(k.FAIL_TORSION_COUNT, c.torsion) << what;
            } else {
                // Outside the residual pass: the same force, nothing written or counted.
                EXPECT_EQ(got, "") << what;
                EXPECT_EQ(k.FAIL_BEARING_COUNT + k.FAIL_PULLOUT_COUNT + k.FAIL_TORSION_COUNT, 0) << what;
            }
        }
    }
}

// Initial slopes; the axial slope of a curve whose first point at or beyond 0
// is its last point, or that has none, is the slope of its last segment (not a
// read past the curve's end).
TEST_F(AxialHead, InitialSlopes) {
    struct Case {
        std::vector<double> x, f;
        double axial, torsion;
    };
    const std::vector<Case> cases = {
        {{-1, 0, 1, 2}, {-100, 0, 50, 80}, 50.0, 100.0},
        {{-2, -1, 0}, {-10, -5, 0}, 5.0, 5.0},
        {{-3, -2, -1}, {-30, -10, -5}, 5.0, 5.0},
        {{0, 2, 4}, {0, 10, 12}, 1.0, 5.0},  // the segment that starts at the second point
    };
    for (const Case& c : cases) {
        const int n = int(c.x.size());
        USER_LS_TABLE.USER_LS_NPTS(1) = n;
        USER_TR_TABLE.USER_TR_NPTS(1) = n;
        for (int k = 1; k <= 5; ++k) {
            const double x = k <= n ? c.x[k - 1] : 99.0;  // points past the end must not be read
            const double f = k <= n ? c.f[k - 1] : 1e9;
            USER_LS_TABLE.USER_LS_DISP(1, k) = USER_TR_TABLE.USER_TR_ROT(1, k) = x;
            USER_LS_TABLE.USER_LS_LOAD(1, k) = USER_TR_TABLE.USER_TR_TORQUE(1, k) = f;
        }
        double a = 0.0, t = 0.0;
        AXIAL_CURVE_SLOPE(1, a);
        TORSION_CURVE_SLOPE(1, t);
        EXPECT_EQ(a, c.axial) << n;
        EXPECT_EQ(t, c.torsion) << n;
    }
    // A generated curve is referred to by minus its number.
    GEN_LS_TABLE.GEN_LS_NPTS(2) = 3;
    const double gx[3] = {-0.5, 0.0, 0.5}, gf[3] = {-20.0, 0.0, 20.0};
    for (int k = 1; k <= 3; ++k) {
        GEN_LS_TABLE.GEN_LS_DISP(2, k) = gx[k - 1];
        GEN_LS_TABLE.GEN_LS_LOAD(2, k) = gf[k - 1];
    }
    PILE_GEOM.PILE_LS_CURVE(1) = -2;
    double a = 0.0;
    AXIAL_CURVE_SLOPE(1, a);
    EXPECT_EQ(a, 40.0);
}

// With the axial load variation, a pile on a user curve keeps zero profiles
// and the interpolated force; a pile on a generated curve takes the head
// force from the distribution and its load profile times the axial factor.
TEST(AxialHeadDistribution, VariationOfTheAxialLoad) {
    AXIAL_TEST_MODEL();
    int status = 0, npts = 0;
    LS_HALF_ARRAY lh, mh;
    for (int mode : {1, 2}) COMPUTE_AXIAL_LS_CURVE(1, mode, 1, 1, status, npts, lh, mh);
    ASSERT_EQ(status, 0);
    CURRENT_LOADING_CONTROL.AXIAL_VARIATION_FLAG = 1;
    user_curves();
    PILE_GEOM.NPILE = 2;
    HeadDisp2D ul;
    ul(1) = 0.5;
    auto move = std::make_unique<AXIAL_PROFILE_ARRAY>();
    auto load = std::make_unique<AXIAL_PROFILE_ARRAY>();
    double F = 0.0;
    ANALYZE_PILE_AXIAL(1, F, ul, *move, *load, status);
    EXPECT_EQ(F, 25.0);
    for (int s = 1; s <= MAX_STATIONS; ++s) EXPECT_EQ((*move)(s) + (*load)(s), 0.0);

    // Generated curve 1 of property 1 (its points from the curve of the
    // property), the axial factor 2.
    GEN_LS_TABLE.GEN_LS_NPTS(1) = NUM_LS_POINTS;
    for (int r = 1; r <= NUM_LS_POINTS; ++r) {
        GEN_LS_TABLE.GEN_LS_DISP(1, r) = AXIAL_LS_CURVE(1, r, LS_HEAD_MOVE);
        GEN_LS_TABLE.GEN_LS_LOAD(1, r) = AXIAL_LS_CURVE(1, r, LS_HEAD_LOAD);
    }
    PILE_GEOM.PILE_LS_CURVE(1) = -1;
    PILE_GEOM.PILE_AXIAL_FACTOR(1) = 2.0;
    const double u = AXIAL_LS_CURVE(1, 13, LS_HEAD_MOVE);
    ul(1) = u;
    ANALYZE_PILE_AXIAL(1, F, ul, *move, *load, status);
    ASSERT_EQ(status, 0);
    // The distribution reproduces the curve's point: head movement and load.
    EXPECT_EQ(F, AXIAL_LS_CURVE(1, 13, LS_HEAD_LOAD));
    EXPECT_EQ((*move)(4), u);
    EXPECT_EQ((*load)(4), 2.0 * F);
    EXPECT_EQ((*load)(24), 2.0 * AXIAL_LS_CURVE(1, 13, LS_TIP_LOAD));
    EXPECT_EQ((*move)(24), AXIAL_LS_CURVE(1, 13, LS_TIP_MOVE));
}

}  // namespace
