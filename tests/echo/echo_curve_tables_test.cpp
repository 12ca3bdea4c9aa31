// The printed p-y curve requests, Table G (user p-y curves), the user curves
// of Tables H and I, compared with text written by hand from the layouts;
// the tables the analyses read; and the checks of the piles' curve
// references (a reference that names no curve stops the run during the echo).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/curve_gen_lists.h"
#include "model/gen_ls_table.h"
#include "model/gen_tr_table.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/pile_geom.h"
#include "model/py_curve_table.h"
#include "model/py_requests.h"
#include "model/run_error_detail.h"
#include "model/soil_layer_input.h"
#include "model/user_ls_curves.h"
#include "model/user_ls_table.h"
#include "model/user_tr_curves.h"
#include "model/user_tr_table.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// Each entry gets its own newline, so an empty entry stands for a blank line, and the result ends
// in a newline whenever the list is not empty. The layouts are compared character by character, so
// trailing blanks inside an entry count too.
std::string lines(std::initializer_list<const char*> ls) {
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\n";
    return out;
}

// Shared frame of the tests: start() gives a cleared storage and two open output files, the test
// fills the input records and calls one echo step, and the text is read back with echo_text() or
// plot_text(). Tests that loop over cases call start() once per case, so nothing stored for one
// case reaches the next.
class EchoCurveTables : public ::testing::Test {
protected:
    // Clears the storage, sets the run's unit system (1 English, 2 SI),
    // dimension and kips switch, and opens the echo and plot output files.
    void start(int unit_system, int dims, int kips = 0) {
        // The units are closed first because a previous case of the same test may have left one
        // open; the same two paths are opened again below. The reset must come before the control
        // record is filled, or it would wipe the settings.
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
        InputControlRecord& c = INPUT_CONTROL_RECORD;
        c.UNIT_SYSTEM = unit_system;
        c.ANALYSIS_DIM = dims;
        c.KIPS_FLAG = kips;
        // The label routine takes -1 for SI, while the control record holds 2. System 1 is passed
        // on unchanged.
        SET_UNIT_LABELS(unit_system == 2 ? -1 : unit_system, kips);
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("run.plot"), UnitMode::WRITE_NEW), 0);
    }
    // Runs even when an ASSERT_ has ended the test early, and before the folder member is
    // destroyed, so the files are closed by the time the folder object goes.
    void TearDown() override { UNIT_CLOSE_ALL(); }
    // Closing the unit first makes sure the whole text is in the file before it is read. Call it
    // after the step under test; the echo file stays closed until the next start().
    std::string echo_text() {
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    // Same rule as echo_text(), for the plot output file; the two can be read in either order
    // because each closes only its own unit.
    std::string plot_text() {
        UNIT_CLOSE(PLOT_OUTPUT_FILE);
        return folder.read_file("run.plot");
    }
    // One folder serves the whole test, so the cases of a loop write to the same two file names
    // one after another.
    RunFolder folder;
};

// Piles 1..refs.size() with the given user axial curve references.
void piles_with_ls_refs(std::initializer_list<int> refs) {
    // The counter is raised before it is used because pile numbers start at 1. For the list {2,
    // 1}, pile 1 refers to curve 2, pile 2 to curve 1, and NPILE becomes 2.
    int p = 0;
    for (int r : refs) PILE_GEOM.PILE_LS_CURVE(++p) = r;
    PILE_GEOM.NPILE = p;
}

// ---- Printed p-y curve requests ---------------------------------------------

