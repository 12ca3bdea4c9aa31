// The three-dimensional analysis of one pile: a pile that meets the bottom of
// the soil profile in its station setup ends with six zero forces and its one
// message, and a head pinned in either plane transmits no torque.
#include "pile/analyze_pile_3d.h"

#include <gtest/gtest.h>

#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_profile.h"
#include "model/user_ls_table.h"
#include "model/user_tr_table.h"
#include "pile/pile_test_model.h"

namespace {

using namespace pile_test;

constexpr const char* BELOW_SOIL =
    "\n\n\n     **** FATAL ERROR ****\n"
    "     THE PILE LENGTH,   0.12E+02( IN), EXTENDS BELOW THE\n"
    "     BOTTOM OF THE DEEPEST LAYER.\n";

// Pile 1 as a vertical pile of the three-dimensional model, on straight user
// curves: axial (-1, -100) .. (1, 100) and torsion (-1, -50) .. (1, 50).
void vertical_3d_pile(const PileModel& pile) {
    RESET_RUN();
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    ONE_PILE(pile);
    PileSections& S = PILE_SECTIONS;
    S.SECT_EIY_TOP(1, 1) = S.SECT_EIY_BOT(1, 1) = pile.EI;
    S.SECT_IY_TOP(1, 1) = S.SECT_IY_BOT(1, 1) = pile.Iz;
    PileGeom& G = PILE_GEOM;
    G.PILE_BETA(1) = NUMERIC_CONSTANTS.PI / 2.0;
    G.PILE_ROW_COUNT(1) = 1.0;
    PILE_CONNECTION.PILE_CONN_2(1) = 1;
    USER_LS_TABLE.USER_LS_NPTS(1) = 2;
    USER_TR_TABLE.USER_TR_NPTS(1) = 2;
    for (int k = 1; k <= 2; ++k) {
        const double x = k == 1 ? -1.0 : 1.0;
        USER_LS_TABLE.USER_LS_DISP(1, k) = x;
        USER_LS_TABLE.USER_LS_LOAD(1, k) = 100.0 * x;
        USER_TR_TABLE.USER_TR_ROT(1, k) = x;
        USER_TR_TABLE.USER_TR_TORQUE(1, k) = 50.0 * x;
    }
    G.PILE_LS_CURVE(1) = 1;
    G.PILE_TR_CURVE(1) = 1;
}

class AnalyzePile3D : public ::testing::Test {
protected:
    RunFolder folder;
};

TEST_F(AnalyzePile3D, PileBelowTheSoilEndsWithZeroForcesAndOneMessage) {
    vertical_3d_pile({.head = 0.0, .length = 12.0, .n = 12});
    NUM_SOIL_LAYERS = 1;
    LAYER_TOP_DEPTH(1) = 0.0;
    LAYER_BOTTOM_DEPTH(1) = 10.0;
    FArray<double, 6> f, u;
    for (int i = 1; i <= 6; ++i) {
        f(i) = 7.0;
        u(i) = 0.01 * i;
    }
    int status = 0;
    const Output out = CAPTURE(folder, [&] { ANALYZE_PILE_3D(1, f, u, status); });
    EXPECT_EQ(status, 3);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f(i), 0.0) << i;
    // No lateral analysis on the stations that were not set up.
    EXPECT_EQ(out.results, BELOW_SOIL);
    EXPECT_EQ(out.log, BELOW_SOIL);
}

TEST_F(AnalyzePile3D, PinnedHeadTransmitsNoTorque) {
    struct Case {
        const char* what;
        int conn1, conn2;
        double torque;  // on the cap, about X
    };
    const Case cases[] = {{"fixed in both planes", 2, 2, -25.0},
                          {"pinned in plane 1", 1, 2, 0.0},
                          {"pinned in plane 2", 2, 1, 0.0},
                          {"rotational spring and fixed", 3, 2, -25.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vertical_3d_pile({.head = 0.0, .length = 400.0, .n = 40});
        ELASTIC_USER_PY(1.0e3);
        NUM_SOIL_LAYERS = 1;
        LAYER_TOP_DEPTH(1) = 0.0;
        LAYER_BOTTOM_DEPTH(1) = 1000.0;
        PILE_CONNECTION.PILE_CONN_1(1) = c.conn1;
        PILE_CONNECTION.PILE_CONN_2(1) = c.conn2;
        PILE_GEOM.PILE_SPRING_1(1) = 1.0e6;
        FArray<double, 6> f, u;
        for (int i = 1; i <= 6; ++i) u(i) = 0.0;
        u(1) = 0.1;   // settlement: axial force 10 on the cap, downward reaction
        u(4) = 0.5;   // twist
        int status = 0;
        CAPTURE(folder, [&] { ANALYZE_PILE_3D(1, f, u, status); });
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(f(1), -10.0, 1e-9);
        EXPECT_NEAR(f(4), c.torque, 1e-9);
        EXPECT_NEAR(f(2), 0.0, 1e-9);
        EXPECT_NEAR(f(3), 0.0, 1e-9);
    }
}

}  // namespace
