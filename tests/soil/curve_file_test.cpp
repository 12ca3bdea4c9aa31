// The curve file written after the loadings: the header and the pile blocks
// of kinds 0 to 3 for a 2D run with a list of deflections and a 3D run
// without one, in text and in binary form, against every record computed
// from the formulas by tests/soil/curve_file_reference.py; and the node
// flags, code-5 layers, the tip's end bearing and run statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "control/py_table_and_curve_file.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/curve_file_options.h"
#include "model/curve_file_settings.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/py_curve_table.h"
#include "model/py_modifier_table.h"
#include "model/soil_layer_input.h"
#include "report/unit_labels.h"
#include "soil/curve_file_reader.h"
#include "soil/curve_file_reference.h"
#include "support/input_layer.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// Soil layer of the input: code, depths, then the values at its top and
// bottom (unit weight, strength, friction angle in degrees, k, maximum unit
// side friction, maximum unit tip resistance).
struct Layer {
    int code;
    double top, bottom;
    double gamma, smax[2], phi[2], k[2], side[2], tip[2];
};

void set_soil(const std::vector<Layer>& layers) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = int(layers.size());
    for (int L = 1; L <= in.NUM_SOIL_LAYERS_IN; ++L) {
        const Layer& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma, s.gamma}, {2, s.smax[0], s.smax[1]}, {3, s.phi[0], s.phi[1]}, {4, s.k[0], s.k[1]},
                         {8, s.side[0], s.side[1]}, {9, s.tip[0], s.tip[1]}});
    }
    BUILD_SOIL_PROFILE();
}

// A driven pile p of property p with one (possibly tapered) section.
struct Pile {
    double length, head, ground, y, z, vert, alpha, beta;
    double d[2], area[2], iz[2], iy[2], gj[2], e;
    double pmult, ymult;
    int modset;
};

void set_pile(int p, const Pile& q) {
    PileGeom& g = PILE_GEOM;
    g.NPILE = std::max(g.NPILE, p);
    g.PILE_HEAD_X(p) = q.head;
    g.PILE_COORD_X(p) = q.head;
    g.PILE_GROUND(p) = q.ground;
    g.PILE_HEAD_Y(p) = q.y;
    g.PILE_HEAD_Y_2D(p) = q.y;
    g.PILE_HEAD_Z(p) = q.z;
    g.PILE_VERT_ANGLE(p) = q.vert;
    g.PILE_ALPHA(p) = q.alpha;
    g.PILE_BETA(p) = q.beta;
    g.PILE_PROPERTY(p) = p;
    g.PILE_PYMOD_SET(p) = q.modset;
    PileSections& S = PILE_SECTIONS;
    S.SECT_COUNT(p) = 1;
    S.SECT_TYPE_INCREMENTS(p) = 10;
    S.SECT_TYPE_LENGTH(p) = q.length;
    S.AXIAL_PILE_METHOD(p) = 1;
    S.SECT_FROM(p, 1) = 0.0;
    S.SECT_TO(p, 1) = q.length;
    S.SECT_FROM(p, 2) = 1.2000000476837158 * q.length;
    S.SECT_DIAM_TOP(p, 1) = q.d[0];
    S.SECT_DIAM_BOT(p, 1) = q.d[1];
    S.SECT_AREA_TOP(p, 1) = q.area[0];
    S.SECT_AREA_BOT(p, 1) = q.area[1];
    S.SECT_IZ_TOP(p, 1) = q.iz[0];
    S.SECT_IZ_BOT(p, 1) = q.iz[1];
    S.SECT_IY_TOP(p, 1) = q.iy[0];
    S.SECT_IY_BOT(p, 1) = q.iy[1];
    S.SECT_GJ_TOP(p, 1) = q.gj[0];
    S.SECT_GJ_BOT(p, 1) = q.gj[1];
    S.SECT_E_TOP(p, 1) = q.e;
    S.SECT_E_BOT(p, 1) = q.e;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(p) = q.pmult;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p) = q.ymult;
}