TEST_F(EchoCurveTables, PyRequestsAreListedOnlyWhenAsked) {
    // The expected text is the complete echo file of the case, so an extra line fails the test as
    // surely as a missing one.
    struct Case {
        const char* name;
        int unit_system;
        int flag;
        std::vector<std::pair<int, double>> requests;  // pile, depth (internal units)
        std::string expected;
    };
    // The heading depends on the flag alone: with the flag set and no requests it is still
    // written, but the count line and the column titles are not.
    const std::string heading = lines({"", "", "     * DATA TO PRINT GENERATED P-Y CURVES *"});
    // English depths are stored in inches and printed in feet: 180 / 12 = 15.0000, 366 / 12 =
    // 30.5000 and 6 / 12 = 0.50000. SI depths are printed as stored, so 7.25 stays 7.25000. The
    // pile numbers 1, 4 and 12 differ from the running curve numbers 1, 2 and 3, so a mix-up of
    // the two columns would show.
    const Case cases[] = {
        {"no print flag", 1, 0, {{1, 180.0}}, ""},
        {"flag without requests", 1, 1, {}, heading},
        {"English",
         1,
         1,
         {{1, 180.0}, {4, 366.0}, {12, 6.0}},
         heading + lines({"",
                          "      NUMBER OF CURVES TO PRINT :     3",
                          "",
                          "       CURVE NUMBER     PILE GROUP         DEPTH (FT)   ",
                          "            1               1                 15.0000 ",
                          "            2               4                 30.5000 ",
                          "            3              12                 0.50000 "})},
        {"SI",
         2,
         1,
         {{2, 7.25}},
         heading + lines({"",
                          "      NUMBER OF CURVES TO PRINT :     1",
                          "",
                          "       CURVE NUMBER     PILE GROUP         DEPTH ( M)   ",
                          "            1               2                 7.25000 "})},
    };
    for (const Case& c : cases) {
        start(c.unit_system, 2);
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = c.flag;
        PyRequests& q = PY_REQUESTS;
        q.NUM_PY_REQUESTS = int(c.requests.size());
        // The stored tables count from 1 and the vector from 0, hence the i - 1.
        for (int i = 1; i <= q.NUM_PY_REQUESTS; ++i) {
            q.PYREQ_PILE(i) = c.requests[i - 1].first;
            q.PYREQ_DEPTH(i) = c.requests[i - 1].second;
        }
        ECHO_PY_REQUESTS();
        EXPECT_EQ(echo_text(), c.expected) << c.name;
        // The depths stay in internal units.
        if (q.NUM_PY_REQUESTS > 0) {
            // Reached only with at least one request, since requests[0] does not exist in an empty
            // list. The comparison is exact: a conversion to feet done in place would leave 15
            // here instead of 180.
            EXPECT_EQ(q.PYREQ_DEPTH(1), c.requests[0].second) << c.name;
        }
    }
}

// ---- Table G ----------------------------------------------------------------

struct PyPoint {
    // Load first, then deflection, as in the input. The table built from it has the opposite
    // order, with y in plane 1 and p in plane 2.
    double p, y;
};
// One curve of a set; depth is its distance from the origin in internal units, so inches in an
// English run.
struct PyCurveIn {
    double depth;
    std::vector<PyPoint> points;
};

// Index 0 carries the header values: PYSET_NCURVE(s, 0) is the number of curves in set s,
// PYSET_NCURVE(s, h) the number of points of curve h, and PYSET_P(s, h, 0) the depth of that
// curve. For PY_SETS this gives PYSET_NCURVE(1, 0) = 2, PYSET_NCURVE(1, 1) = 3 and PYSET_P(1, 2,
// 0) = 120. Entries beyond the given sets are not cleared, so call start() first.
void set_py_input(const std::vector<std::vector<PyCurveIn>>& sets) {
    InputPyCurves& in = INPUT_PY_CURVES;
    in.NUM_PY_SETS = int(sets.size());
    for (int s = 1; s <= in.NUM_PY_SETS; ++s) {
        const std::vector<PyCurveIn>& curves = sets[s - 1];
        in.PYSET_NCURVE(s, 0) = int(curves.size());
        for (int h = 1; h <= int(curves.size()); ++h) {
            const PyCurveIn& c = curves[h - 1];
            in.PYSET_P(s, h, 0) = c.depth;
            in.PYSET_NCURVE(s, h) = int(c.points.size());
            for (int k = 1; k <= int(c.points.size()); ++k) {
                in.PYSET_P(s, h, k) = c.points[k - 1].p;
                in.PYSET_Y(s, h, k) = c.points[k - 1].y;
            }
        }
    }
}

