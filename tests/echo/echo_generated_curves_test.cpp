// The curves generated from the soil profile for the generation lists:
// Tables H and I and the plot output file compared with text written by hand
// from the layouts, with the points of tests/soil/axial_ls_reference.py (the
// model of tests/soil/axial_test_model.h); the stored tables and the piles'
// references -e; a generator's failure on a later curve; and whole runs that
// end during the echo with the status of the failure.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/axial_ls_curve.h"
#include "model/curve_gen_lists.h"
#include "model/gen_ls_table.h"
#include "model/gen_tr_table.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/unit_labels.h"
#include "model/user_ls_curves.h"
#include "report/unit_labels.h"
#include "soil/axial_test_model.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// Echo lines (displacement, load in kips) and plot lines (point, load,
// displacement) of the load-settlement curve of pile 1: points 1 to 19 are
// the reference rows 1 to 19 of tests/soil/ls_curve_test.cpp.
const char* const GEN_LS_ECHO[19] = {
    "              -2.12587             -96.0126 ",
    "              -1.11958             -92.7984 ",
    "              -0.61644             -91.1912 ",
    "              -0.18151             -73.7795 ",
    "              -0.11183             -65.3946 ",
    "            -0.0318945             -29.6787 ",
    "            -0.0164447             -15.1876 ",
    "          -3.20872E-03             -2.88852 ",
    "          -3.18656E-04             -0.28467 ",
    "               0.00000              0.00000 ",
    "           3.17576E-03              3.03521 ",
    "           7.73375E-03              7.25675 ",
    "             0.0271939              25.9904 ",
    "             0.0443367              41.8427 ",
    "               0.12754              70.8464 ",
    "               0.20016              80.3478 ",
    "               0.64585              100.976 ",
    "               1.15576              104.836 ",
    "               2.16901              110.367 ",
};

const char* const GEN_LS_PLOT[19] = {
    "              1               -96012.6374             -2.12586622 ",
    "              2               -92798.3632             -1.11958078 ",
    "              3               -91191.2206             -0.61643804 ",
    "              4               -73779.5204             -0.18151230 ",
    "              5               -65394.6334             -0.11182652 ",
    "              6               -29678.7415           -0.0318944906 ",
    "              7               -15187.5699           -0.0164446590 ",
    "              8               -2888.52054         -3.20872093E-03 ",
    "              9               -284.672908         -3.18655802E-04 ",
    "             10                0.00000000              0.00000000 ",
    "             11                3035.21224          3.17575705E-03 ",
    "             12                7256.75049          7.73374577E-03 ",
    "             13                25990.3926            0.0271939272 ",
    "             14                41842.7400            0.0443367280 ",
    "             15                70846.4257              0.12753612 ",
    "             16                80347.7772              0.20016147 ",
    "             17                100975.976              0.64584677 ",
    "             18                104835.748              1.15575993 ",
    "             19                110367.264              2.16900999 ",
};

const char* const GEN_TR_ECHO[19] = {
    "              -0.11976         -7.54669E+06 ",
    "            -0.0642372         -7.58909E+06 ",
    "            -0.0364943         -7.62250E+06 ",
    "            -0.0121833         -5.98965E+06 ",
    "          -7.25670E-03         -4.23927E+06 ",
    "          -1.57412E-03         -1.01698E+06 ",
    "          -7.87058E-04         -5.08490E+05 ",
    "          -1.57412E-04         -1.01698E+05 ",
    "          -1.57412E-05             -10169.8 ",
    "               0.00000              0.00000 ",
    "           1.57412E-05              10169.8 ",
    "           1.57412E-04          1.01698E+05 ",
    "           7.87058E-04          5.08490E+05 ",
    "           1.57412E-03          1.01698E+06 ",
    "           7.25670E-03          4.23927E+06 ",
    "             0.0121833          5.98965E+06 ",
    "             0.0364943          7.62250E+06 ",
    "             0.0642372          7.58909E+06 ",
    "               0.11976          7.54669E+06 ",
};

