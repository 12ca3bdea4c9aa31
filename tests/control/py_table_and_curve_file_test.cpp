// The phase after the loadings: the input's p-y print switch restored, the
// requested curves printed under the Table N line, then the curve file with
// its header and the blocks of every pile in order, and the mode words left
// behind.
//
// Model (English units, inches): soil elastic subgrade from X 0 to 100
// (smax 4, k 100) and from 100 to 400 (k 300); piles of length 300 in 10
// increments with the head at -30 and the ground surface at 0, D 24; the
// curve file at 2 depth steps per pile (nodes at -30, 120, 270).
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "control/py_table_and_curve_file.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_ground_offset.h"
#include "model/py_requests.h"
#include "model/solver_status_words.h"
#include "soil/py_frame_fixture.h"
#include "support/run_folder.h"

namespace {

using Lines = std::vector<std::string>;

Lines lines_of(const std::string& text) {
    Lines out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string i10(int v) {
    std::string s = std::to_string(v);
    return std::string(10 - s.size(), ' ') + s;
}
std::string record_3i10(int a, int b, int c) { return i10(a) + i10(b) + i10(c); }

const std::string TABLE_N = "     * TABLE N *   PRINTED P-Y CURVES";

class RunCasesAfterLoadings : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {
            {12, 0.0, 100.0, 0.04, 0.04, 4.0, 4.0, 100.0, 100.0},
            {12, 100.0, 400.0, 0.05, 0.05, 0.0, 0.0, 300.0, 300.0},
        };
        PY_TEST_SOIL(layers);
        piles(2);
        CURVE_FILE_OPTIONS.CURVE_FILE_PARAM = 2;
        // One printed curve: pile 1 at X 60 (layer 1), at y 0.015: p 36.
        PyRequests& q = PY_REQUESTS;
        q.NUM_PY_REQUESTS = 1;
        q.PYREQ_PILE(1) = 1;
        q.PYREQ_DEPTH(1) = 60.0;
        q.PYREQ_NY(1) = 1;
        q.PYREQ_Y(1, 1) = 0.015;
        // As the driver leaves the words for the loadings; the store flag
        // as a previous phase might have left it.
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
        SOLVER_STATUS_WORDS.PASS_MODE = 1;
        CURVE_STORE_FLAG = 1;
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    void piles(int n) {
        PILE_GEOM.NPILE = n;
        for (int p = 1; p <= n; ++p) {
            PY_TEST_PILE(p, 1, -30.0, 30.0, 300.0, 10, 24.0, 24.0);
            PY_TEST_LAYER_STATIONS(p, 1, 2, 5);
            PY_TEST_LAYER_STATIONS(p, 2, 6, 11);
        }
    }

    // Runs the phase with the files open in a fresh folder (the curve file
    // in binary form when asked) and reads them back.
    void run(int pyprint, bool binary = false) {
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(CURVE_FILE, folder.path("crv"),
                            binary ? UnitMode::WRITE_NEW_BINARY : UnitMode::WRITE_NEW),
                  0);
        int saved = pyprint;
        status = 0;
        WRITE_PY_TABLE_AND_CURVE_FILE(saved, status);
        UNIT_CLOSE_ALL();
        echo = folder.read_file("echo");
        plot = folder.read_file("plot");
        curves = folder.read_file("crv");
    }

    // The block headers of the text curve file, in file order: the lines
    // after the file header equal to one of the block headers the piles can
    // have.
    Lines block_headers() const {
        Lines out;
        const Lines all = lines_of(curves);
        for (std::size_t j = 1; j < all.size(); ++j) {
            const std::string& line = all[j];
            for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
                for (int kind = 0; kind <= 3; ++kind) {
                    if (line == record_3i10(p, kind == 0 ? 2 : 3, kind)) out.push_back(line);
                }
            }
        }
        return out;
    }

    int status = 0;
    std::string echo, plot, curves;
};

