// User p-y curves: the code-5 soil layer through EVAL_PY_CURVES and the pile
// analysed on its own curves (COMPUTE_SOIL_MODULI), both interpolating in the
// pile's set along the deflection and then in depth; the stop when a station
// lies below the deepest curve of the set.
//
// The expected values come from tests/soil/py_user_curves_reference.py, which
// evaluates the formulas quoted there in double precision; the first rows are
// worked by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/group_step_state.h"
#include "model/pile_ground_offset.h"
#include "model/py_cap_resistance.h"
#include "model/py_curve_table.h"
#include "model/py_layer_integrals.h"
#include "model/solver_status_words.h"
#include "soil/lateral/compute_soil_moduli.h"
#include "soil/py_frame_fixture.h"
#include "support/run_folder.h"

namespace {

using Points = std::vector<std::pair<double, double>>;  // (y, p)

struct Curve {
    double x;  // vertical coordinate of the curve
    Points points;
};

void set_curves(int s, const std::vector<Curve>& curves) {
    PyCurveTable& T = PY_CURVE_TABLE;
    T.PYC_NSETS = std::max(T.PYC_NSETS, s);
    T.PYC_NCURVES(s) = int(curves.size());
    for (int h = 1; h <= int(curves.size()); ++h) {
        const Curve& c = curves[h - 1];
        T.PYC_POINTS(s, h, 0, 1) = c.x;
        T.PYC_NPTS(s, h) = int(c.points.size());
        for (int k = 1; k <= int(c.points.size()); ++k) {
            T.PYC_POINTS(s, h, k, 1) = c.points[k - 1].first;
            T.PYC_POINTS(s, h, k, 2) = c.points[k - 1].second;
        }
    }
}

// Set 1 of the reference script.
const std::vector<Curve> SET1 = {
    {70.0, {{0.0, 0.0}, {0.5, 100.0}, {2.0, 250.0}}},
    {120.0, {{0.0, 0.0}, {0.4, 200.0}, {1.0, 380.0}, {3.0, 500.0}}},
    {180.0, {{0.0, 0.0}, {0.25, 300.0}, {1.5, 900.0}}},
    {270.0, {{0.0, 0.0}, {1.0, 1200.0}, {4.0, 2000.0}}},
};

const std::string ECHO_LINE = "\n\n     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE\n";
const std::string PILE_1_LINE = "\n\n  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE, PILE GROUP =     1\n";

// Pile 1 of the frame fixture (stations at X = -30, 0, 30, ..., 270,
// increment 30); layer 1 elastic subgrade from 0 to 45 (stations 2 and 3),
// layer 2 the user curves of set 1 from 45 to 400 (stations 4 to 11).
class PyUserCurves : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {
            {12, 0.0, 45.0, 0.04, 0.04, 4.0, 6.0, 100.0, 200.0},
            {5, 45.0, 400.0, 0.05, 0.05, 0.0, 0.0, 0.0, 0.0},
        };
        PY_TEST_SOIL(layers);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, -30.0, 30.0, 300.0, 10, 24.0, 18.0);
        PY_TEST_LAYER_STATIONS(1, 1, 2, 3);
        PY_TEST_LAYER_STATIONS(1, 2, 4, 11);
        INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
        PILE_GEOM.PILE_PY_SET(1) = 1;
        set_curves(1, SET1);
        PY_CAP_RESISTANCE(1) = -555.0;
    }

    // Modification factors 0.8 and 1.25 along the whole pile; multipliers
    // 0.7 and 1.3.
    static void use_factors() {
        INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
        PILE_GEOM.PILE_PYMOD_SET(1) = 1;
        PyModifierTable& M = PY_MODIFIER_TABLE;
        M.NUM_PYMOD_SETS = 1;
        M.PYMOD_NROWS(1) = 2;
        M.PYMOD_DEPTH(1, 1) = -100.0;
        M.PYMOD_DEPTH(1, 2) = 400.0;
        for (int r = 1; r <= 2; ++r) {
            M.PYMOD_PMULT(1, r) = 0.8;
            M.PYMOD_YMULT(1, r) = 1.25;
        }
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
        GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
    }

    int eval() {
        int status = 0;
        PY_TEST_EVAL(status, 1, v);
        return status;
    }

    void compute() { COMPUTE_SOIL_MODULI(1, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P); }

    PyTestVectors v;
};