// The sets hold different numbers of curves, so swapped set and curve indices would be noticed.
// The values also cover several printed forms: 0.05 becomes 0.0500000, 0.004 becomes 4.00000E-03
// and 250000 becomes 2.50000E+05.
const std::vector<std::vector<PyCurveIn>> PY_SETS = {
    {{0.0, {{0.0, 0.0}, {150.0, 0.05}, {320.5, 0.25}}},
     {120.0, {{0.0, 0.0}, {1250.0, 0.004}, {250000.0, 1.5}}}},
    {{30.0, {{0.0, 0.0}, {12.0, 0.0001}}}},
};

// Checks both results of one call: the printed table and the stored one. The distances are printed
// in feet (120 / 12 = 10.0000, 30 / 12 = 2.50000), while the table must keep the inches.
TEST_F(EchoCurveTables, TableGListsEverySetAndCurve) {
    start(1, 3, 1);  // the kips switch does not scale the p-y points
    INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
    set_py_input(PY_SETS);
    BUILD_PY_CURVE_TABLE();
    // The title stays in LBS although kips are switched on, matching the unscaled loads: 1250 is
    // printed as 1250.00, not as 1.25.
    const std::string heading = "            POINT             P LBS                 Y IN";
    EXPECT_EQ(echo_text(),
              lines({"", "", "", "     * TABLE G *   INPUT P-Y CURVES",
                     "", "       NUM OF SETS :  2",
                     "", "", "       SET  1          NUM OF CURVES  2", "",
                     "", "        CURVE       1      DISTANCE FROM ORIGIN (X-COORD.)      0.00000 FT", " ",
                     heading.c_str(),
                     "              1                0.00000              0.00000 ",
                     "              2                150.000            0.0500000 ",
                     "              3                320.500              0.25000 ",
                     "", "        CURVE       2      DISTANCE FROM ORIGIN (X-COORD.)      10.0000 FT", " ",
                     heading.c_str(),
                     "              1                0.00000              0.00000 ",
                     "              2                1250.00          4.00000E-03 ",
                     "              3            2.50000E+05              1.50000 ",
                     "", "", "       SET  2          NUM OF CURVES  1", "",
                     "", "        CURVE       1      DISTANCE FROM ORIGIN (X-COORD.)      2.50000 FT", " ",
                     heading.c_str(),
                     "              1                0.00000              0.00000 ",
                     "              2                12.0000          1.00000E-04 "}));

    // The table: depth in point 0, y in plane 1, p in plane 2.
    const PyCurveTable& t = PY_CURVE_TABLE;
    // The counts are checked against fixed numbers because the loops below take their bounds from
    // the table itself; a table with too few curves would otherwise just be compared less.
    EXPECT_EQ(t.PYC_NSETS, 2);
    EXPECT_EQ(t.PYC_NCURVES(1), 2);
    EXPECT_EQ(t.PYC_NCURVES(2), 1);
    for (int s = 1; s <= 2; ++s) {
        for (int h = 1; h <= t.PYC_NCURVES(s); ++h) {
            const PyCurveIn& c = PY_SETS[s - 1][h - 1];
            EXPECT_EQ(t.PYC_POINTS(s, h, 0, 1), c.depth);
            // The point count bounds the next loop, which indexes the input vector, so a wrong
            // count has to end the test here instead of reading past the end.
            ASSERT_EQ(t.PYC_NPTS(s, h), int(c.points.size()));
            for (int k = 1; k <= t.PYC_NPTS(s, h); ++k) {
                EXPECT_EQ(t.PYC_POINTS(s, h, k, 1), c.points[k - 1].y) << s << " " << h << " " << k;
                EXPECT_EQ(t.PYC_POINTS(s, h, k, 2), c.points[k - 1].p) << s << " " << h << " " << k;
            }
        }
    }
}