const char* const GEN_TR_PLOT[19] = {
    "              1               -7546691.76             -0.11975560 ",
    "              2               -7589086.28           -0.0642372210 ",
    "              3               -7622499.26           -0.0364942802 ",
    "              4               -5989650.27           -0.0121832977 ",
    "              5               -4239266.67         -7.25670041E-03 ",
    "              6               -1016979.79         -1.57411690E-03 ",
    "              7               -508489.895         -7.87058450E-04 ",
    "              8               -101697.986         -1.57411701E-04 ",
    "              9               -10169.7979         -1.57411690E-05 ",
    "             10                0.00000000              0.00000000 ",
    "             11                10169.7979          1.57411690E-05 ",
    "             12                101697.986          1.57411701E-04 ",
    "             13                508489.895          7.87058450E-04 ",
    "             14                1016979.79          1.57411690E-03 ",
    "             15                4239266.67          7.25670041E-03 ",
    "             16                5989650.27            0.0121832977 ",
    "             17                7622499.26            0.0364942802 ",
    "             18                7589086.28            0.0642372210 ",
    "             19                7546691.76              0.11975560 ",
};

std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\n";
    return out;
}

std::string block(const char* const (&ls)[19]) {
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\n";
    return out;
}

const std::string TABLE_H = lines({"", "", "", "     * TABLE H *   AXIAL LOAD VS DISPLACEMENT "});
const std::string TABLE_I = lines({"", "", "", "     * TABLE I *   TORS. MOM. VS ANGLE ROT. "});

// The soil of the model with a clay layer whose e50 is (almost) zero, and
// pile 3, a driven pile whose tip stands in that clay: its curves fail.
void clay_tip_without_e50() {
    AXIAL_TEST_SOIL({{1, 0.0, 240.0, 0.035, 0.035, 2.5, 2.5, 0.0, 0.0, 1e-20, 1e-20},
                     {4, 240.0, 720.0, 0.04, 0.04, 0.0, 0.0, 32.0, 36.0, 0.0, 0.0}});
    AXIAL_TEST_PILE(3, 3, -24.0, 24.0);
    AXIAL_TEST_PROPERTY(3, 200.0, 10, 1);
    AXIAL_TEST_SECTION(3, 200.0, 18.0, 29e6, 30.0, 30.0);
}

class EchoGeneratedCurves : public ::testing::Test {
protected:
    void SetUp() override {
        AXIAL_TEST_MODEL();
        NUM_LS_POINTS = 0;  // set by the echo
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("run.plot"), UnitMode::WRITE_NEW), 0);
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }
    std::string echo_text() {
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    std::string plot_text() {
        UNIT_CLOSE(PLOT_OUTPUT_FILE);
        return folder.read_file("run.plot");
    }
    RunFolder folder;
};