struct StationValue {
    int i;
    double y;   // deflection Y(i)
    double es;  // expected ES(i)
    double p;   // expected P(i)
};

// Deflections of stations 4 to 11, one per branch: between curves and
// extrapolated above the first, at a curve's depth, inside the first segment,
// at a point, beyond the last point, deflection 0 (taken as 1e-14).
//  4: X 60 above curve 1: w = (120-60)/(120-70) = 1.2; y 0.3:
//     p2 = 200 - (200-0)(0.4-0.3)/(0.4-0) = 150, p1 = 100 - 100(0.5-0.3)/0.5 = 60;
//     ES = 150/0.3 - (150/0.3 - 60/0.3) 1.2 = 500 - 300*1.2 = 140; P = -p2 = -150.
//  5: X 90: w = 0.6; y 0.7: p2 = 380 - 180(1-0.7)/0.6 = 290, p1 = 250 - 150(2-0.7)/1.5 = 120;
//     ES = 290/0.7 - (290/0.7 - 120/0.7) 0.6 = 268.571...; P = +290 (Y < 0).
//  6: X 120 = curve 2 alone; y 1e-14: p2 = 200 - 200(0.4-1e-14)/0.4; ES = p2/1e-14.
//  7: X 150, curves 3 and 2, w = 0.5; y 2: p3 = 900 (beyond its last point), p2 = 500 - 120(3-2)/2 = 440;
//     ES = 450 - (450 - 220) 0.5 = 335; P = -900.
//  8: X 180 = curve 3, y 0.25 its point: p = 300, ES = 1200.
//  9: X 210, curves 4 and 3, w = 2/3, y 5 beyond both: ES = 400 - (400 - 180) 2/3; P = +2000.
// 10: X 240, w = 1/3, y 0.6: p4 = 720, p3 = 900 - 600(1.5-0.6)/1.25 = 468.
// 11: X 270 = curve 4, y 1 its point: ES = 1200, P = -1200.
// Running integral: u = 200, 350, 500, 700, 900, 1266.67, 1633.33, 2000 (the
// last reactions interpolated in depth) times the increment 30: 226500.
const StationValue PLAIN[] = {
    {4, 0.3, 140.0, -150.0},
    {5, -0.7, 268.5714285714286, 290.0},
    {6, 0.0, 497.37991503207013, 4.973799150320701e-12},
    {7, 2.0, 335.0, -900.0},
    {8, 0.25, 1200.0, -300.0},
    {9, -5.0, 253.33333333333334, 2000.0},
    {10, 0.6, 1060.0, -720.0},
    {11, 1.0, 1200.0, -1200.0},
};

// The same with the multipliers 0.7 and 1.3 and the modification factors 0.8
// and 1.25: each curve's ES times 0.7/1.3 * 0.8/1.25 before the depth
// interpolation; P = -/+ 0.7 p_j, without the modification factor.
const StationValue FACTORED[] = {
    {4, 0.3, 48.24615384615386, -105.0},
    {5, -0.7, 92.55384615384617, 203.0},
    {6, 0.0, 171.40477071874415, 3.4816594052244905e-12},
    {7, 2.0, 115.44615384615383, -630.0},
    {8, 0.25, 413.53846153846155, -210.0},
    {9, -5.0, 87.30256410256412, 1400.0},
    {10, 0.6, 365.2923076923077, -503.99999999999994},
    {11, 1.0, 413.53846153846155, -840.0},
};

