// The printed p-y curves: the outcome of every kind of request with its
// message on the echo file and its record on the plot output file, the
// headings, criteria lines and points of the generated curves, and the
// station storage the requests leave behind.
//
// Model (English units, lengths in inches, depths printed in feet):
//   layer 1  X   0 to 100  elastic subgrade, smax 4, k 100
//   layer 2  X 100 to 200  soft clay, c 5
//   layer 3  X 200 to 300  user p-y curves
//   layer 4  X 300 to 400  elastic subgrade, no smax, k 300
//   pile 1   head -30, ground 30 (surface at 0), length 300 in 10 increments, D 24
//   pile 2   head -24, ground 6 (surface at -18), length 600 in 10 increments, D 24
//   pile 3   as pile 1, with the user p-y set 2
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fileio/list_output.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/py_requests.h"
#include "soil/lateral/print_requested_pycurves.h"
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

std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

// The list-directed record of the station coordinate on the plot output file.
std::string coord_record(double x) {
    std::string out;
    FORMAT_LIST_ARGS(out, x);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Compares got[from ..] with want, line by line.
void expect_lines(const Lines& got, std::size_t from, const Lines& want) {
    ASSERT_GE(got.size(), from + want.size()) << "too few lines";
    for (std::size_t j = 0; j < want.size(); ++j) {
        EXPECT_EQ(got[from + j], want[j]) << "line " << from + j;
    }
}

struct Request {
    int pile;
    double depth;
    std::vector<double> y;  // empty: the model's default deflections
};

class PrintRequestedPyCurves : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {
            {12, 0.0, 100.0, 0.04, 0.04, 4.0, 4.0, 100.0, 100.0},
            {1, 100.0, 200.0, 0.04, 0.04, 5.0, 5.0, 0.0, 0.0},
            {5, 200.0, 300.0, 0.04, 0.04, 0.0, 0.0, 0.0, 0.0},
            {12, 300.0, 400.0, 0.05, 0.05, 0.0, 0.0, 300.0, 300.0},
        };
        PY_TEST_SOIL(layers);
        PILE_GEOM.NPILE = 3;
        PY_TEST_PILE(1, 1, -30.0, 30.0, 300.0, 10, 24.0, 24.0);
        PY_TEST_PILE(2, 2, -24.0, 6.0, 600.0, 10, 24.0, 24.0);
        PY_TEST_PILE(3, 1, -30.0, 30.0, 300.0, 10, 24.0, 24.0);
        PILE_GEOM.PILE_PY_SET(3) = 2;
        INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
        // The station set-up of the analyses: pile 1 in layers 1 to 4.
        PY_TEST_LAYER_STATIONS(1, 1, 2, 5);
        PY_TEST_LAYER_STATIONS(1, 2, 6, 8);
        PY_TEST_LAYER_STATIONS(1, 3, 9, 11);
        PY_TEST_LAYER_STATIONS(1, 4, 0, 0);
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    void requests(const std::vector<Request>& list) {
        PyRequests& q = PY_REQUESTS;
        q.NUM_PY_REQUESTS = int(list.size());
        for (int i = 1; i <= q.NUM_PY_REQUESTS; ++i) {
            const Request& r = list[std::size_t(i - 1)];
            q.PYREQ_PILE(i) = r.pile;
            q.PYREQ_DEPTH(i) = r.depth;
            q.PYREQ_NY(i) = int(r.y.size());
            for (std::size_t k = 0; k < r.y.size(); ++k) q.PYREQ_Y(i, int(k) + 1) = r.y[k];
        }
    }

    void run(int status_in = 0) {
        status = status_in;
        PRINT_REQUESTED_PYCURVES(status);
        UNIT_CLOSE(ECHO_FILE);
        UNIT_CLOSE(PLOT_OUTPUT_FILE);
        echo = lines_of(folder.read_file("echo"));
        plot = lines_of(folder.read_file("plot"));
    }

    RunFolder folder;
    int status = 0;
    Lines echo, plot;
};

const Lines HEADING_9 = {"", "", "     * GENERATED P-Y CURVES *", "", "     NUMBER OF CURVES  :    9"};