// The run words of an English run of dimension dim with n depth steps and
// the given list of deflections (none when empty).
void set_run(int dim, int n, const std::vector<double>& ylist) {
    RESET_ALL_STORAGE();
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    InputControlRecord& c = INPUT_CONTROL_RECORD;
    c.UNIT_SYSTEM = 1;
    c.ANALYSIS_DIM = dim;
    c.CURVE_FILE_FLAG = 1;
    SET_UNIT_LABELS(1, 0);
    CURRENT_LOADING_CONTROL.LOADING_STATIC = 1;
    CURVE_FILE_SETTINGS.CURVE_FILE_PY_POINTS = 33;
    CURVE_FILE_SETTINGS.CURVE_FILE_AXIAL_POINTS = 19;
    CurveFileOptions& o = CURVE_FILE_OPTIONS;
    o.CURVE_FILE_PARAM = n;
    o.CURVE_FILE_YLIST_FLAG = ylist.empty() ? 0 : 1;
    o.CURVE_FILE_NY = int(ylist.size());
    for (int k = 1; k <= o.CURVE_FILE_NY; ++k) o.CURVE_FILE_Y(k) = ylist[k - 1];
}

// The model of curve_file_reference.py: two elastic-subgrade layers, a
// tapered pile with multipliers and modification factors, and a pile whose
// head lies 100 above the ground.
void reference_model(int dim) {
    set_run(dim, 4, dim == 2 ? std::vector<double>{0.0, 0.2, 0.5, 1.0} : std::vector<double>{});
    set_soil({{12, 0.0, 120.0, 0.04, {0, 0}, {0, 0}, {100, 220}, {2.0, 3.0}, {0, 0}},
              {12, 120.0, 600.0, 0.05, {9, 9}, {2, 2}, {30, 54}, {4.0, 6.4}, {40, 64}}});
    set_pile(1, {240.0, 0.0, 0.0, 36.0, -48.0, 0.2, 0.3, 1.4, {24, 18}, {300, 250}, {2e4, 1.5e4},
                 {1e4, 8e3}, {5e9, 4e9}, 4e6, 0.9, 1.1, 1});
    set_pile(2, {200.0, -90.0, 100.0, -36.0, 60.0, 0.0, 0.5, 0.7, {12, 12}, {100, 100}, {1e3, 1e3},
                 {1e3, 1e3}, {1e8, 1e8}, 3e6, 1.0, 1.0, 0});
    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
    PyModifierTable& M = PY_MODIFIER_TABLE;
    M.NUM_PYMOD_SETS = 1;
    M.PYMOD_NROWS(1) = 4;
    const double rows[4][3] = {{0.0, 1.0, 1.0}, {90.0, 0.8, 1.25}, {150.0, 0.9, 2.0}, {600.0, 1.0, 1.0}};
    for (int r = 1; r <= 4; ++r) {
        M.PYMOD_DEPTH(1, r) = rows[r - 1][0];
        M.PYMOD_PMULT(1, r) = rows[r - 1][1];
        M.PYMOD_YMULT(1, r) = rows[r - 1][2];
    }
}

// Writes the curve file of the model set up by SETUP through the phase after
// the loadings of the load-case loop, in text or binary form, and returns
// its bytes; the run status is left in status.
template <class Setup>
std::string write_curve_file(RunFolder& folder, bool binary, Setup&& setup, int& status) {
    setup();
    const std::string name = binary ? "curves.bin" : "curves.txt";
    EXPECT_EQ(UNIT_OPEN(CURVE_FILE, folder.path(name), binary ? UnitMode::WRITE_NEW_BINARY : UnitMode::WRITE_NEW), 0);
    for (int unit : {RUNTIME_FILE, RESULTS_FILE, ECHO_FILE}) {
        EXPECT_EQ(UNIT_OPEN(unit, folder.path("unit" + std::to_string(unit)), UnitMode::WRITE_NEW), 0);
    }
    status = 0;
    int pyprint = 0;
    WRITE_PY_TABLE_AND_CURVE_FILE(pyprint, status);
    UNIT_CLOSE_ALL();
    return folder.read_file(name);
}