TEST_F(PyUserCurves, ReactionsInterpolatedBetweenDepthsAndDeflections) {
    struct Case {
        const char* what;
        bool factors;
        const StationValue* rows;
    };
    const Case cases[] = {{"plain", false, PLAIN}, {"multipliers and modification factors", true, FACTORED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.factors) use_factors();
        v = PyTestVectors();
        for (int r = 0; r < 8; ++r) v.Y(c.rows[r].i) = c.rows[r].y;
        EXPECT_EQ(eval(), 0);
        for (int r = 0; r < 8; ++r) {
            const StationValue& s = c.rows[r];
            SCOPED_TRACE(s.i);
            EXPECT_PRED2(PY_CLOSE, v.ES(s.i), s.es);
            EXPECT_PRED2(PY_CLOSE, v.P(s.i), s.p);
            EXPECT_EQ(v.ESMOVE(s.i), -777.0);  // no soil movement
        }
        EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), 226500.0);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
        EXPECT_EQ(PY_CAP_RESISTANCE(1), -555.0);  // no cap pass
        // The elastic subgrade above is evaluated as ever.
        EXPECT_GT(v.ES(3), 0.0);
    }
}

// Soil moving 0.2 at every station: the curves are read at |Y - 0.2|, the
// reaction opposes the deflection relative to the soil, ESMOVE = ES * 0.2.
//  4: Y 0.5, y 0.3: as PLAIN 4.   5: Y 0.1, y 0.1: p2 = 50, p1 = 20, w 0.6:
//     ES = 500 - (500 - 200) 0.6 = 320; P = +50.   6: Y = 0.2: y 1e-14.
//  7: Y -1, y 1.2: p3 = 900 - 600(0.3)/1.25 = 756, p2 = 500 - 120(1.8)/2 = 392.
TEST_F(PyUserCurves, SoilMovementShiftsTheDeflection) {
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 2;
    struct Row {
        int i;
        double y, es, p, esmove;
    };
    const Row rows[] = {
        {4, 0.5, 140.0, -150.0, 28.0},
        {5, 0.1, 320.0, 50.0, 64.0},
        {6, 0.2, 497.37991503207013, 4.973799150320701e-12, 99.47598300641403},
        {7, -1.0, 478.33333333333337, 756.0, 95.66666666666669},
    };
    v.MOVE1.fill(0.2);
    v.Y.fill(0.2);
    for (const Row& r : rows) v.Y(r.i) = r.y;
    EXPECT_EQ(eval(), 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_PRED2(PY_CLOSE, v.ES(r.i), r.es);
        EXPECT_PRED2(PY_CLOSE, v.P(r.i), r.p);
        EXPECT_PRED2(PY_CLOSE, v.ESMOVE(r.i), r.esmove);
    }
}

// A code-5 layer from above the pile head with an embedded cap: the cap pass
// evaluates station 1's deflection (0.8) at X = 0.99 * -30 and keeps the
// reaction interpolated in depth, unfactored: p2 = 320, p1 = 130,
// w = (120 - x)/(120 - 70), 320 - 190 w. Station 1 itself (above the ground)
// keeps the frame's ES = 0 and the code-5 reaction -p2 = -320.
TEST_F(PyUserCurves, CapPassKeepsTheCapResistance) {
    struct Case {
        const char* what;
        int embed;
        int first;  // first station of the layer
        double resistance;
    };
    const Case cases[] = {
        {"embedded cap", 1, 1, -248.86000108718872},
        {"cap option 2: no cap resistance", 2, 1, -555.0},
        {"layer below the head: no cap pass", 1, 2, -555.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const PyLayerSpec layers[] = {{5, -50.0, 400.0, 0.05, 0.05, 0.0, 0.0, 0.0, 0.0}};
        PY_TEST_SOIL(layers);
        PY_TEST_LAYER_STATIONS(1, 1, c.first, 11);
        PY_TEST_LAYER_STATIONS(1, 2, 0, 0);
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = c.embed;
        v = PyTestVectors();
        v.Y.fill(0.3);
        v.Y(1) = 0.8;
        EXPECT_EQ(eval(), 0);
        EXPECT_PRED2(PY_CLOSE, PY_CAP_RESISTANCE(1), c.resistance);
        EXPECT_EQ(v.ES(1), 0.0);
        EXPECT_EQ(v.P(1), c.first == 1 ? -320.0 : -777.0);
        EXPECT_PRED2(PY_CLOSE, v.ES(4), 140.0);  // as PLAIN 4
        EXPECT_EQ(PILE_GROUND_OFFSET(1), 30.0);
        // Stations 1 to 3 above curve 1: u = 500 - 250 w with w = 3, 2.4, 1.8
        // (-250, -100, 50), then stations 4 to 11 as in PLAIN.
        EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1),
                     c.first == 1 ? (-250.0 - 100.0 + 50.0) * 30 + 226500.0 : (-100.0 + 50.0) * 30 + 226500.0);
    }
}

