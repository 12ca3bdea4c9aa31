// The plate deck: its reading, its echo in the plate echo and the two checks.
#include <gtest/gtest.h>

#include <string>

#include "capplate/plate_deck_fixture.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_flags.h"
#include "zorva.h"

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

// One zero as the echo prints it, 13 characters wide with its two leading blanks, so repeated
// copies line up as columns.
const std::string ZERO_E = "  0.00000E+00";

// The three pieces bring their own leading blanks; nothing is padded here, so a wrong width shows
// as a failed comparison.
std::string node_line(const char* label, const char* x, const char* y) {
    return std::string(" ") + label + x + y + "\n";
}

}  // namespace

// The expected echo is built section by section and compared as one string, so a changed blank
// fails too. The arrays are checked afterwards because the echo does not show where a value was
// stored.
TEST(ReadPlateDeck, SmallDeckIsEchoedAsLaidOut) {
    PlateDeckFixture fx(TWO_SQUARES_DECK());
    ASSERT_EQ(fx.read(), 0) << PlateDeckFixture::error_detail();

    // The title fills 72 characters: 12 of text and 60 blanks.
    std::string want = "TWO ELEMENTS" + std::string(60, ' ') + "\n";
    want +=
        "\n\n NPOIN =  13     NELEM =   2     NVFIX =   1     NCASE =   1     NTYPE =   0     NNODE =   8     "
        "NDOFN =   6\n"
        "\n NMATS =   1     NPROP =   3     NGAUS =   2     NDIME =   2     NSTRE =   8     NEVAB =  48\n"
        "\n NNLOD =   1     NNSTI =   1     NDLOD =   1     NDSTI =   1     NCLOD =   1     NCSTI =   1 NCTSTI =   1\n"
        "\n    DT =    0.5000      TINI =    0.0000     TEND  =    1.0000     DTMIN =    0.1000     MAXITER =   20\n";
    // Elements are shown by label but their nodes by record number, corners first and then
    // mid-sides: element 11 has corners 1, 3, 11, 9 and mid-sides 2, 7, 10, 6.
    want +=
        "\n\n ELEMENT   PROPERTY      NODE NUMBERS\n"
        "      11       1       1       3      11       9       2       7      10       6\n"
        "      12       1       3       5      13      11       4       8      12       7\n";
    want += "\n\n   NODAL POINT COORDINATES\n     NODE          X            Y\n";
    const char* x[] = {"       0.0000", "       0.5000", "       1.0000", "       1.5000", "       2.0000"};
    const char* y[] = {"       0.0000", "       0.5000", "       1.0000"};
    // The middle row has three nodes instead of five, as an eight-node element has no centre node:
    // 5 + 3 + 5 = 13.
    want += node_line("     101", x[0], y[0]) + node_line("     102", x[1], y[0]) + node_line("     103", x[2], y[0]) +
            node_line("     104", x[3], y[0]) + node_line("     105", x[4], y[0]) + node_line("     106", x[0], y[1]) +
            node_line("     107", x[2], y[1]) + node_line("     108", x[4], y[1]) + node_line("     109", x[0], y[2]) +
            node_line("     110", x[1], y[2]) + node_line("     111", x[2], y[2]) + node_line("     112", x[3], y[2]) +
            node_line("     113", x[4], y[2]);
    want += "\n\n RESTRAINED NODES\n    NODF  CODF       FIXED VALUES\n";
    want += "     101  111111" + repeat(ZERO_E, 6) + "\n";
    want += "\n\n  MATERIAL PROPERTIES\n  NUMBER       YOUNG MODULUS POISSON RATIO   THICKNESS   \n";
    want += "     1         0.300000E+08  0.200000E+00  0.500000E+00\n";
    want += "\n\n NODAL LOADS\n    NODE,           VALUES\n";
    want += "     103    0.10000E+01  0.20000E+01  0.30000E+01  0.40000E+01  0.50000E+01  0.60000E+01\n";
    want += "\n\n NODAL STIFFNESSES\n    NODE,           VALUES\n";
    want += "     105    0.10000E+02" + repeat(ZERO_E, 5) + "\n";
    want += "\n\n DISTRIBUTED LOADS\n  ELEMENT           VALUES\n";
    want += "      12  " + repeat(ZERO_E, 2) + " -0.15000E+01" + repeat(ZERO_E, 3) + "\n";
    want += "\n\n DISTRIBUTED STIFFNESSES\n  ELEMENT           VALUES\n";
    want += "      11  " + repeat(ZERO_E, 2) + "  0.10000E+03" + repeat(ZERO_E, 3) + "\n";
    want += "\n\n CONCENTRATED LOADS\n     X        Y            VALUES\n";
    want += "     0.5000    0.2500  " + repeat(ZERO_E, 2) + " -0.10000E+02" + repeat(ZERO_E, 3) + "\n";
    want += "\n\n CONCENTRATED STIFFNESSES\n     X        Y            VALUES\n";
    want += "     1.5000    0.7500  " + repeat(ZERO_E, 2) + "  0.50000E+04" + repeat(ZERO_E, 3) + "\n";
    want += "\n\n EDGE LOADS\n   ELEM    SIDE    DOF             VALUES\n";
    // Edge records name the element by number, 2, where the distributed load above shows the
    // label, 12.
    want += "       2       2       3    0.10000E+01  0.20000E+01  0.15000E+01\n";
    want += "\n\n EDGE STIFFNESS\n   ELEM    SIDE    DOF             VALUES\n";
    want += "       1       4       1  " + repeat("  0.70000E+01", 3) + "\n";
    want += "\n\n CONCENTRATED TOTAL STIFFNESSES\n       X          Y \n";
    want += "     1.0000    0.5000\n";
    // Element 1 brings 8 * 6 = 48 equations. The three nodes shared with element 2 keep 18 of them
    // in the front and its five new nodes add 30, which gives 48 again.
    want += "\n\n MAXIMUM FRONTWIDTH ENCOUNTERED =   48\n";
    EXPECT_EQ(fx.echo(), want);

    // Stored as read, at the numbers of the records.
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    const PlateFeControl& c = PLATE_FE_CONTROL;
    EXPECT_EQ(c.FRONT_SIZE, 60);
    EXPECT_EQ(c.NEVAB, 48);
    EXPECT_EQ(a.ELEMENT_NODES(3, 2), 13);
    EXPECT_EQ(a.ELEMENT_LABEL(2), 12);
    EXPECT_EQ(a.NODE_LABEL(13), 113);
    EXPECT_DOUBLE_EQ(a.NODE_COORDS(1, 12), 1.5);
    EXPECT_DOUBLE_EQ(a.MATERIAL_PROPS(1, 1), 3.0E7);
    // The echo shows label 103; the array holds record number 3.
    EXPECT_EQ(a.NODAL_LOAD_NODE(1), 3);
    EXPECT_EQ(a.EDGE_LOAD_KEY(2, 1), 2);
    EXPECT_DOUBLE_EQ(a.EDGE_STIFF(3, 1), 7.0);
    // The points, located: the load in element 1 at (0, -0.5), the spring in
    // element 2 at (0, 0.5), the pile point on the shared side at xi = 1 of
    // element 1.
    EXPECT_EQ(a.CONC_LOAD_ELEMENT(1), 1);
    // Element 1 spans 0 to 1 in both directions, so (0.5, 0.25) maps to 2 * 0.5 - 1 = 0 and 2 *
    // 0.25 - 1 = -0.5.
    EXPECT_NEAR(a.CONC_LOAD_POINT(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(a.CONC_LOAD_POINT(2, 1), -0.5, 1e-12);
    EXPECT_EQ(a.CONC_STIFF_ELEMENT(1), 2);
    EXPECT_NEAR(a.CONC_STIFF_POINT(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(a.CONC_STIFF_POINT(2, 1), 0.5, 1e-12);
    // The point (1.0, 0.5) lies in both elements, at xi = -1 of element 2, so this also fixes
    // which one is chosen: the lower-numbered.
    EXPECT_EQ(a.PILE_POINT_ELEMENT(1), 1);
    EXPECT_NEAR(a.PILE_POINT(1, 1), 1.0, 1e-9);
    EXPECT_NEAR(a.PILE_POINT(2, 1), 0.0, 1e-12);
}