bool near(double a, double b, double rel) { return std::fabs(a - b) <= rel * std::fabs(b) + 1e-13; }

// The records read agree with the expected ones: the same layouts and
// integers, the reals within rel.
void expect_records(const std::vector<CurveRecord>& got, const std::vector<RefRecord>& want, double rel,
                    const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    int bad = 0;
    for (std::size_t i = 0; i < want.size() && bad < 10; ++i) {
        const CurveRecord& g = got[i];
        const RefRecord& w = want[i];
        bool same = g.layout == w.layout && g.ints == w.ints && g.reals.size() == w.reals.size();
        for (std::size_t k = 0; same && k < w.reals.size(); ++k) same = near(g.reals[k], w.reals[k], rel);
        if (!same) {
            ++bad;
            std::string s;
            for (double v : g.reals) s += " " + std::to_string(v);
            std::string t;
            for (double v : w.reals) t += " " + std::to_string(v);
            ADD_FAILURE() << what << ": record " << i + 1 << " (" << w.layout << ") reals" << s << " expected" << t;
        }
    }
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(a, e - a));
        a = e + 1;
    }
    return out;
}

class CurveFileRun : public ::testing::TestWithParam<int> {};

// Every record of both forms against the reference: the binary values to
// 1e-10, the text values to the precision of their layouts, and each text
// line exactly as its layout writes the values it holds.
TEST_P(CurveFileRun, TextAndBinaryHoldTheReferenceRecords) {
    const int dim = GetParam();
    const std::vector<RefRecord>& ref = dim == 2 ? REFERENCE_2D : REFERENCE_3D;
    RunFolder folder;
    int status = -1;
    const std::string text = write_curve_file(folder, false, [dim] { reference_model(dim); }, status);
    EXPECT_EQ(status, 0);
    const std::string bytes = write_curve_file(folder, true, [dim] { reference_model(dim); }, status);
    EXPECT_EQ(status, 0);

    TextCurveSource ts(text);
    CurveFileWalker tw(ts);
    tw.whole_file();
    BinaryCurveSource bs(bytes);
    CurveFileWalker bw(bs);
    bw.whole_file();
    ASSERT_TRUE(tw.ok && bw.ok);

    expect_records(bw.records, ref, 1e-10, "binary");
    expect_records(tw.records, ref, 1e-7, "text");
    // The text holds the binary values, rounded by its layouts.
    ASSERT_EQ(tw.records.size(), bw.records.size());
    std::vector<RefRecord> from_binary;
    for (const CurveRecord& r : bw.records) from_binary.push_back({r.layout, r.ints, r.reals});
    expect_records(tw.records, from_binary, 6e-8, "text against binary");
}

INSTANTIATE_TEST_SUITE_P(Dimensions, CurveFileRun, ::testing::Values(2, 3));

// A few lines written out by hand: the layouts' widths, blanks and digits.
TEST(CurveFile, TextLinesAsLaidOut) {
    RunFolder folder;
    int status = -1;
    const std::string text = write_curve_file(folder, false, [] { reference_model(2); }, status);
    const std::vector<std::string> lines = lines_of(text);
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(lines[0], "         2         2         1");  // NPILE, ANALYSIS_DIM, UNIT_SYSTEM
    EXPECT_EQ(lines[1], "         1         4         0");  // pile 1, 4 stations, kind 0
    EXPECT_EQ(lines[2], "             240.00000    ");     // the length
    EXPECT_EQ(lines[3], "             0.0000000       36.000000    ");
    EXPECT_EQ(lines[6], "         1   30.0000");
    EXPECT_EQ(lines[7], "             23.250000       293.75000       19375.000       4000000.0    ");
    EXPECT_EQ(lines[14], "         1         5         1");  // pile 1, 5 nodes, kind 1
    EXPECT_EQ(lines[15], "         1    0.0000");
    EXPECT_EQ(lines[16], "         1         7         6");  // below ground, 7 points, elastic subgrade
    EXPECT_EQ(lines[17], "         1  -1.1916667      -76167.000    ");
    EXPECT_EQ(lines[20], "         4   0.0000000       0.0000000    ");
}