// The deepest curve of the set moved up to X = 200: stations 4 to 8 are
// evaluated as in PLAIN, station 9 (X = 210) lies below the set. The line goes
// to the echo file, the message naming the pile to the results file and the
// runtime log, PILE_STATUS is 5 (the run status is not set), stations 9 to
// 11 get zero springs and reactions (nothing left from an earlier
// evaluation); the running integral holds the stations evaluated:
// (200 + 350 + 500 + 700 + 900) 30.
TEST_F(PyUserCurves, StationBelowTheDeepestCurveStopsThePile) {
    std::vector<Curve> short_set = SET1;
    short_set[3].x = 200.0;
    set_curves(1, short_set);
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, folder.path("results"), UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("log"), UnitMode::WRITE_NEW), 0);
    for (const StationValue& s : PLAIN) v.Y(s.i) = s.y;
    EXPECT_EQ(eval(), 0);
    UNIT_CLOSE_ALL();
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(PLAIN[r].i);
        EXPECT_PRED2(PY_CLOSE, v.ES(PLAIN[r].i), PLAIN[r].es);
        EXPECT_PRED2(PY_CLOSE, v.P(PLAIN[r].i), PLAIN[r].p);
    }
    for (int i = 9; i <= 11; ++i) {
        EXPECT_EQ(v.ES(i), 0.0) << i;
        EXPECT_EQ(v.P(i), 0.0) << i;
        EXPECT_EQ(v.ESMOVE(i), 0.0) << i;
    }
    EXPECT_GT(v.ES(3), 0.0);  // the layer above is evaluated
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, PILE_STATUS_PY_TOO_SHORT);
    EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), 79500.0);
    EXPECT_EQ(folder.read_file("echo"), ECHO_LINE);
    EXPECT_EQ(folder.read_file("results"), PILE_1_LINE);
    EXPECT_EQ(folder.read_file("log"), PILE_1_LINE);
}

// Sets the input may give that hold fewer curves or points than the
// interpolation uses: no read outside the table, no NaN; a station that no
// curve reaches stops the pile. All stations deflected 0.5; ES(4) at X = 60.
TEST_F(PyUserCurves, DegenerateSetsStayInsideTheTable) {
    struct Case {
        const char* what;
        int set;
        std::vector<Curve> curves;  // set 2
        int pile_status;
        double es4;
    };
    const Points line100 = {{0.0, 0.0}, {1.0, 100.0}};  // p(0.5) = 50
    const Case cases[] = {
        {"no set", 0, {}, 5, 0.0},
        {"set not given", 7, {}, 5, 0.0},
        {"set beyond the table", 99, {}, 5, 0.0},
        {"set without curves", 2, {}, 5, 0.0},
        // |-1|: set 1; p2(0.5) = 380 - 180(0.5)/0.6 = 230, p1(0.5) = 100, w 1.2.
        {"negative set number", -1, {}, 0, 460.0 - (460.0 - 200.0) * 1.2},
        {"one curve below the pile", 2, {{300.0, line100}}, 0, 100.0},
        {"one curve above the tip", 2, {{100.0, line100}}, 5, 100.0},
        // Curve 1: two points at y 0.8 (0.5 below them takes the later p, 20);
        // curve 2: the origin alone (p 0); w = (300 - 60)/300: ES = 0 - (0 - 40) 0.8.
        {"repeated deflection, single point", 2,
         {{0.0, {{0.8, 10.0}, {0.8, 20.0}, {1.0, 30.0}}}, {300.0, {{0.0, 0.0}}}}, 0,
         0.0 - (0.0 - 40.0) * (240.0 / 300.0)},
        // Curve 1 without points gives p = 0: ES = 100 - (100 - 0) 0.8.
        {"curve without points", 2, {{0.0, {}}, {300.0, line100}}, 0, 100.0 - 100.0 * (240.0 / 300.0)},
        // Two curves at one depth: the deeper alone.
        {"two curves at one depth", 2, {{300.0, line100}, {300.0, {{0.0, 0.0}, {1.0, 300.0}}}}, 0, 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SOLVER_STATUS_WORDS.PILE_STATUS = 0;
        PILE_GEOM.PILE_PY_SET(1) = c.set;
        set_curves(2, c.curves);
        v = PyTestVectors();
        v.Y.fill(0.5);
        EXPECT_EQ(eval(), 0);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, c.pile_status);
        EXPECT_PRED2(PY_CLOSE, v.ES(4), c.es4);
        for (int i = 4; i <= 11; ++i) {
            EXPECT_TRUE(std::isfinite(v.ES(i))) << i;
            EXPECT_TRUE(std::isfinite(v.P(i))) << i;
        }
    }
}