TEST_F(RunCasesAfterLoadings, PrintedCurvesThenCurveFileInPileOrder) {
    INPUT_CONTROL_RECORD.CURVE_FILE_FLAG = 1;
    run(1);
    const Lines e = lines_of(echo);
    const Lines head = {"", "", "", "", "", TABLE_N, "", "", "     * GENERATED P-Y CURVES *", "",
                        "     NUMBER OF CURVES  :    1"};
    ASSERT_GE(e.size(), head.size());
    for (std::size_t j = 0; j < head.size(); ++j) EXPECT_EQ(e[j], head[j]) << j;
    // The point is printed (the store flag was cleared for the printing).
    EXPECT_EQ(e.back(), std::string(21, ' ') + "           0.0150000" + "             36.0000 ");

    const Lines c = lines_of(curves);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0], record_3i10(2, 2, 1));
    const Lines want = {record_3i10(1, 2, 0), record_3i10(1, 3, 1), record_3i10(1, 3, 2),
                        record_3i10(2, 2, 0), record_3i10(2, 3, 1), record_3i10(2, 3, 2)};
    EXPECT_EQ(block_headers(), want);

    // The curve file came after the printing: station 1 of pile 1 holds the
    // last mid-step point of its p-y block, X -30 + 150 + 75.
    EXPECT_EQ(STATION_DEPTH(1, 1), 195.0);
    EXPECT_EQ(INPUT_CONTROL_RECORD.PY_PRINT_FLAG, 0);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PASS_MODE, 0);
    EXPECT_EQ(CURVE_STORE_FLAG, 1);
    EXPECT_EQ(PY_REQUEST_STATE.PY_PRINT_MODE, 1);

    // The curve file adds nothing to the echo or the plot output: its curves
    // were kept for the file, not printed.
    const std::string echo_with_file = echo;
    const std::string plot_with_file = plot;
    SetUp();
    INPUT_CONTROL_RECORD.CURVE_FILE_FLAG = 0;
    run(1);
    EXPECT_EQ(echo, echo_with_file);
    EXPECT_EQ(plot, plot_with_file);
    EXPECT_TRUE(curves.empty());
}

TEST_F(RunCasesAfterLoadings, ThreeDimensionsAddTheTorsionBlocks) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    INPUT_CONTROL_RECORD.CURVE_FILE_FLAG = 1;
    piles(1);
    run(0);
    EXPECT_TRUE(echo.empty());
    EXPECT_TRUE(plot.empty());
    const Lines c = lines_of(curves);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0], record_3i10(1, 3, 1));
    const Lines want = {record_3i10(1, 2, 0), record_3i10(1, 3, 1), record_3i10(1, 3, 2),
                        record_3i10(1, 3, 3)};
    EXPECT_EQ(block_headers(), want);
    EXPECT_EQ(INPUT_CONTROL_RECORD.PY_PRINT_FLAG, 0);
}

// Without piles the binary curve file holds the header record alone: the
// byte count, the three 32-bit integers, the byte count again.
TEST_F(RunCasesAfterLoadings, BinaryHeaderAlone) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 2;
    INPUT_CONTROL_RECORD.CURVE_FILE_FLAG = 1;
    INPUT_CONTROL_RECORD.CURVE_FILE_BINARY = 1;
    PILE_GEOM.NPILE = 0;
    PY_REQUESTS.NUM_PY_REQUESTS = 0;
    run(0, true);
    const unsigned char want[20] = {12, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 12, 0, 0, 0};
    ASSERT_EQ(curves.size(), sizeof want);
    EXPECT_EQ(std::memcmp(curves.data(), want, sizeof want), 0);
}

// What the print switch and the curve-file switch select, and the switch
// left behind: the curve file sets it to 1, and 1 is cleared at the end;
// any other input value stays.
TEST_F(RunCasesAfterLoadings, SwitchesSelectThePhases) {
    struct Case {
        int pyprint, curve_file;
        bool printed, file;
        int flag_after;
    };
    const Case cases[] = {
        {0, 0, false, false, 0}, {1, 0, true, false, 0},  {2, 0, true, false, 2},
        {-1, 0, true, false, -1}, {0, 1, false, true, 0}, {2, 1, true, true, 0},
        {0, 2, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pyprint << " " << k.curve_file);
        SetUp();
        INPUT_CONTROL_RECORD.CURVE_FILE_FLAG = k.curve_file;
        run(k.pyprint);
        EXPECT_EQ(echo.find(TABLE_N) != std::string::npos, k.printed);
        EXPECT_EQ(!plot.empty(), k.printed);
        EXPECT_EQ(!curves.empty(), k.file);
        EXPECT_EQ(INPUT_CONTROL_RECORD.PY_PRINT_FLAG, k.flag_after);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PASS_MODE, 0);
        EXPECT_EQ(status, 0);
    }
}

// The printed curves run with the input's switch, not with the 0 of the
// loadings: with soil movement in the model, a switch of 0 would replace
// the requested deflection by the deflection relative to the soil (0).
TEST_F(RunCasesAfterLoadings, PrintedCurvesSeeTheInputSwitch) {
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 1;
    run(1);
    EXPECT_NE(echo.find("           0.0150000             36.0000 \n"), std::string::npos);

    // A switch of 2 leaves the ground level held for the pile: the offset
    // after the printed curve is the held value less the station's X (60).
    SetUp();
    PILE_GROUND_OFFSET(1) = 7.5;
    run(2);
    EXPECT_EQ(PILE_GROUND_OFFSET(1), 7.5 - 60.0);

    // The curve file runs with the switch at 1 whatever the input gave: the
    // ground level (0) less the last mid-step point (195).
    SetUp();
    PILE_GROUND_OFFSET(1) = 7.5;
    INPUT_CONTROL_RECORD.CURVE_FILE_FLAG = 1;
    run(2);
    EXPECT_EQ(PILE_GROUND_OFFSET(1), -195.0);
}

}  // namespace