// The spring of node 3 of pile 1 in the 2D run (at X = 120, on the boundary
// of the two layers), by hand: the half step above (X = 90, layer 1, pm 0.8,
// ym 1.25) and the half step below (X = 150, layer 2 with its cap of 9, pm
// 0.9, ym 2.0), each times half a step (30); the half step above reaches the
// smaller deflection and is the base.
TEST(CurveFile, NodeSpringIsTheSumOfItsHalfSteps) {
    const double ylist[4] = {0.0, 0.2, 0.5, 1.0};
    double ua[4], va[4], ub[4], vb[4];
    for (int k = 0; k < 4; ++k) {
        ua[k] = ylist[k] * 1.1 * 1.25;
        va[k] = 0.8 * (0.9 * (21.75 * 190.0 * ylist[k])) * 30.0;
        ub[k] = ylist[k] * 1.1 * 2.0;
        const double pr = ylist[k] < 9.0 / 31.5 ? 20.25 * 31.5 * ylist[k] : 20.25 * 9.0;
        vb[k] = 0.9 * (0.9 * pr) * 30.0;
    }
    double u[4], v[4];
    for (int k = 0; k < 4; ++k) {
        u[k] = ua[k];
        int l = 1;
        while (ua[k] > ub[l]) ++l;
        v[k] = va[k] + vb[l - 1] + (ua[k] - ub[l - 1]) * (vb[l] - vb[l - 1]) / (ub[l] - ub[l - 1]);
    }

    RunFolder folder;
    int status = -1;
    const std::string bytes = write_curve_file(folder, true, [] { reference_model(2); }, status);
    BinaryCurveSource src(bytes);
    CurveFileWalker w(src);
    w.header();
    w.block0(1, 2);
    const std::vector<CurveNode> nodes = w.nodes(1, 1);
    ASSERT_TRUE(w.ok);
    const CurveNode& nd = nodes[2];
    EXPECT_EQ(nd.x, 120.0);
    EXPECT_EQ(nd.flag, 1);
    EXPECT_EQ(nd.count, 7);
    ASSERT_EQ(nd.u.size(), 7u);
    for (int k = 1; k <= 7; ++k) {
        // Points 1..3 are points 4..2 negated, points 4..7 the points 1..4.
        const int r = k <= 3 ? 5 - k : k - 3;
        const double sign = k <= 3 ? -1.0 : 1.0;
        EXPECT_NEAR(nd.u[k - 1], sign * u[r - 1], 1e-12 * std::fabs(u[r - 1])) << k;
        EXPECT_NEAR(nd.v[k - 1], sign * v[r - 1], 1e-12 * std::fabs(v[r - 1])) << k;
    }
}

// The nodes of blocks 1 and 2 of every pile of a binary curve file of a 2D
// run: nodes[p - 1][kind - 1].
std::vector<std::vector<std::vector<CurveNode>>> read_2d_nodes(const std::string& bytes) {
    BinaryCurveSource src(bytes);
    CurveFileWalker w(src);
    const int npile = int(w.header().ints[0]);
    std::vector<std::vector<std::vector<CurveNode>>> out;
    for (int p = 1; p <= npile && w.ok; ++p) {
        w.block0(p, 2);
        std::vector<std::vector<CurveNode>> blocks;
        blocks.push_back(w.nodes(p, 1));
        blocks.push_back(w.nodes(p, 2));
        out.push_back(blocks);
    }
    EXPECT_TRUE(w.ok && src.at_end());
    return out;
}