// Either condition alone suppresses the table: the first round gives two sets with the flag off,
// the second sets the flag but gives no sets. Not even the heading may appear, unlike Tables H and
// I, whose headings can stand alone.
TEST_F(EchoCurveTables, TableGIsLeftOutWithoutSetsOrFlag) {
    for (int flag : {0, 1}) {
        start(2, 3);
        INPUT_CONTROL_RECORD.PY_INPUT_FLAG = flag;
        set_py_input(flag == 1 ? std::vector<std::vector<PyCurveIn>>{} : PY_SETS);
        BUILD_PY_CURVE_TABLE();
        EXPECT_EQ(echo_text(), "") << flag;
        EXPECT_EQ(PY_CURVE_TABLE.PYC_NCURVES(1), 0) << flag;
    }
}

// ---- User curves of Tables H and I -----------------------------------------

struct CurvePoint {
    // The printed tables and their column titles have the opposite order, with the displacement or
    // rotation on the left.
    double force, x;  // as the input gives them: load (torque) first
};
using CurveIn = std::vector<CurvePoint>;

// Stores the curves whatever the control flag says, which lets a test offer curves that the flag
// then switches off. Curve and point numbers start at 1, and entries left from a longer earlier
// list are not cleared, so start() must come first.
void set_user_ls(const std::vector<CurveIn>& curves) {
    UserLsCurves& in = USER_LS_CURVES;
    in.NUM_USER_LS = int(curves.size());
    for (int q = 1; q <= in.NUM_USER_LS; ++q) {
        in.ULS_NPTS(q) = int(curves[q - 1].size());
        for (int k = 1; k <= in.ULS_NPTS(q); ++k) {
            in.ULS_LOAD(q, k) = curves[q - 1][k - 1].force;
            in.ULS_DISP(q, k) = curves[q - 1][k - 1].x;
        }
    }
}

// The torsion counterpart of set_user_ls: force goes to the torque and x to the rotation, with the
// same need for a cleared storage.
void set_user_tr(const std::vector<CurveIn>& curves) {
    UserTrCurves& in = USER_TR_CURVES;
    in.NUM_USER_TR = int(curves.size());
    for (int q = 1; q <= in.NUM_USER_TR; ++q) {
        in.UTR_NPTS(q) = int(curves[q - 1].size());
        for (int k = 1; k <= in.UTR_NPTS(q); ++k) {
            in.UTR_TORQUE(q, k) = curves[q - 1][k - 1].force;
            in.UTR_ROT(q, k) = curves[q - 1][k - 1].x;
        }
    }
}

// The part of Table H that is written even when no curve follows. The trailing blank belongs to
// the text, and the reference test below also uses the string as the required beginning of the
// echo.
const std::string TABLE_H = lines({"", "", "", "     * TABLE H *   AXIAL LOAD VS DISPLACEMENT "});
const std::string TABLE_I = lines({"", "", "", "     * TABLE I *   TORS. MOM. VS ANGLE ROT. "});

