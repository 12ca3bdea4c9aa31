// The output modes of the p-y evaluation with the elastic subgrade: the curve
// kept for the curve file with its state words, and the printed curve on the
// echo file and the plot output file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/list_output.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_ground_offset.h"
#include "model/py_requests.h"
#include "soil/py_frame_fixture.h"
#include "support/run_folder.h"

namespace {

// Drives the elastic-subgrade p-y evaluation for one station at a time and checks where its curve
// goes. Each test places station 1 with place_curve, sets the request words, calls eval, then
// compares the result with points worked out beforehand. With CURVE_STORE_FLAG at 1 the points
// land in PLOT_CURVE_BUFFER; the derived fixture sets it to 0 and reads them back from the echo
// and plot files instead. The model, request and buffer words are globals, so SetUp resets them
// before each test and a test that evaluates twice must change them itself between calls.
class PyOutputModes : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_TWO_LAYER_MODEL();
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
        PY_REQUEST_STATE.PY_PRINT_MODE = 1;
        PY_REQUEST_STATE.CURRENT_REQUEST = 1;
        // The count chooses the deflections: 0 gives the 17 default points, a positive count takes
        // that many from the caller's list, and a negative one gives no points.
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = 0;
        CURVE_STORE_FLAG = 1;
        // -5.0 marks an untouched entry. The tests rely on it to show that nothing was written
        // past the last point, or at all.
        PLOT_CURVE_BUFFER.PLOT_Y.fill(-5.0);
        PLOT_CURVE_BUFFER.PLOT_P.fill(-5.0);
    }

    // Station 1 of pile 1 at the coordinate d, the only station of the layer
    // that holds d, as the printed curves and the curve file lay it out.
    void place_curve(double d, int layer) {
        // Moves station 2 by the same distance as station 1, so the first increment keeps its
        // length. This must come before the next line, which overwrites the old depth of station
        // 1. Going from 60 to 150, station 2 moves by 90.
        STATION_DEPTH(1, 2) += d - STATION_DEPTH(1, 1);
        STATION_DEPTH(1, 1) = d;
        STATION_AXIAL_POS(1, 1) = d;
        for (int L = 1; L <= NUM_SOIL_LAYERS; ++L) {
            // The last two arguments are the layer's first and last station: 0, 0 for layers above
            // the chosen one, 1, 1 for the layer itself and 0, 1 for layers below it. With layer 2
            // chosen, layer 1 gets 0, 0 and layer 2 gets 1, 1.
            PY_TEST_LAYER_STATIONS(1, L, L == layer ? 1 : 0, L >= layer ? 1 : 0);
        }
    }

    // A failed ASSERT here only returns from eval; the test is marked failed but its later checks
    // still run.
    void eval() {
        int status = 0;
        PY_TEST_EVAL(status, 1, v);
        ASSERT_EQ(status, 0);
    }

    PyTestVectors v;
};

// A point as it is stored or printed, with the y and p factors already applied.
struct Point {
    double y, p;
};

// At X = 60 (layer 1): D 22.2, smax 5.2, k 160, ylim 0.0325; the default
// deflections run from 0 to 1.6 ylim in steps of ylim/10; printed points
// (y 1.3 ym, 0.7 p pm) with the factors of the set's row at 60 (0.6, 1.5).
const Point CAPPED_DEFAULT[17] = {
    {0, 0},
    {0.0063375000000000011, 4.8484799999999995},
    {0.012675000000000002, 9.6969599999999989},
    {0.019012500000000002, 14.545440000000001},
    {0.025350000000000004, 19.393919999999998},
    {0.0316875, 24.242399999999996},
    {0.038025000000000003, 29.090880000000002},
    {0.044362500000000006, 33.939360000000001},
    {0.050700000000000009, 38.787839999999996},
    {0.057037500000000005, 43.636319999999998},
    {0.063375000000000001, 48.484799999999993},
    {0.069712500000000011, 48.484799999999993},
    {0.076050000000000006, 48.484799999999993},
    {0.082387500000000016, 48.484799999999993},
    {0.088725000000000012, 48.484799999999993},
    {0.095062499999999994, 48.484799999999993},
    {0.10140000000000002, 48.484799999999993},
};