// A soil layer of user p-y curves (code 5): each half step takes the user
// curves of the pile's set interpolated in depth at its middle, at the
// deflections of the list. Set 1 has curves at X = 0, (0,0) (1,10) (3,20),
// and at X = DEEPEST, (0,0) (0.5,20) (2,50); the pile (head and ground at 0,
// length 120, two steps of 60) has its half steps at X = 30 and 90.
// With the deepest curve at 120: at 30 the weight of the upper curve is 0.75,
// at 90 it is 0.25; at 0.5, 1 and 2 the curves give 5, 10, 15 and 20, 30, 50.
// With the deepest curve at 60, the step at 90 lies below every curve and has
// no spring: node 2 keeps the step above it alone and the tip node has none.
TEST(CurveFile, UserCurveLayersInterpolateTheSetAtTheStep) {
    struct Case {
        double deepest;
        std::vector<double> node1, node2, node3;  // forces at y = 0, 0.5, 1, 2
    };
    const double w30 = (60.0 - 30.0) / 60.0;  // upper curve's weight at 30 with the deeper curve at 60
    const Case cases[] = {
        {120.0,
         {0.0, 30 * (20 - 15 * 0.75), 30 * (30 - 20 * 0.75), 30 * (50 - 35 * 0.75)},
         {0.0, 30 * (20 - 15 * 0.75) + 30 * (20 - 15 * 0.25), 30 * (30 - 20 * 0.75) + 30 * (30 - 20 * 0.25),
          30 * (50 - 35 * 0.75) + 30 * (50 - 35 * 0.25)},
         {0.0, 30 * (20 - 15 * 0.25), 30 * (30 - 20 * 0.25), 30 * (50 - 35 * 0.25)}},
        {60.0,
         {0.0, 30 * (20 - 15 * w30), 30 * (30 - 20 * w30), 30 * (50 - 35 * w30)},
         {0.0, 30 * (20 - 15 * w30), 30 * (30 - 20 * w30), 30 * (50 - 35 * w30)},
         {0.0, 0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deepest);
        auto setup = [&c] {
            set_run(2, 2, {0.0, 0.5, 1.0, 2.0});
            set_soil({{5, 0.0, 600.0, 0.04, {0, 0}, {0, 0}, {0, 0}, {2.0, 2.0}, {50, 50}}});
            set_pile(1, {120.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {12, 12}, {100, 100}, {1e3, 1e3}, {1e3, 1e3},
                         {1e8, 1e8}, 3e6, 1.0, 1.0, 0});
            PILE_GEOM.PILE_PY_SET(1) = 1;
            PyCurveTable& T = PY_CURVE_TABLE;
            T.PYC_NSETS = 1;
            T.PYC_NCURVES(1) = 2;
            const double depth[2] = {0.0, c.deepest};
            const double pts[2][3][2] = {{{0, 0}, {1, 10}, {3, 20}}, {{0, 0}, {0.5, 20}, {2, 50}}};
            for (int h = 1; h <= 2; ++h) {
                T.PYC_NPTS(1, h) = 3;
                T.PYC_POINTS(1, h, 0, 1) = depth[h - 1];
                for (int k = 1; k <= 3; ++k) {
                    T.PYC_POINTS(1, h, k, 1) = pts[h - 1][k - 1][0];
                    T.PYC_POINTS(1, h, k, 2) = pts[h - 1][k - 1][1];
                }
            }
        };
        RunFolder folder;
        int status = -1;
        const std::string bytes = write_curve_file(folder, true, setup, status);
        EXPECT_EQ(status, 0);
        const auto nodes = read_2d_nodes(bytes);
        ASSERT_EQ(nodes.size(), 1u);
        const std::vector<CurveNode>& py = nodes[0][0];
        ASSERT_EQ(py.size(), 3u);
        const std::vector<double>* want[3] = {&c.node1, &c.node2, &c.node3};
        const double ys[4] = {0.0, 0.5, 1.0, 2.0};
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(j + 1);
            EXPECT_EQ(py[j].flag, 1);
            EXPECT_EQ(py[j].model, 5);
            ASSERT_EQ(py[j].count, 7);
            for (int k = 0; k < 4; ++k) {
                // Node curve point k+1 is written as point k+4 and, negated, as 4-k.
                const double u = j == 2 && c.deepest < 90.0 ? 0.0 : ys[k];
                EXPECT_NEAR(py[j].u[3 + k], u, 1e-12);
                EXPECT_NEAR(py[j].v[3 + k], (*want[j])[k], 1e-9);
                EXPECT_EQ(py[j].u[3 - k], -py[j].u[3 + k]);
                EXPECT_EQ(py[j].v[3 - k], -py[j].v[3 + k]);
            }
        }
    }
}