// Two list entries naming pile 1 give two identical curves of 19 points;
// the pile that asks for a generated curve refers to it as -e, the pile with
// a user curve keeps its reference. Forces in the echo in kips, on the plot
// output file as stored.
TEST_F(EchoGeneratedCurves, AxialCurvesOfTheGenerationList) {
    INPUT_CONTROL_RECORD.KIPS_FLAG = 1;
    SET_UNIT_LABELS(1, 1);
    INPUT_CONTROL_RECORD.USER_LS_FLAG = 1;
    UserLsCurves& u = USER_LS_CURVES;
    u.NUM_USER_LS = 1;
    u.ULS_NPTS(1) = 2;
    u.ULS_LOAD(1, 1) = 10000.0;
    u.ULS_DISP(1, 1) = 0.1;
    u.ULS_LOAD(1, 2) = 20000.0;
    u.ULS_DISP(1, 2) = 0.3;
    CurveGenLists& lists = CURVE_GEN_LISTS;
    lists.NUM_LS_GEN = 2;
    lists.LS_GEN_PILE(1) = 1;
    lists.LS_GEN_PILE(2) = 1;
    PileGeom& g = PILE_GEOM;
    g.PILE_LS_CURVE(1) = 0;
    g.PILE_LS_GEN_CURVE(1) = 2;
    g.PILE_LS_CURVE(2) = 1;
    g.PILE_LS_GEN_CURVE(2) = 1;

    int status = 0;
    BUILD_AXIAL_CURVES(status);
    ASSERT_EQ(status, 0);

    const std::string heading = "       DISPLACEMENT, IN       AXIAL LOAD,KIP";
    std::string want = TABLE_H + lines({"", "     USER DEFINED AXIAL LOAD-DISPLACEMENT CURVES", "",
                                        "       NUM OF CURVES  1", "", "        CURVE  1          NUM OF POINTS  2",
                                        "", heading, "             0.1000000              10.0000 ",
                                        "               0.30000              20.0000 ", "",
                                        "     AXIAL LOAD-DISPLACEMENT CURVES GENERATED INTERNALLY ", "",
                                        "       NUM OF CURVES  2"});
    std::string plot = lines({"     * AXIAL LOAD-DISPLACEMENT CURVES *", "         2"});
    for (int e = 1; e <= 2; ++e) {
        want += lines({"", "        CURVE  " + std::to_string(e) + "          NUM OF POINTS 19", "", heading}) +
                block(GEN_LS_ECHO);
        plot += "         " + std::to_string(e) + "    " + std::to_string(e) + "   19\n" + block(GEN_LS_PLOT);
    }
    EXPECT_EQ(echo_text(), want);
    EXPECT_EQ(plot_text(), plot);

    const GenLsTable& t = GEN_LS_TABLE;
    EXPECT_EQ(t.NUM_GEN_LS, 2);
    EXPECT_EQ(NUM_LS_POINTS, 19);
    for (int e = 1; e <= 2; ++e) {
        EXPECT_EQ(t.LS_GEN_PILE_COPY(e), 1);
        ASSERT_EQ(t.GEN_LS_NPTS(e), 19);
        // The points of the generator's halves: the uplift half negated and
        // reversed, the origin at point 10, then the compression half.
        for (int k = 1; k <= 19; ++k) {
            EXPECT_EQ(t.GEN_LS_DISP(e, k), AXIAL_LS_CURVE(1, k, LS_HEAD_MOVE)) << e << " " << k;
            EXPECT_EQ(t.GEN_LS_LOAD(e, k), AXIAL_LS_CURVE(1, k, LS_HEAD_LOAD)) << e << " " << k;
            EXPECT_EQ(t.GEN_LS_DISP(e, k) < 0.0, k < 10) << e << " " << k;
        }
        EXPECT_EQ(t.GEN_LS_DISP(e, 10), 0.0);
        EXPECT_EQ(t.GEN_LS_LOAD(e, 10), 0.0);
    }
    EXPECT_EQ(g.PILE_LS_CURVE(1), -2);
    EXPECT_EQ(g.PILE_LS_CURVE(2), 1);
}

// A generator failure on the second of three curves: curve 1 stays stored,
// nothing more is generated, Table H ends after its heading (there are no
// user curves) and the step returns the generator's status.
TEST_F(EchoGeneratedCurves, FailureOnTheSecondCurveKeepsTheFirst) {
    clay_tip_without_e50();
    CurveGenLists& lists = CURVE_GEN_LISTS;
    lists.NUM_LS_GEN = 3;
    lists.LS_GEN_PILE(1) = 1;
    lists.LS_GEN_PILE(2) = 3;
    lists.LS_GEN_PILE(3) = 1;
    PileGeom& g = PILE_GEOM;
    const int gen[] = {1, 3, 2};
    for (int p = 1; p <= 3; ++p) {
        g.PILE_LS_CURVE(p) = 0;
        g.PILE_LS_GEN_CURVE(p) = gen[p - 1];
    }

    int status = 0;
    BUILD_AXIAL_CURVES(status);
    EXPECT_EQ(status, ZORVA_STATUS_LS_CURVE_NO_E50);
    EXPECT_EQ(echo_text(), TABLE_H);
    EXPECT_EQ(plot_text(), "");

    const GenLsTable& t = GEN_LS_TABLE;
    ASSERT_EQ(t.GEN_LS_NPTS(1), 19);
    for (int k = 1; k <= 19; ++k) {
        EXPECT_EQ(t.GEN_LS_DISP(1, k), AXIAL_LS_CURVE(1, k, LS_HEAD_MOVE)) << k;
        EXPECT_EQ(t.GEN_LS_LOAD(1, k), AXIAL_LS_CURVE(1, k, LS_HEAD_LOAD)) << k;
    }
    EXPECT_NE(t.GEN_LS_LOAD(1, 19), 0.0);
    EXPECT_EQ(t.GEN_LS_NPTS(2), 0);
    EXPECT_EQ(t.GEN_LS_NPTS(3), 0);
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(t.GEN_LS_LOAD(2, k), 0.0) << k;
    // The references were rewritten before the curves were generated.
    EXPECT_EQ(g.PILE_LS_CURVE(1), -1);
    EXPECT_EQ(g.PILE_LS_CURVE(2), -3);
    EXPECT_EQ(g.PILE_LS_CURVE(3), -2);
}