TEST_F(EchoCurveTables, TableHUserCurves) {
    // The cases are filled by position, so the order unit system, kips, flag matters; all three
    // are plain integers and a swap would still compile.
    struct Case {
        const char* name;
        int unit_system, kips, flag;
        std::vector<CurveIn> curves;
        std::string expected;
    };
    // The curves differ in length, and the second starts with a negative point, so signs and
    // separate point counts are covered as well.
    const std::vector<CurveIn> english = {{{0.0, 0.0}, {50000.0, 0.25}, {120000.0, 1.0}},
                                          {{-30000.0, -0.5}, {80000.0, 0.75}}};
    // In kips the loads are divided by 1000 for printing only: 50000 becomes 50.0000 and -30000
    // becomes -30.0000. The SI loads are printed as stored. The last case stores the same two
    // curves but leaves the flag at 0, so only the heading may appear and the table must stay
    // empty.
    const Case cases[] = {
        {"English in kips",
         1,
         1,
         1,
         english,
         TABLE_H + lines({"", "     USER DEFINED AXIAL LOAD-DISPLACEMENT CURVES", "", "       NUM OF CURVES  2",
                          "", "        CURVE  1          NUM OF POINTS  3", "",
                          "       DISPLACEMENT, IN       AXIAL LOAD,KIP",
                          "               0.00000              0.00000 ",
                          "               0.25000              50.0000 ",
                          "               1.00000              120.000 ",
                          "", "        CURVE  2          NUM OF POINTS  2", "",
                          "       DISPLACEMENT, IN       AXIAL LOAD,KIP",
                          "              -0.50000             -30.0000 ",
                          "               0.75000              80.0000 "})},
        {"SI",
         2,
         0,
         1,
         {{{0.0, 0.0}, {450.0, 0.0125}, {1200.0, 0.05}}},
         TABLE_H + lines({"", "     USER DEFINED AXIAL LOAD-DISPLACEMENT CURVES", "", "       NUM OF CURVES  1",
                          "", "        CURVE  1          NUM OF POINTS  3", "",
                          "       DISPLACEMENT,  M       AXIAL LOAD, KN",
                          "               0.00000              0.00000 ",
                          "             0.0125000              450.000 ",
                          "             0.0500000              1200.00 "})},
        {"no user curves given", 1, 0, 0, english, TABLE_H},
    };
    for (const Case& c : cases) {
        start(c.unit_system, 2, c.kips);
        INPUT_CONTROL_RECORD.USER_LS_FLAG = c.flag;
        set_user_ls(c.curves);
        // Soil layers and a generation list, but every pile has a user curve
        // (or none is given): nothing is generated.
        SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
        CURVE_GEN_LISTS.NUM_LS_GEN = 2;
        CURVE_GEN_LISTS.LS_GEN_PILE(1) = 1;
        CURVE_GEN_LISTS.LS_GEN_PILE(2) = 2;
        if (c.flag == 1) {
            // Pile 1 refers to the last curve and pile 2 to the first, so both ends of the valid
            // range are used: 2 and 1 in the English case, 1 and 1 in SI. Without the flag no
            // piles are set up, as there is no user curve they could name.
            piles_with_ls_refs({int(c.curves.size()), 1});
        }
        int status = 0;
        BUILD_AXIAL_CURVES(status);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(echo_text(), c.expected) << c.name;
        // The plot output file receives generated curves only, so user curves must leave it empty.
        EXPECT_EQ(plot_text(), "") << c.name;
        EXPECT_EQ(GEN_LS_TABLE.NUM_GEN_LS, 0) << c.name;

        // The table holds the points as stored, loads unscaled.
        const UserLsTable& t = USER_LS_TABLE;
        // With the flag at 0 the expected count is 0 even though the input record holds two
        // curves. A wrong count ends the test because it bounds the indexing of c.curves below.
        ASSERT_EQ(t.USER_LS_COUNT, c.flag == 1 ? int(c.curves.size()) : 0) << c.name;
        for (int q = 1; q <= t.USER_LS_COUNT; ++q) {
            ASSERT_EQ(t.USER_LS_NPTS(q), int(c.curves[q - 1].size()));
            for (int k = 1; k <= t.USER_LS_NPTS(q); ++k) {
                EXPECT_EQ(t.USER_LS_LOAD(q, k), c.curves[q - 1][k - 1].force);
                EXPECT_EQ(t.USER_LS_DISP(q, k), c.curves[q - 1][k - 1].x);
            }
        }
        if (c.flag == 1) {
            // References to user curves stay positive. A reference to a generated curve would have
            // been rewritten to the negative of its list number.
            EXPECT_EQ(PILE_GEOM.PILE_LS_CURVE(1), int(c.curves.size())) << c.name;
            EXPECT_EQ(PILE_GEOM.PILE_LS_CURVE(2), 1) << c.name;
        }
    }
}