// Whether a node carries springs is told by the depth below the ground of
// the middle of the step below it, in the p-y block as in the axial block,
// at the tip node too (half a step beyond the tip). Pile 1: head at -200,
// ground 50 below it, three steps of 60: the half steps lie 20 above, then
// 40, 100 and 160 below the ground, so the tip node at X = -20 has a spring
// (the half step above it) although its coordinate is negative. Pile 2: head
// at 0, ground 55 below it, three steps of 20: only the tip node's half step
// beyond the tip lies below the ground; the step above it is above the
// ground, so no tip curve exists and the tip node has no end bearing.
TEST(CurveFile, NodeFlagsFollowTheDepthBelowTheGround) {
    auto setup = [] {
        set_run(2, 3, {0.0, 0.5, 1.0});
        set_soil({{12, -300.0, 600.0, 0.04, {0, 0}, {0, 0}, {100, 100}, {2.0, 2.0}, {50, 50}}});
        set_pile(1, {180.0, -200.0, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, {12, 12}, {100, 100}, {1e3, 1e3}, {1e3, 1e3},
                     {1e8, 1e8}, 3e6, 1.0, 1.0, 0});
        set_pile(2, {60.0, 0.0, 55.0, 0.0, 0.0, 0.0, 0.0, 0.0, {12, 12}, {100, 100}, {1e3, 1e3}, {1e3, 1e3},
                     {1e8, 1e8}, 3e6, 1.0, 1.0, 0});
    };
    RunFolder folder;
    int status = -1;
    const std::string bytes = write_curve_file(folder, true, setup, status);
    EXPECT_EQ(status, 0);
    const auto nodes = read_2d_nodes(bytes);
    ASSERT_EQ(nodes.size(), 2u);
    const int flags[2][4] = {{0, 1, 1, 1}, {0, 0, 0, 1}};
    for (int p = 0; p < 2; ++p) {
        for (int kind = 0; kind < 2; ++kind) {
            ASSERT_EQ(nodes[p][kind].size(), 4u);
            for (int j = 0; j < 4; ++j) {
                SCOPED_TRACE(testing::Message() << "pile " << p + 1 << " kind " << kind + 1 << " node " << j + 1);
                const CurveNode& nd = nodes[p][kind][j];
                EXPECT_EQ(nd.flag, flags[p][j]);
                EXPECT_EQ(nd.count, flags[p][j] == 1 ? (kind == 0 ? 5 : 19) : 0);
            }
        }
    }
    // Pile 1's tip node: the half step above it (k 100, D 12, times 30).
    const CurveNode& tip_py = nodes[0][0][3];
    ASSERT_EQ(tip_py.v.size(), 5u);
    EXPECT_DOUBLE_EQ(tip_py.v[4], 12.0 * 100.0 * 1.0 * 30.0);
    EXPECT_DOUBLE_EQ(tip_py.v[0], -12.0 * 100.0 * 1.0 * 30.0);
    // Pile 2's tip nodes: no spring and no end bearing, every point the origin.
    for (int kind = 0; kind < 2; ++kind) {
        const CurveNode& nd = nodes[1][kind][3];
        for (std::size_t k = 0; k < nd.u.size(); ++k) {
            EXPECT_EQ(nd.u[k], 0.0) << kind << " " << k;
            EXPECT_EQ(nd.v[k], 0.0) << kind << " " << k;
        }
    }
}