// The two head lines of a message or of the heading of a generated curve.
Lines head_lines(int i, int p) {
    return {"",
            "",
            "         CURVE NUMBER              =" + blanks(5 - int(std::to_string(i).size())) +
                std::to_string(i),
            "",
            "         PILE GROUP NUMBER         =" + blanks(5 - int(std::to_string(p).size())) +
                std::to_string(p),
            ""};
}

Lines depth_message(int i, int p, const std::string& depth, const std::string& level_line) {
    Lines m = head_lines(i, p);
    m.push_back("         CURVE NOT GENERATED SINCE REQUIRED DEPTH,  " + depth + " FT,");
    m.push_back(level_line);
    return m;
}

// Header of an elastic-subgrade curve: depth below the surface, D 24,
// smax and k as printed.
Lines elastic_header(const std::string& z, const std::string& st, const std::string& es) {
    return {"",
            "          DEPTH BELOW GS     DIAM        ST           ES",
            blanks(16) + "FT" + blanks(12) + "IN" + blanks(6) + "LBS/IN**2" + blanks(5) + "LBS/IN**3",
            blanks(10) + z + blanks(5) + "    24.000" + st + blanks(3) + es,
            "",
            blanks(38) + "Y" + blanks(19) + "P",
            blanks(38) + "IN" + blanks(15) + "LBS/IN"};
}

std::string point_line(const std::string& y, const std::string& p) {
    return blanks(21) + y + p + " ";
}

const std::string ELASTIC_CRITERIA = "         P-Y CURVE COMPUTED USING ELASTIC SUBGRADE CRITERIA";

TEST_F(PrintRequestedPyCurves, EveryOutcomeWithItsMessageAndRecord) {
    requests({
        {1, 60.0, {0.015, 0.03, 0.06}},  // 1 generated in layer 1
        {1, 0.0, {}},                    // 2 at the ground surface
        {1, 300.0, {}},                  // 3 below the tip (270)
        {1, -30.0, {}},                  // 4 at the pile head
        {2, -12.0, {}},                  // 5 below the ground at the pile, above the soil top
        {2, 400.0, {}},                  // 6 at the bottom of the last layer
        {3, 60.0, {}},                   // 7 a pile with user p-y curves
        {1, 250.0, {}},                  // 8 in the user p-y layer
        {1, 100.0, {0.1, 0.2}},          // 9 on the boundary of layers 1 and 2
    });
    run();
    EXPECT_EQ(status, 0);
    const int want_status[9] = {0, 3, 4, 6, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(PY_REQUEST_CHECKS.REQUEST_STATUS(i), want_status[i - 1]) << i;
    }
    EXPECT_EQ(PY_REQUEST_STATE.PY_PRINT_MODE, 1);
    EXPECT_EQ(PY_REQUEST_STATE.CURRENT_REQUEST, 9);
    EXPECT_EQ(PY_REQUEST_STATE.CURRENT_POINT_COUNT, 2);

    Lines want = HEADING_9;
    auto add = [&want](const Lines& more) { want.insert(want.end(), more.begin(), more.end()); };
    // 1: heading, criteria, the generator's header and the three points
    // (y < ylim = 0.04: p = 2400 y; beyond it 4 x 24 = 96).
    add(head_lines(1, 1));
    add({"         DEPTH BELOW ORIGIN        =      5.00 FT", "",
         "         NUMBER OF POINTS ON CURVE =    3", "", ELASTIC_CRITERIA});
    add(elastic_header("      5.00", "   0.40E+01", "   0.10E+03"));
    add({point_line("           0.0150000", "             36.0000"),
         point_line("           0.0300000", "             72.0000"),
         point_line("           0.0600000", "             96.0000")});
    add(depth_message(2, 1, "      0.00",
                      "         IS ABOVE OR EQUAL TO THE SOIL GROUND FOR REQUIRED PILE,       0.00 FT"));
    add(depth_message(3, 1, "     25.00", "         IS BELOW TIP OF REQUIRED PILE,      22.50 FT"));
    add(depth_message(4, 1, "     -2.50", "         IS ABOVE TOP OF REQUIRED PILE,      -2.50 FT"));
    add(depth_message(5, 2, "     -1.00",
                      "         IS ABOVE OR EQUAL TO THE DEFINED SOIL TOP,       0.00 FT"));
    add(head_lines(6, 2));
    add({"         CURVE NOT GENERATED SINCE REQUIRED DEPTH,          33.33 FT,",
         "         IS BELOW OR EQUAL TO THE DEFINED SOIL BOTTOM,      33.33 FT"});
    add(head_lines(7, 3));
    add({"         CURVE NOT GENERATED SINCE A USER DEFINED P-Y CURVE",
         "         IS SET FOR THIS PILE (  2)"});
    add(head_lines(8, 1));
    add({"         CURVE NOT GENERATED SINCE REQUIRED DEPTH,          20.83 FT,",
         "         IS WITHIN LAYER   3, WHICH IS SET AS USER DEFINED P-Y CURVES"});
    // 9: the criteria of layer 1 (whose range holds the depth), the curve of
    // layer 2 (the first whose bottom lies below it): the soft clay header.
    add(head_lines(9, 1));
    add({"         DEPTH BELOW ORIGIN        =      8.33 FT", "",
         "         NUMBER OF POINTS ON CURVE =    2", "", ELASTIC_CRITERIA, "",
         "         DEPTH BELOW GS      DIAM         C         GAMMA         E50"});
    expect_lines(echo, 0, want);
    // The soft clay curve ends with its two points.
    ASSERT_GE(echo.size(), want.size() + 2);
    for (std::size_t j = echo.size() - 2; j < echo.size(); ++j) {
        EXPECT_EQ(echo[j].size(), 62u) << j;
        EXPECT_EQ(echo[j].substr(0, 21), blanks(21)) << j;
    }

    const Lines plot_want = {
        "     * GENERATED P-Y CURVES *",
        "         9",
        "    1    1    3",
        coord_record(60.0),
        "  1.50000000E-02    36.000000    ",
        "  3.00000000E-02    72.000000    ",
        "  6.00000000E-02    96.000000    ",
        "    2    1    0",
        "    3    1    0",
        "    4    1    0",
        "    5    2    0",
        "    6    2    0",
        "    7    3    0",
        "    8    1    0",
        "    9    1    2",
        coord_record(100.0),
    };
    expect_lines(plot, 0, plot_want);
    EXPECT_EQ(plot.size(), plot_want.size() + 2);
}