// The output modes get no points from a code-5 layer: its stations, the
// curve buffer and the curve state are left as they were.
TEST_F(PyUserCurves, OutputModesProduceNoPoints) {
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
    PY_REQUEST_STATE.PY_PRINT_MODE = 1;
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = 0;
    CURVE_STORE_FLAG = 1;
    PLOT_CURVE_BUFFER.PLOT_Y.fill(-5.0);
    PLOT_CURVE_BUFFER.PLOT_P.fill(-5.0);
    CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID = -3;
    PY_TEST_LAYER_STATIONS(1, 1, 0, 0);
    PY_TEST_LAYER_STATIONS(1, 2, 4, 4);
    v.Y.fill(0.5);
    EXPECT_EQ(eval(), 0);
    EXPECT_EQ(v.ES(4), -777.0);
    EXPECT_EQ(v.P(4), -777.0);
    EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(1), -5.0);
    EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_P(1), -5.0);
    EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, -3);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
}

// A pile analysed on its own curves: stations 2 to 11 (positions 0 to 270 at
// the distances 30 (s - 1) from the head) in set 1; station 1 lies at a
// negative position and gets ES = 0 and nothing else. Each curve is read at
// the deflection times the y-multiplier 1.3, its secant 0.7 p / (1.3 u)
// times 0.8 / 1.25, interpolated in depth; P is 0.7 times the deeper curve's
// p times 0.8, against the deflection. Station 4 (X = 60, curves 1 and 2,
// w = 1.2, 1.3 * 0.3 = 0.39): curve 2 gives 195, curve 1 gives 78; ES = 224
// - (224 - 89.6) 1.2 = 62.72, P = -0.7 * 195 * 0.8 = -109.2. Station 6 (at
// curve 2, y = 0 read at 1.3e-6): ES = 0.7 * 500 * 0.64 = 224. The cap
// station: X = 0.99 * -30 at the cap's displacement 0.35 (taken as its
// magnitude): p2 = 175, p1 = 70, 175 - 105 w.
// (The values: tests/soil/py_user_curves_reference.py.)
TEST_F(PyUserCurves, PileCurvesInterpolateEveryStation) {
    use_factors();
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
    CAP_PASSIVE_STATE.CAP_HORIZ_DISP = -0.35;
    const StationValue rows[] = {
        {2, -0.2, -98.56, 72.8},
        {3, 0.45, -6.968888888888898, -143.08},
        {4, 0.3, 62.72, -109.2},
        {5, -0.7, 111.16307692307694, 197.68},
        {6, 0.0, 224.0000000025387, 0.00036400000000412545},
        {7, 2.0, 118.5476923076923, -504.0},
        {8, 0.25, 463.1630769230769, -188.16},
        {9, -5.0, 87.30256410256412, 1120.0},
        {10, 0.6, 464.5415384615385, -524.16},
        {11, 1.0, 441.1076923076923, -716.8000000000001},
    };
    v.Y(1) = 0.1;
    for (const StationValue& s : rows) v.Y(s.i) = s.y;
    compute();
    for (const StationValue& s : rows) {
        SCOPED_TRACE(s.i);
        EXPECT_PRED2(PY_CLOSE, v.ES(s.i), s.es);
        EXPECT_PRED2(PY_CLOSE, v.P(s.i), s.p);
    }
    EXPECT_EQ(v.ES(1), 0.0);
    EXPECT_EQ(v.P(1), -777.0);
    EXPECT_EQ(v.ESMOVE(1), -777.0);
    EXPECT_PRED2(PY_CLOSE, PY_CAP_RESISTANCE(1), -139.37000060081473);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
}