// A soil lookup that fails in one pile's block ends that block and sets the
// run status, which the later piles' blocks do not see: pile 2's blocks are
// the same as in a run where pile 1 is sound. Pile 1 reaches X = 480 through
// soil that ends at 300, so its axial block stops at the node whose half step
// lies below the soil (status 25); its p-y nodes below the soil have no
// spring of their own: node 3 (half steps at 180 and below the soil at 300)
// keeps the half step above it alone.
TEST(CurveFile, AFailedBlockLeavesTheLaterPilesWhole) {
    auto setup = [](double length1) {
        return [length1] {
            set_run(2, 4, {0.0, 0.5, 1.0});
            set_soil({{12, 0.0, 300.0, 0.04, {0, 0}, {0, 0}, {100, 100}, {2.0, 2.0}, {50, 50}}});
            set_pile(1, {length1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {12, 12}, {100, 100}, {1e3, 1e3},
                         {1e3, 1e3}, {1e8, 1e8}, 3e6, 1.0, 1.0, 0});
            set_pile(2, {200.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {12, 12}, {100, 100}, {1e3, 1e3},
                         {1e3, 1e3}, {1e8, 1e8}, 3e6, 1.0, 1.0, 0});
        };
    };
    RunFolder folder;
    int status = -1;
    const std::string bad = write_curve_file(folder, false, setup(480.0), status);
    EXPECT_EQ(status, ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION);
    int sound_status = -1;
    const std::string sound = write_curve_file(folder, false, setup(240.0), sound_status);
    EXPECT_EQ(sound_status, 0);

    const std::string pile2 = "         2         4         0\n";
    const std::size_t at_bad = bad.find(pile2);
    const std::size_t at_sound = sound.find(pile2);
    ASSERT_NE(at_bad, std::string::npos);
    ASSERT_NE(at_sound, std::string::npos);
    EXPECT_EQ(bad.substr(at_bad), sound.substr(at_sound));

    // Pile 1's p-y block is whole; its nodes 3 to 5 lie where the soil ends.
    TextCurveSource src(bad);
    CurveFileWalker w(src);
    w.header();
    w.block0(1, 2);
    const std::vector<CurveNode> py = w.nodes(1, 1);
    ASSERT_TRUE(w.ok);
    ASSERT_EQ(py.size(), 5u);
    const double half = 12.0 * 100.0 * 60.0;  // D k times half a step, per unit deflection
    const double node2[3] = {0.0, 2 * half * 0.5, 2 * half * 1.0};
    const double node3[3] = {0.0, half * 0.5, half * 1.0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(py[1].v[2 + k], node2[k], 1e-6 * half);
        EXPECT_NEAR(py[2].v[2 + k], node3[k], 1e-6 * half);
        EXPECT_EQ(py[3].v[2 + k], 0.0);
        EXPECT_EQ(py[4].v[2 + k], 0.0);
    }
    // The axial block ends after the header of node 4.
    const CurveRecord h = w.read('H', 3, 0);
    EXPECT_EQ(h.ints, (std::vector<long long>{1, 5, 2}));
    for (int j = 1; j <= 3; ++j) {
        w.read('P', 1, 1);
        EXPECT_EQ(w.read('H', 2, 0).ints, (std::vector<long long>{1, 19}));
        for (int k = 1; k <= 19; ++k) w.read('K', 1, 2);
    }
    EXPECT_EQ(w.read('P', 1, 1).reals[0], 360.0);
    EXPECT_EQ(w.read('H', 2, 0).ints, (std::vector<long long>{1, 19}));
    EXPECT_EQ(w.read('H', 3, 0).ints, (std::vector<long long>{2, 4, 0}));
    EXPECT_TRUE(w.ok);
}

}  // namespace