// The torsion list names the drilled shaft (pile 2); both piles ask for the
// generated curve. Torques as stored (English units without kips).
TEST_F(EchoGeneratedCurves, TorsionCurvesOfTheGenerationList) {
    CurveGenLists& lists = CURVE_GEN_LISTS;
    lists.NUM_TR_GEN = 1;
    lists.TR_GEN_PILE(1) = 2;
    PileGeom& g = PILE_GEOM;
    for (int p : {1, 2}) {
        g.PILE_TR_CURVE(p) = 0;
        g.PILE_TR_GEN_CURVE(p) = 1;
    }

    int status = 0;
    BUILD_TORSION_CURVES(status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(echo_text(), TABLE_I + lines({"", "     TORQUE-ROTATION CURVES GENERATED INTERNALLY ", "",
                                            "       NUM OF CURVES  1", "",
                                            "        CURVE  1          NUM OF POINTS 19", "",
                                            "         ROT. ANGLE,Rad.     TORS.MOMEN,LBS-IN"}) +
                               block(GEN_TR_ECHO));
    EXPECT_EQ(plot_text(), lines({"     * TORQUE-ROTATION CURVES *", "         1", "         1    1   19"}) +
                               block(GEN_TR_PLOT));

    const GenTrTable& t = GEN_TR_TABLE;
    EXPECT_EQ(t.NUM_GEN_TR, 1);
    EXPECT_EQ(t.TR_GEN_PILE_COPY(1), 2);
    EXPECT_EQ(t.GEN_TR_NPTS(1), 19);
    EXPECT_EQ(t.GEN_TR_ROT(1, 10), 0.0);
    EXPECT_EQ(t.GEN_TR_TORQUE(1, 10), 0.0);
    for (int k = 1; k <= 9; ++k) {
        // Odd about the origin.
        EXPECT_EQ(t.GEN_TR_ROT(1, 10 - k), -t.GEN_TR_ROT(1, 10 + k)) << k;
        EXPECT_EQ(t.GEN_TR_TORQUE(1, 10 - k), -t.GEN_TR_TORQUE(1, 10 + k)) << k;
    }
    EXPECT_EQ(g.PILE_TR_CURVE(1), -1);
    EXPECT_EQ(g.PILE_TR_CURVE(2), -1);
    // The torsion curves do not set the axial point count.
    EXPECT_EQ(NUM_LS_POINTS, 0);
}

TEST_F(EchoGeneratedCurves, TorsionFailureOnTheSecondCurveKeepsTheFirst) {
    clay_tip_without_e50();
    CurveGenLists& lists = CURVE_GEN_LISTS;
    lists.NUM_TR_GEN = 2;
    lists.TR_GEN_PILE(1) = 2;
    lists.TR_GEN_PILE(2) = 3;
    PileGeom& g = PILE_GEOM;
    g.PILE_TR_CURVE(2) = 0;
    g.PILE_TR_GEN_CURVE(2) = 1;
    g.PILE_TR_CURVE(3) = 0;
    g.PILE_TR_GEN_CURVE(3) = 2;
    g.PILE_TR_CURVE(1) = 0;
    g.PILE_TR_GEN_CURVE(1) = 1;

    int status = 0;
    BUILD_TORSION_CURVES(status);
    EXPECT_EQ(status, ZORVA_STATUS_TORQUE_CURVE_NO_E50);
    EXPECT_EQ(echo_text(), TABLE_I);
    EXPECT_EQ(plot_text(), "");
    const GenTrTable& t = GEN_TR_TABLE;
    EXPECT_EQ(t.GEN_TR_NPTS(1), 19);
    EXPECT_GT(t.GEN_TR_TORQUE(1, 19), 0.0);
    EXPECT_LT(t.GEN_TR_TORQUE(1, 1), 0.0);
    EXPECT_EQ(t.GEN_TR_NPTS(2), 0);
}

// ---- Whole runs ---------------------------------------------------------------

// Runs the two-dimensional example with one edit through the entry; returns
// the status and leaves the run files in the folder.
int run_edited_example(RunFolder& folder, const std::string& from, const std::string& to, int times) {
    std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/example2d.inp"));
    for (int i = 0; i < times; ++i) {
        const std::size_t at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the example no longer holds \"" << from << "\"";
            return -1;
        }
        text.replace(at, from.size(), to);
    }
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    return IZORVA(ZORVA_REQUEST_CODE);
}