TEST_F(PrintRequestedPyCurves, StationOfTheLastRequestOfEachPile) {
    requests({{3, 60.0, {}}, {1, 350.0, {}}, {2, 400.0, {}}, {1, 100.0, {0.02}}});
    run();
    // Rejected requests place the station too.
    EXPECT_EQ(STATION_DEPTH(3, 1), 60.0);
    EXPECT_EQ(STATION_DEPTH(3, 2), 90.0);
    // Pile 1: station 1 at its last depth, 100, and the first increment (30)
    // kept; layer 2 alone holds a station, station 1; the layer above keeps
    // its last station.
    EXPECT_EQ(STATION_DEPTH(1, 1), 100.0);
    EXPECT_EQ(STATION_DEPTH(1, 2), 130.0);
    const int first1[4] = {0, 1, 0, 0};
    const int last1[4] = {5, 1, 1, 1};
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(LAYER_STATIONS.FIRST_STATION(1, L), first1[L - 1]) << L;
        EXPECT_EQ(LAYER_STATIONS.LAST_STATION(1, L), last1[L - 1]) << L;
    }
    // Pile 2 at the bottom of the soil: no layer holds the station; only the
    // last layer's last station is set.
    EXPECT_EQ(STATION_DEPTH(2, 1), 400.0);
    EXPECT_EQ(STATION_DEPTH(2, 2), 460.0);
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(LAYER_STATIONS.FIRST_STATION(2, L), 0) << L;
        EXPECT_EQ(LAYER_STATIONS.LAST_STATION(2, L), L == 4 ? 1 : 0) << L;
    }
}