TEST_F(PyOutputModes, CurveFileDefaultPointsWithMaximumStress) {
    place_curve(60.0, 1);
    eval();
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_Y(k), CAPPED_DEFAULT[k - 1].y);
        EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_P(k), CAPPED_DEFAULT[k - 1].p);
    }
    EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(18), -5.0);
    EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 6);
    EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_BELOW_GROUND, 1);
    EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_DEPTH_BELOW_GROUND, 60.0);
    // The offset is ground level minus coordinate, here 0 - 60.
    EXPECT_EQ(PILE_GROUND_OFFSET(1), -60.0);
}

TEST_F(PyOutputModes, CurveFileListsAndCurveWithoutMaximumStress) {
    // The curve file's own deflections.
    place_curve(60.0, 1);
    // A positive count makes the evaluation read CURVE_FILE_Y. The first point is y = 0.01 x 1.3 x
    // 1.5 = 0.0195 and p = 160 x 0.01 x 22.2 x 0.7 x 0.6 = 14.9184. The third, 0.05, exceeds ylim
    // 0.0325, so p stays at 5.2 x 22.2 x 0.42 = 48.4848 while y still scales to 0.0975.
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = 3;
    CURVE_FILE_OPTIONS.CURVE_FILE_Y(1) = 0.01;
    CURVE_FILE_OPTIONS.CURVE_FILE_Y(2) = 0.03;
    CURVE_FILE_OPTIONS.CURVE_FILE_Y(3) = 0.05;
    eval();
    const Point listed[3] = {{0.019500000000000003, 14.9184},
                             {0.058499999999999996, 44.755199999999995},
                             {0.097500000000000003, 48.484799999999993}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_Y(k), listed[k - 1].y) << k;
        EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_P(k), listed[k - 1].p) << k;
    }
    EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(4), -5.0);

    // At X = 150 (layer 2, no maximum stress): D 20.4, k 333.33; default
    // steps of 0.003125 D (single precision), a straight line.
    place_curve(150.0, 2);
    // Back to the default list; otherwise the three listed deflections would be used again.
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = 0;
    eval();
    const Point unbounded[3] = {{0, 0},
                                {0.13041908089076412, 209.22079259131689},
                                {2.086705294252226, 3347.5326814610703}};
    // The origin, one step and the sixteenth step are enough for a straight line: 16 x 0.130419 =
    // 2.086705, and p grows by the same ratio.
    const int at[3] = {1, 2, 17};
    for (int j = 0; j < 3; ++j) {
        EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_Y(at[j]), unbounded[j].y) << at[j];
        EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_P(at[j]), unbounded[j].p) << at[j];
    }
}

TEST_F(PyOutputModes, NoPointsForNegativeCountOrAboveGround) {
    struct Case {
        double d;
        int count;
        int below;
    };
    // The first case has no points because of its count, although it is below ground; the second
    // asks for the default list but lies above ground.
    const Case cases[] = {{60.0, -1, 1}, {-10.0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        place_curve(c.d, 1);
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = c.count;
        // Cleared so that the 6 expected below must come from this call. The state words are
        // written even when the curve has no points.
        CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID = 0;
        eval();
        EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(1), -5.0);
        EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_P(1), -5.0);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 6);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_BELOW_GROUND, c.below);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_DEPTH_BELOW_GROUND, c.d);
    }
}

// With the print switch at -1 the ground level is neither refreshed nor
// stored: the offset is taken from the value the word holds.
TEST_F(PyOutputModes, PrintSwitchMinusOneKeepsHeldGroundLevel) {
    place_curve(60.0, 1);
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = -1;
    PILE_GROUND_OFFSET(1) = 7.5;
    eval();
    EXPECT_EQ(PILE_GROUND_OFFSET(1), 7.5 - 60.0);
    // The held level changes the offset to -52.5 but not the curve: the second point still carries
    // the factors of coordinate 60.
    EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_P(2), CAPPED_DEFAULT[1].p);
}

// getline drops the newline, and a final newline adds no empty entry, so the size equals the
// number of written lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// strtod skips the leading blanks of a right-aligned number. A pos beyond the end of the line
// makes substr throw.
double field(const std::string& line, std::size_t pos, std::size_t width) {
    return std::strtod(line.substr(pos, width).c_str(), nullptr);
}