std::string plot_file(const RunFolder& folder) {
    return folder.read_file(RunFolder::record_file(UNIT_RECORD(PLOT_OUTPUT_FILE)));
}

// The stiff clay at the pile tips without e50: the first generated curve
// fails, and the run ends with the message of the status after Table H's
// heading.
TEST(EchoGeneratedCurvesRun, GeneratorFailureEndsTheRunWithItsMessage) {
    RunFolder folder;
    const int status = run_edited_example(folder, "0.0 0.0 0.0 0.005 0.0", "0.0 0.0 0.0 1.0E-20 0.0", 2);
    EXPECT_EQ(status, ZORVA_STATUS_LS_CURVE_NO_E50);
    const std::string log = folder.read_file("run.log");
    EXPECT_NE(log.find("\n     * ERROR IN ANALYSIS *\n      LS CURVE, E50 VALUE IS ZERO\n"), std::string::npos) << log;
    const std::string echo = folder.read_file("run.echo");
    ASSERT_GE(echo.size(), TABLE_H.size());
    EXPECT_EQ(echo.substr(echo.size() - TABLE_H.size()), TABLE_H);
    EXPECT_EQ(plot_file(folder).find("AXIAL LOAD-DISPLACEMENT CURVES"), std::string::npos);
}

// A pile that names generated curve 3 of a list of two: the run stops during
// the echo with the input-value status and lines that name the group row and the line of
// its reference.
TEST(EchoGeneratedCurvesRun, ReferenceOutsideTheListEndsTheRunNamingThePile) {
    RunFolder folder;
    const int status = run_edited_example(folder, "2 6 1 0 0 0 1\n", "2 6 1 0 0 0 3\n", 1);
    EXPECT_EQ(status, ZORVA_STATUS_INPUT_VALUE);
    const std::string log = folder.read_file("run.log");
    EXPECT_NE(log.find("\n     * ERROR IN ANALYSIS *\n     A VALUE OF THE INPUT DATA FILE CANNOT BE USED\n"
                       "     SECTION: * PILE GROUPS\n"
                       "     RECORD 5 OF THE SECTION (INTEGERS OF GROUP ROW 2), LINE 68 OF THE FILE\n"
                       "     GROUP ROW 2: GENERATED AXIAL LOAD-SETTLEMENT CURVE 3 IS NOT IN THE GENERATION LIST, WHICH "
                       "HAS 2 ENTRIES\n"),
              std::string::npos)
        << log;
    const std::string echo = folder.read_file("run.echo");
    ASSERT_GE(echo.size(), TABLE_H.size());
    EXPECT_EQ(echo.substr(echo.size() - TABLE_H.size()), TABLE_H);
    EXPECT_EQ(plot_file(folder).find("AXIAL LOAD-DISPLACEMENT CURVES"), std::string::npos);
}

}  // namespace