// Covers the two conditions separately: three dimensions bring the heading, and the flag adds the
// user curves to it. In two dimensions nothing is written, even with the flag set.
TEST_F(EchoCurveTables, TableIUserCurvesAndItsHeading) {
    struct Case {
        const char* name;
        int unit_system, dims, flag;
        std::string expected;
    };
    const std::vector<CurveIn> curves = {{{0.0, 0.0}, {2.5e5, 0.002}, {4.0e5, 0.01}}};
    // Torques are printed as stored in both unit systems, so 2.5e5 gives 2.50000E+05 each time and
    // only the unit in the column title changes.
    const Case cases[] = {
        {"English", 1, 3, 1,
         TABLE_I + lines({"", "     USER DEFINED TORQUE-ROTATION CURVE", "", "       NUM OF CURVES  1", "",
                          "        CURVE  1          NUM OF POINTS  3", "",
                          "         ROT. ANGLE,Rad.     TORS.MOMEN,LBS-IN",
                          "               0.00000              0.00000 ",
                          "           2.00000E-03          2.50000E+05 ",
                          "           1.00000E-02          4.00000E+05 "})},
        {"SI", 2, 3, 1,
         TABLE_I + lines({"", "     USER DEFINED TORQUE-ROTATION CURVE", "", "       NUM OF CURVES  1", "",
                          "        CURVE  1          NUM OF POINTS  3", "",
                          "         ROT. ANGLE,Rad.     TORS.MOMEN, KN- M",
                          "               0.00000              0.00000 ",
                          "           2.00000E-03          2.50000E+05 ",
                          "           1.00000E-02          4.00000E+05 "})},
        {"three dimensions without torsion curves", 1, 3, 0, TABLE_I},
        {"two dimensions", 1, 2, 1, ""},
    };
    for (const Case& c : cases) {
        start(c.unit_system, c.dims);
        INPUT_CONTROL_RECORD.USER_TR_FLAG = c.flag;
        set_user_tr(curves);
        // A pile with user torsion curve 1 when the input gives it.
        PILE_GEOM.NPILE = c.flag;
        // The reference is set in every case, but with flag 0 NPILE is 0, so no pile names the
        // user curve that the input then does not give.
        PILE_GEOM.PILE_TR_CURVE(1) = 1;
        int status = 0;
        BUILD_TORSION_CURVES(status);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(echo_text(), c.expected) << c.name;
        const UserTrTable& t = USER_TR_TABLE;
        // The curve reaches the table only when both conditions hold; the two-dimensional case has
        // flag 1 and must still end with a count of 0.
        const bool copied = c.dims == 3 && c.flag == 1;
        ASSERT_EQ(t.USER_TR_COUNT, copied ? 1 : 0) << c.name;
        if (copied) {
            ASSERT_EQ(t.USER_TR_NPTS(1), 3);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(t.USER_TR_TORQUE(1, k), curves[0][k - 1].force);
                EXPECT_EQ(t.USER_TR_ROT(1, k), curves[0][k - 1].x);
            }
        }
    }
}

// ---- Curve references -------------------------------------------------------