// Sends the curve to files: the base SetUp runs first because it sets CURVE_STORE_FLAG to 1, which
// is then turned to 0.
class PyPrintedCurve : public PyOutputModes {
protected:
    void SetUp() override {
        PyOutputModes::SetUp();
        CURVE_STORE_FLAG = 0;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
    }
    // Runs before the members are destroyed, so the units are closed while folder still exists.
    void TearDown() override { UNIT_CLOSE_ALL(); }
    // Closes the unit first so that all its output is in the file. Call it after eval, with the
    // name the unit was opened under.
    std::vector<std::string> read(int unit, const char* name) {
        UNIT_CLOSE(unit);
        return lines_of(folder.read_file(name));
    }
    RunFolder folder;
};

TEST_F(PyPrintedCurve, HeaderAndDefaultPoints) {
    place_curve(60.0, 1);
    eval();
    const std::vector<std::string> echo = read(ECHO_FILE, "echo");
    const std::string b10(10, ' ');
    const std::vector<std::string> header = {
        "",
        b10 + "DEPTH BELOW GS" + std::string(5, ' ') + "DIAM" + std::string(8, ' ') + "ST" +
            std::string(11, ' ') + "ES",
        std::string(16, ' ') + "FT" + std::string(12, ' ') + "IN" + std::string(6, ' ') +
            "LBS/IN**2" + std::string(5, ' ') + "LBS/IN**3",
        b10 + "      5.00" + std::string(5, ' ') + "    22.200" + "   0.52E+01" +
            std::string(3, ' ') + "   0.16E+03",
        "",
        std::string(38, ' ') + "Y" + std::string(19, ' ') + "P",
        std::string(38, ' ') + "IN" + std::string(15, ' ') + "LBS/IN",
    };
    // Seven header lines and 17 points. The assertion stops the test before the loops could index
    // past the end. The depth in the header is in feet: 60 / 12 = 5.00.
    ASSERT_EQ(echo.size(), header.size() + 17);
    for (std::size_t j = 0; j < header.size(); ++j) EXPECT_EQ(echo[j], header[j]) << j;
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const std::string& line = echo[header.size() + k - 1];
        ASSERT_EQ(line.size(), 62u);
        EXPECT_EQ(line.substr(0, 21), std::string(21, ' '));
        // The tolerance is looser than for the plot file below because the echo file prints fewer
        // digits.
        EXPECT_PRED3(PY_WITHIN, field(line, 21, 20), CAPPED_DEFAULT[k - 1].y, 1e-4);
        EXPECT_PRED3(PY_WITHIN, field(line, 41, 20), CAPPED_DEFAULT[k - 1].p, 1e-4);
    }

    const std::vector<std::string> plot = read(PLOT_OUTPUT_FILE, "plot");
    ASSERT_EQ(plot.size(), 18u);
    std::string coord;
    FORMAT_LIST_ARGS(coord, 60.0);
    // lines_of removed the newline that the formatted coordinate still has.
    EXPECT_EQ(plot[0] + "\n", coord);
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const std::string& line = plot[k];
        ASSERT_EQ(line.size(), 33u);  // 1X, G15.8, 2X, G15.8
        EXPECT_EQ(line.substr(16, 2), "  ");
        EXPECT_PRED3(PY_WITHIN, field(line, 1, 15), CAPPED_DEFAULT[k - 1].y, 1e-7);
        EXPECT_PRED3(PY_WITHIN, field(line, 18, 15), CAPPED_DEFAULT[k - 1].p, 1e-7);
    }
}

TEST_F(PyPrintedCurve, RequestedDeflections) {
    place_curve(60.0, 1);
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = 2;
    // The first index is the request, matching CURRENT_REQUEST = 1, and the second is the point.
    PY_REQUESTS.PYREQ_Y(1, 1) = 0.01;
    PY_REQUESTS.PYREQ_Y(1, 2) = 0.05;
    eval();
    const std::vector<std::string> echo = read(ECHO_FILE, "echo");
    // Seven header lines plus two points, so the points are echo[7] and echo[8]; the plot file has
    // the coordinate line plus two points.
    ASSERT_EQ(echo.size(), 9u);
    EXPECT_PRED3(PY_WITHIN, field(echo[7], 21, 20), 0.019500000000000003, 1e-4);
    EXPECT_PRED3(PY_WITHIN, field(echo[7], 41, 20), 14.9184, 1e-4);
    EXPECT_PRED3(PY_WITHIN, field(echo[8], 21, 20), 0.097500000000000003, 1e-4);
    EXPECT_PRED3(PY_WITHIN, field(echo[8], 41, 20), 48.484799999999993, 1e-4);
    EXPECT_EQ(read(PLOT_OUTPUT_FILE, "plot").size(), 3u);
}

}  // namespace