TEST_F(PrintRequestedPyCurves, EmbeddedCapLevels) {
    // Head at 24 below the soil top, the ground at the pile at -24, a cap
    // 48 thick (top at -24).
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
    CAP_DIMENSIONS(2) = 120.0;
    CAP_DIMENSIONS(3) = 48.0;
    PY_TEST_PILE(1, 1, 24.0, -48.0, 300.0, 10, 24.0, 24.0);
    requests({
        {1, -24.0, {}},      // at the cap top (and at the ground): above the cap
        {1, 12.0, {0.015}},  // within the cap: the one curve at cap level
        {1, 18.0, {}},       // within the cap again
        {1, 24.0, {}},       // at the pile head, within the cap
        {1, 60.0, {0.03}},   // below the head
    });
    run();
    const int want_status[5] = {5, 1, 2, 2, 0};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(PY_REQUEST_CHECKS.REQUEST_STATUS(i), want_status[i - 1]) << i;
    }

    Lines want = {"", "", "     * GENERATED P-Y CURVES *", "", "     NUMBER OF CURVES  :    5"};
    auto add = [&want](const Lines& more) { want.insert(want.end(), more.begin(), more.end()); };
    add(depth_message(1, 1, "     -2.00", "         IS ABOVE TOP OF PILE CAP,      -2.00 FT"));
    add({"", "", "         CURVE NUMBER              =    2", "",
         "         AT PILE CAP LEVEL, DEPTH  =      1.00 FT", "",
         "         NUMBER OF POINTS ON CURVE =    1", "", ELASTIC_CRITERIA});
    add(elastic_header("      3.00", "   0.40E+01", "   0.10E+03"));
    add({point_line("           0.0150000", "             36.0000")});
    for (const auto& [i, depth] : {std::pair{3, "      1.50"}, std::pair{4, "      2.00"}}) {
        add({"", "", "         CURVE NUMBER              =    " + std::to_string(i), "",
             std::string("         AT PILE CAP LEVEL, DEPTH  =") + depth + " FT", "",
             "         CURVE NOT GENERATED SINCE ONLY ONE CURVE ",
             "         AT PILE CAP LEVEL CAN BE PRINTED "});
    }
    add(head_lines(5, 1));
    add({"         DEPTH BELOW ORIGIN        =      5.00 FT", "",
         "         NUMBER OF POINTS ON CURVE =    1", "", ELASTIC_CRITERIA});
    add(elastic_header("      7.00", "   0.40E+01", "   0.10E+03"));
    add({point_line("           0.0300000", "             72.0000")});
    expect_lines(echo, 0, want);
    EXPECT_EQ(echo.size(), want.size());

    const Lines plot_want = {
        "     * GENERATED P-Y CURVES *",
        "         5",
        "    1    1    0",
        "    2    1    1",
        coord_record(12.0),
        "  1.50000000E-02    36.000000    ",
        "    3    1    0",
        "    4    1    0",
        "    5    1    1",
        coord_record(60.0),
        "  3.00000000E-02    72.000000    ",
    };
    expect_lines(plot, 0, plot_want);
    EXPECT_EQ(plot.size(), plot_want.size());
}

TEST_F(PrintRequestedPyCurves, NoRequestsWritesBothHeadings) {
    requests({});
    run();
    expect_lines(echo, 0, {"", "", "     * GENERATED P-Y CURVES *", "", "     NUMBER OF CURVES  :    0"});
    EXPECT_EQ(echo.size(), 5u);
    expect_lines(plot, 0, {"     * GENERATED P-Y CURVES *", "         0"});
    EXPECT_EQ(plot.size(), 2u);
}

// The default deflections: 17 announced and 17 printed (pile 2 in layer 4,
// no smax: steps of 0.003125 D in single precision, p = 7200 y).
TEST_F(PrintRequestedPyCurves, DefaultDeflections) {
    requests({{2, 330.0, {}}});
    run();
    expect_lines(echo, 5, head_lines(1, 2));
    expect_lines(echo, 11,
                 {"         DEPTH BELOW ORIGIN        =     27.50 FT", "",
                  "         NUMBER OF POINTS ON CURVE =   17", "", ELASTIC_CRITERIA});
    expect_lines(echo, 16, elastic_header("     29.00", "   0.00E+00", "   0.30E+03"));
    ASSERT_EQ(echo.size(), 23u + 17u);
    EXPECT_EQ(echo[23], point_line("             0.00000", "             0.00000"));
    // y = 16 x 24 x 0.003125 (single) = 1.2000000178813934, p = 7200 y.
    EXPECT_EQ(echo[39], point_line("             1.20000", "             8640.00"));
    ASSERT_EQ(plot.size(), 4u + 17u);
    EXPECT_EQ(plot[2], "    1    2   17");
}