// A pile on its own curves in moving soil: the deflection is taken relative
// to the magnitude of the movement (0.2 for the component -0.2), the movement
// modulus is ES times that magnitude, the reaction opposes y - 0.2. Station 4
// (X = 60, w = 1.2), y = 0.5, u = 0.3: curve 2 gives 150 (Es 500), curve 1
// gives 60 (Es 200); ES = 500 - 300 * 1.2 = 140. Station 5 (X = 90, w = 0.6),
// y = 0.1, u = 0.1: 50 and 20, ES = 500 - 300 * 0.6 = 320.
TEST_F(PyUserCurves, PileCurvesInMovingSoil) {
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 2;
    v.MOVE1.fill(-0.2);
    v.Y(4) = 0.5;
    v.Y(5) = 0.1;
    compute();
    EXPECT_PRED2(PY_CLOSE, v.ES(4), 140.0);
    EXPECT_PRED2(PY_CLOSE, v.ESMOVE(4), 28.0);
    EXPECT_PRED2(PY_CLOSE, v.P(4), -150.0);
    EXPECT_PRED2(PY_CLOSE, v.ES(5), 320.0);
    EXPECT_PRED2(PY_CLOSE, v.ESMOVE(5), 64.0);
    EXPECT_PRED2(PY_CLOSE, v.P(5), 50.0);
}

// A pile whose curves end above a station (curve 4 at X = 200, station 9 at
// 210), or above its cap (all curves above X = -29.7): the message naming
// the pile on the results file and the runtime log, PILE_STATUS 5, zero
// springs and reactions from that station down, and the routine returns.
TEST_F(PyUserCurves, PileCurvesBelowTheDeepestCurveStopThePile) {
    struct Case {
        const char* what;
        int embed;
        double deepest;  // X of curve 4; the others moved above it as needed
        int first_cleared;
    };
    const Case cases[] = {
        {"station 9 below the set", 0, 200.0, 9},
        {"cap below the set", 1, -40.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<Curve> set = SET1;
        set[3].x = c.deepest;
        if (c.deepest < 0) {
            for (int h = 0; h < 4; ++h) set[h].x = -100.0 + 20.0 * h;
        }
        set_curves(1, set);
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = c.embed;
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, folder.path("results"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("log"), UnitMode::WRITE_NEW), 0);
        SOLVER_STATUS_WORDS.PILE_STATUS = 0;
        v = PyTestVectors();
        v.Y.fill(0.5);
        compute();
        UNIT_CLOSE_ALL();
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, PILE_STATUS_PY_TOO_SHORT);
        if (c.first_cleared > 1) {
            EXPECT_GT(v.ES(c.first_cleared - 1), 0.0);
        }
        for (int i = c.first_cleared; i <= 11; ++i) {
            EXPECT_EQ(v.ES(i), 0.0) << i;
            EXPECT_EQ(v.P(i), 0.0) << i;
            EXPECT_EQ(v.ESMOVE(i), 0.0) << i;
        }
        EXPECT_EQ(PY_CAP_RESISTANCE(1), -555.0);
        EXPECT_EQ(folder.read_file("echo"), "");
        EXPECT_EQ(folder.read_file("results"), PILE_1_LINE);
        EXPECT_EQ(folder.read_file("log"), PILE_1_LINE);
    }
}

}  // namespace