// A pile whose reference names no curve stops the run during the echo with
// the input-value status and lines naming the pile and its reference; no
// reference is rewritten and nothing is generated.
TEST_F(EchoCurveTables, ReferenceThatNamesNoCurveStopsTheRun) {
    // Each case is one change to a valid model. setup makes the change, torsion chooses which of
    // the two build steps is run, and detail lists all the expected error lines in order.
    struct Case {
        const char* name;
        bool torsion;
        std::function<void()> setup;
        int status;
        std::vector<std::string> detail;
    };
    const std::string ls = "AXIAL LOAD-SETTLEMENT CURVE";
    const std::string tr = "TORQUE-ROTATION CURVE";
    // A reference of 0 asks for a generated curve, and the pile's generation number must then lie
    // between 1 and the length of the list. Any other reference names a user curve and must lie
    // between 1 and the number of user curves; so 3 of 2 fails, and so does -1. The messages count
    // from the input's view: with the user flag off they report 0 curves, although two are stored.
    const Case cases[] = {
        {"generated axial curve without soil layers", false,
         [] {
             // Pile 2 gives up its user curve for a generated one. Its generation number 1 is
             // still valid, so the missing soil layers are the only thing left to report.
             SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 0;
             PILE_GEOM.PILE_LS_CURVE(2) = 0;
         },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 2:",
          "    " + ls + " 0 ASKS FOR A CURVE GENERATED FROM THE SOIL LAYERS, BUT THE INPUT HAS NO SOIL LAYERS"}},
        {"user axial curve beyond the table", false, [] { PILE_GEOM.PILE_LS_CURVE(1) = 3; },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 1:", "    USER " + ls + " 3 IS NOT IN THE INPUT, WHICH GIVES 2 USER CURVES"}},
        {"user axial curve when the input gives none", false,
         [] { INPUT_CONTROL_RECORD.USER_LS_FLAG = 0; }, ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 1:", "    USER " + ls + " 2 IS NOT IN THE INPUT, WHICH GIVES 0 USER CURVES"}},
        {"negative axial reference", false, [] { PILE_GEOM.PILE_LS_CURVE(2) = -1; }, ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 2:", "    USER " + ls + " -1 IS NOT IN THE INPUT, WHICH GIVES 2 USER CURVES"}},
        {"generated axial curve beyond the list", false,
         [] {
             // The 0 is needed for the second line to matter: only then is the generation number
             // looked at, and 3 lies beyond a list of two.
             PILE_GEOM.PILE_LS_CURVE(2) = 0;
             PILE_GEOM.PILE_LS_GEN_CURVE(2) = 3;
         },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 2:",
          "    GENERATED " + ls + " 3 IS NOT IN THE GENERATION LIST, WHICH HAS 2 ENTRIES"}},
        {"generated axial curve 0", false,
         [] {
             // List positions start at 1, so 0 is out of range just below the first entry.
             PILE_GEOM.PILE_LS_CURVE(1) = 0;
             PILE_GEOM.PILE_LS_GEN_CURVE(1) = 0;
         },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 1:",
          "    GENERATED " + ls + " 0 IS NOT IN THE GENERATION LIST, WHICH HAS 2 ENTRIES"}},
        {"generated torsion curve without soil layers", true,
         [] {
             // The torsion counterpart of the first case, with pile 1 changed this time, so the
             // message must name row 1.
             SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 0;
             PILE_GEOM.PILE_TR_CURVE(1) = 0;
         },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 1:",
          "    " + tr + " 0 ASKS FOR A CURVE GENERATED FROM THE SOIL LAYERS, BUT THE INPUT HAS NO SOIL LAYERS"}},
        {"user torsion curve beyond the table", true, [] { PILE_GEOM.PILE_TR_CURVE(2) = 2; },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 2:", "    USER " + tr + " 2 IS NOT IN THE INPUT, WHICH GIVES 1 USER CURVES"}},
        {"generated torsion curve beyond the list", true,
         [] {
             // The torsion list has a single entry, so 2 is the first number beyond it.
             PILE_GEOM.PILE_TR_CURVE(2) = 0;
             PILE_GEOM.PILE_TR_GEN_CURVE(2) = 2;
         },
         ZORVA_STATUS_INPUT_VALUE,
         {"    PILE GROUPS, GROUP ROW 2:",
          "    GENERATED " + tr + " 2 IS NOT IN THE GENERATION LIST, WHICH HAS 1 ENTRIES"}},
        {"more torsion curves to generate than the table holds", true,
         [] {
             // One more than the limit of 50. The pile's generation number 1 is valid, so the
             // length of the list is the only cause; it is reported with the count status and
             // without a pile row.
             CURVE_GEN_LISTS.NUM_TR_GEN = 51;
             PILE_GEOM.PILE_TR_CURVE(2) = 0;
             PILE_GEOM.PILE_TR_GEN_CURVE(2) = 1;
         },
         ZORVA_STATUS_INPUT_COUNT,
         {"    TORQUE-ROTATION CURVES TO GENERATE: 51 LISTED, AT MOST 50 CAN BE GENERATED"}},
    };
    for (const Case& c : cases) {
        start(1, 3);
        // Two piles with valid references to two user axial curves and one
        // user torsion curve; one soil layer; generation lists of two axial
        // entries and one torsion entry. The case then spoils one reference.
        InputControlRecord& ctl = INPUT_CONTROL_RECORD;
        ctl.USER_LS_FLAG = 1;
        ctl.USER_TR_FLAG = 1;
        // One point per curve is enough, since the references are checked against the number of
        // curves.
        set_user_ls({{{1000.0, 0.1}}, {{2000.0, 0.2}}});
        set_user_tr({{{500.0, 0.01}}});
        piles_with_ls_refs({2, 1});
        PILE_GEOM.PILE_TR_CURVE(1) = 1;
        PILE_GEOM.PILE_TR_CURVE(2) = 1;
        // These numbers have no effect while the references are positive. They are valid from the
        // start so that a case which sets a reference to 0 brings in no second error.
        for (int p : {1, 2}) {
            PILE_GEOM.PILE_LS_GEN_CURVE(p) = 1;
            PILE_GEOM.PILE_TR_GEN_CURVE(p) = 1;
        }
        SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
        CURVE_GEN_LISTS.NUM_LS_GEN = 2;
        CURVE_GEN_LISTS.LS_GEN_PILE(1) = 1;
        CURVE_GEN_LISTS.LS_GEN_PILE(2) = 2;
        CURVE_GEN_LISTS.NUM_TR_GEN = 1;
        CURVE_GEN_LISTS.TR_GEN_PILE(1) = 1;
        // Must follow the valid values, which would otherwise overwrite the change, and precede
        // the copies below, so that the later comparison is with the references as the step
        // received them.
        c.setup();
        const int ls1 = PILE_GEOM.PILE_LS_CURVE(1), ls2 = PILE_GEOM.PILE_LS_CURVE(2);
        const int tr1 = PILE_GEOM.PILE_TR_CURVE(1), tr2 = PILE_GEOM.PILE_TR_CURVE(2);

        int status = 0;
        if (c.torsion) {
            BUILD_TORSION_CURVES(status);
        } else {
            BUILD_AXIAL_CURVES(status);
        }
        EXPECT_EQ(status, c.status) << c.name;
        std::vector<std::string> detail;
        // The error lines count from 1. The expected texts keep their four leading blanks, so
        // trimmed() may take away only the padding at the end.
        for (int i = 1; i <= RUN_ERROR_DETAIL.NUM_LINES; ++i) {
            detail.emplace_back(RUN_ERROR_DETAIL.LINE(i).trimmed());
        }
        // Comparing the whole vectors also catches an extra or a missing line.
        EXPECT_EQ(detail, c.detail) << c.name;
        EXPECT_EQ(PILE_GEOM.PILE_LS_CURVE(1), ls1) << c.name;
        EXPECT_EQ(PILE_GEOM.PILE_LS_CURVE(2), ls2) << c.name;
        EXPECT_EQ(PILE_GEOM.PILE_TR_CURVE(1), tr1) << c.name;
        EXPECT_EQ(PILE_GEOM.PILE_TR_CURVE(2), tr2) << c.name;
        // Only one of the two steps ran, so the other count is 0 from the reset, and the sum
        // covers both cases.
        EXPECT_EQ(GEN_LS_TABLE.NUM_GEN_LS + GEN_TR_TABLE.NUM_GEN_TR, 0) << c.name;
        // The table's heading and user curves are written; nothing after them.
        const std::string echo = echo_text();
        // A search from the back limited to position 0 finds the text only at the very start, so
        // this asks whether the echo begins with the table's heading.
        EXPECT_EQ(echo.rfind(c.torsion ? TABLE_I : TABLE_H, 0), 0u) << c.name;
        // Both tables carry these words in the title of their generated part, so one search serves
        // the axial and the torsion cases.
        EXPECT_EQ(echo.find("GENERATED INTERNALLY"), std::string::npos) << c.name;
        EXPECT_EQ(plot_text(), "") << c.name;
    }
}

}  // namespace