// The run status is handed to the evaluation, never tested or cleared: with
// a status already set the generator prints nothing, yet every request gets
// its heading or its message.
TEST_F(PrintRequestedPyCurves, StatusNeitherTestedNorCleared) {
    requests({{1, 60.0, {0.02}}, {1, 0.0, {}}});
    run(30);
    EXPECT_EQ(status, 30);
    Lines want = {"", "", "     * GENERATED P-Y CURVES *", "", "     NUMBER OF CURVES  :    2"};
    auto add = [&want](const Lines& more) { want.insert(want.end(), more.begin(), more.end()); };
    add(head_lines(1, 1));
    add({"         DEPTH BELOW ORIGIN        =      5.00 FT", "",
         "         NUMBER OF POINTS ON CURVE =    1", "", ELASTIC_CRITERIA});
    add(depth_message(2, 1, "      0.00",
                      "         IS ABOVE OR EQUAL TO THE SOIL GROUND FOR REQUIRED PILE,       0.00 FT"));
    expect_lines(echo, 0, want);
    EXPECT_EQ(echo.size(), want.size());
    expect_lines(plot, 2, {"    1    1    1", "    2    1    0"});
}

// The criteria line of each soil model code of the layer that holds the
// depth; none for a code outside 1 to 14 (evaluated as soft clay).
TEST_F(PrintRequestedPyCurves, CriteriaLineOfEachCode) {
    struct Case {
        int code;
        const char* text;  // nullptr: no criteria line
    };
    const Case cases[] = {
        {1, "SOFT CLAY CRITERIA"},
        {2, "STIFF CLAY WITH FREE WATER CRITERIA"},
        {3, "STIFF CLAY WITHOUT FREE WATER CRITERIA"},
        {4, "SAND CRITERIA"},
        {6, "VUGGY LIMESTONE CRITERIA"},
        {7, "SILT CRITERIA"},
        {8, "API SAND CRITERIA"},
        {9, "WEAK ROCK CRITERIA"},
        {10, "STIFF CLAY W/O FREE WATER, WITH INITIAL K VALUE"},
        {11, "LIQUIFIED SAND CRITERIA"},
        {12, "ELASTIC SUBGRADE CRITERIA"},
        {13, "SOFT CLAY WITH USER DEFINED J CRITERIA"},
        {14, "MOD. SOFT CLAY WITH INITIAL K VALUE CRITERIA"},
        {0, nullptr},
        {15, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // One layer over the whole pile, with values every model can use.
        SoilLayerInput& in = SOIL_LAYER_INPUT;
        in.NUM_SOIL_LAYERS_IN = 1;
        in.LAYER_SOIL_MODEL(1) = c.code;
        in.LAYER_NROWS(1) = 2;
        in.LAYER_NVALS(1) = 9;
        in.LAYER_DATA(1, 1) = 0.0;
        in.LAYER_DATA(1, 2) = 400.0;
        const bool rock = c.code == 6 || c.code == 9;
        const double values[9] = {0.04, rock ? 1000.0 : 5.0, 30.0, 100.0, 1.0e5,
                                  c.code == 9 ? 0.0005 : 0.01, c.code == 9 ? 50.0 : 0.5, 0.0,
                                  0.0};
        for (int r = 1; r <= 2; ++r) {
            for (int k = 1; k <= 9; ++k) in.LAYER_DATA(1, layer_value_column(r, k)) = values[k - 1];
        }
        BUILD_SOIL_PROFILE();
        PY_TEST_LAYER_STATIONS(1, 1, 2, 11);

        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
        requests({{1, 60.0, {0.05}}});
        run();
        EXPECT_EQ(echo.size() > 13 ? echo[13] : "", "         NUMBER OF POINTS ON CURVE =    1");
        if (c.text != nullptr) {
            expect_lines(echo, 14, {"", std::string("         P-Y CURVE COMPUTED USING ") + c.text});
        } else {
            for (const std::string& line : echo) {
                EXPECT_EQ(line.find("P-Y CURVE COMPUTED"), std::string::npos) << line;
            }
        }
    }
}

// A pile with a user p-y set is generated when the input does not switch
// user p-y curves on.
TEST_F(PrintRequestedPyCurves, UserSetWithoutUserCurvesSwitch) {
    INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 0;
    requests({{3, 60.0, {0.03}}});
    run();
    expect_lines(echo, 5, head_lines(1, 3));
    expect_lines(echo, 14, {"", ELASTIC_CRITERIA});
    expect_lines(plot, 2, {"    1    3    1", coord_record(60.0)});
}

}  // namespace
