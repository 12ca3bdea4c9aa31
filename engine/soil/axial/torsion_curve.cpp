#include "soil/axial/torsion_curve.h"

#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_lookups.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "soil/axial/axial_segments.h"
#include "soil/axial/side_resistance.h"
#include "soil/lateral/default_soil_params.h"
#include "zorva.h"

namespace {

// A lines block on the results file and then on the runtime log.
void write_to_results_and_log(const char* layout) {
    for (int unit : {RESULTS_FILE, RUNTIME_FILE}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit, layout);
    }
}

// Three points per soil layer: its top + H (the ground surface + H for layer
// 1), its middle and its bottom - H, with the layer's soil model code.
int build_torsion_grid(double x0, AXIAL_GRID_ARRAY& GRID, FArray<int, TZ_CURVE_COLUMNS>& CODE) {
    const double h = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2 ? sp(0.00254f) : sp(0.1f);
    int i = 0;
    for (int L = 1; L <= NUM_SOIL_LAYERS; ++L) {
        const double top = L == 1 ? x0 : LAYER_TOP_DEPTH(L);
        const double bottom = LAYER_BOTTOM_DEPTH(L);
        GRID(i + 1) = top + h;
        GRID(i + 2) = (top + h + bottom) / 2.0;
        GRID(i + 3) = bottom - h;
        for (int k = 1; k <= 3; ++k) CODE(i + k) = SOIL_MODEL_CODE(L);
        i += 3;
    }
    return i;
}

// The torque-twist curves of the grid (t times the radius against z over the
// radius), on the soil-curves listing file.
void list_tq_curves(int K, int m, double r, const AXIAL_GRID_ARRAY& GRID, const TZ_CURVE_ARRAY& T,
                    const TZ_CURVE_ARRAY& Z, const TZ_COUNT_ARRAY& NPTS) {
    const UnitLabels& U = UNIT_LABELS;
    const int unit = SOIL_CURVES_LISTING_FILE;
    WRITE_LAYOUT(unit, "(/,/,5X,'T-q CURVES, PILE PROPERTY:',I3,/)", K);
    WRITE_LAYOUT(unit, "(10X,'CURVE',3X,'N. POINTS',5X,'DEPTH',11X,'T Value',9X,'q Value')");
    WRITE_LAYOUT(unit, "(10X,5X,3X,9X,5X,'(',A3,')',10X,'(',A3,'/',A3,')',9X,'(','RAD',')')", U.UL_LEN,
                 U.UL_FORCE3, U.UL_LEN);
    for (int i = 1; i <= m; ++i) {
        WRITE_LAYOUT(unit, "(8X,I5,I11,E16.4)", i, NPTS(i), GRID(i));
        for (int k = 1; k <= NPTS(i); ++k) WRITE_LAYOUT(unit, "(40X,E17.4,E16.4)", T(k, i) * r, Z(k, i) / r);
    }
}

// The checks of the soil at the tip (the tip itself transmits no torque): a
// driven pile whose clay tip has no e50 or no capacity stops the run.
void check_tip(int PILE, int ITYPE, int MODE, int& STATUS) {
    const PileSections& PS = PILE_SECTIONS;
    const int ns = PS.SECT_COUNT(ITYPE);
    const double area = MODE == 1 ? sp(1e-4f) : PS.SECT_AREA_BOT(ITYPE, ns);
    const double xtip = PILE_GEOM.PILE_HEAD_X(PILE) + PILE_VERTICAL_LENGTH(PILE, ITYPE);
    const int b = SOIL_CODE_BELOW(xtip);
    double e50 = SOIL_E50_AT(xtip);
    const double c = SOIL_STRENGTH_AT(xtip, STATUS);
    if (STATUS != 0) return;
    if (e50 <= 0.0) DEFAULT_E50(c, e50, INPUT_CONTROL_RECORD.UNIT_SYSTEM);
    double q = 0.0;
    if (TIP_CLAY.has(b)) {
        q = 9.0 * c * area;
    } else {
        SOIL_PHI_AT(xtip, STATUS);
        if (STATUS != 0) return;
        SOIL_AVG_UNIT_WEIGHT(xtip, STATUS);
        if (STATUS != 0) return;
        if (TORSION_TIP_ROCK.has(b)) {
            q = SOIL_MAX_TIP_AT(xtip, STATUS) * area;
            if (STATUS != 0) return;
            if (q < 1e-10) q = 9.0 * c * area;
        }
    }
    if (PS.AXIAL_PILE_METHOD(ITYPE) != 1 || !QW_CLAY_DRIVEN_CHECKED.has(b)) return;
    if (std::fabs(e50) < sp(1e-14f)) {
        STATUS = ZORVA_STATUS_TORQUE_CURVE_NO_E50;
        write_to_results_and_log(
            "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE')");
    } else if (std::fabs(q) < 1e-14) {
        STATUS = ZORVA_STATUS_TORQUE_CURVE_NO_COHESION;
        write_to_results_and_log(
            "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE')");
    }
}

}  // namespace

void COMPUTE_TORSION_TR_CURVE(const int& ITYPE, const int& MODE, const int& K, const int& PILE, int& STATUS,
                              int& NPTS, LS_HALF_ARRAY& TORQUE, LS_HALF_ARRAY& TWIST) {
    const PileSections& PS = PILE_SECTIONS;
    const UnitLabels& U = UNIT_LABELS;
    const double head = PILE_GEOM.PILE_HEAD_X(PILE);
    const double ground = PILE_GEOM.PILE_GROUND(PILE);
    const int method = PS.AXIAL_PILE_METHOD(ITYPE);
    const double d = PS.SECT_DIAM_TOP(ITYPE, 1);
    const double r = d / 2.0;
    UNIT_FLUSH(RUNTIME_FILE);

    // Depth grid and its t-z curves. The depth of a drilled shaft's beta is
    // measured from the first grid point; the first point carries (almost)
    // nothing.
    AXIAL_GRID_ARRAY grid, tmax, phi;
    FArray<int, TZ_CURVE_COLUMNS> code;
    TZ_CURVE_ARRAY T, Z;
    TZ_COUNT_ARRAY npts;
    const int m = build_torsion_grid(head + ground, grid, code);
    for (int i = 1; i <= m; ++i) {
        const double z = grid(i) - ground - head;
        tmax(i) = MAX_SIDE_RESISTANCE(grid(i), z, grid(i) - grid(1), code(i), method, STATUS);
        if (STATUS != 0) return;
        if (i == 1) tmax(i) = sp(1e-6f);
        phi(i) = SOIL_PHI_SIDE_AT(grid(i), STATUS) * 180.0 / sp(3.1416f);
        if (STATUS != 0) return;
        MAKE_TZ_CURVE(code(i), method, i, d, tmax(i), phi(i), T, Z, npts);
    }
    UNIT_FLUSH(RUNTIME_FILE);
    if (MODE == 1) list_tq_curves(K, m, r, grid, T, Z, npts);
    UNIT_FLUSH(RUNTIME_FILE);

    // From here on the grid holds distances below the pile head.
    for (int i = 1; i <= m; ++i) grid(i) = grid(i) - head;

    // Torsional rigidity of the sections: a section without it at its top
    // would twist without end. (A tapered section whose rigidity falls to
    // zero only at its bottom still has rigidity at every segment midpoint.)
    AXIAL_SECTION_ARRAY gj, pos;
    const int ns = BUILD_SECTION_TABLE(ITYPE, PS.SECT_GJ_TOP, PS.SECT_GJ_BOT, gj, pos);
    bool rigid = true;
    for (int s = 1; s <= ns; ++s) {
        if (PS.SECT_GJ_TOP(ITYPE, s) <= 1e-6) {
            write_to_results_and_log("(/,/,'       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO',/,/)");
            rigid = false;
        }
    }
    if (!rigid) {
        STATUS = ZORVA_STATUS_TORSIONAL_RIGIDITY_ZERO;
        return;
    }
    UNIT_FLUSH(RUNTIME_FILE);

    check_tip(PILE, ITYPE, MODE, STATUS);
    if (STATUS != 0) return;
    UNIT_FLUSH(RUNTIME_FILE);

    // Imposed tip twists: the tip movements (inches, or metres in SI) over
    // the radius.
    const double moves[LS_HALF_POINTS] = {sp(1e-4f), sp(0.001f), sp(0.005f), sp(0.01f), sp(0.05f),
                                          sp(0.1f),  sp(0.5f),   sp(1.0f),   sp(2.0f)};
    LS_HALF_ARRAY theta, torque, twist;
    for (int k = 1; k <= LS_HALF_POINTS; ++k) {
        theta(k) = moves[k - 1] / r;
        if (INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2) theta(k) = theta(k) * sp(0.0254f);
    }

    const int n = PS.SECT_TYPE_INCREMENTS(ITYPE);
    const double L = PS.SECT_TYPE_LENGTH(ITYPE);
    const double h = n >= 1 ? L / n : 0.0;
    const double shaft = sp(3.1416f) * d * h * r;  // shaft area of a segment times the radius
    const ShaftCurves S{grid, T, Z, npts, m};
    for (int k = 1; k <= LS_HALF_POINTS; ++k) {
        double tb = 0.0;  // the tip transmits no torque
        double pb = theta(k);
        double trial = theta(k);
        double x = L - 0.5 * h;
        torque(k) = 0.0;
        twist(k) = theta(k);
        for (int j = 1; j <= n; ++j) {
            const double stiffness = SECTION_TABLE_AT(gj, pos, ns, x);
            double tt = tb;
            double pt = pb;
            bool settled = false;
            for (int pass = 1; pass <= MAX_SEGMENT_PASSES; ++pass) {
                const double t = SHAFT_RESISTANCE_AT(S, x, r * trial);
                const double dt = t * shaft;
                tt = tb + dt;
                pt = pb + (tb + 0.5 * dt) * h / stiffness;
                const double next = pb + ((tb + tt) * 0.5 + tb) * 0.25 * h / stiffness;
                if (std::fabs(next - trial) <= sp(1e-4f)) {
                    settled = true;
                    break;
                }
                trial = next;
            }
            if (!settled) {
                STATUS = ZORVA_STATUS_AXIAL_NOT_CONVERGED;
                return;
            }
            if (j == n) {
                torque(k) = tt;
                twist(k) = pt;
            }
            tb = tt;
            pb = pt;
            trial = pt;
            x = x - h;
        }
    }

    // Mode 1 lists the negative half as it enters the curve.
    const double sign = MODE == 1 ? -1.0 : 1.0;
    const int unit = SOIL_CURVES_LISTING_FILE;
    WRITE_LAYOUT(unit, "(/,/,/,8X,'TOP  MOM.     TOP MOVEMENT     TIP MOVEMENT',5X,'TIP  MOM.')");
    WRITE_LAYOUT(unit, "(9X,A3,'-',A3,11X,'RAD',14X,'RAD',9X,A3,'-',A3)", U.UL_FORCE3, U.UL_LEN, U.UL_LEN,
                 U.UL_FORCE3);
    for (int k = 1; k <= LS_HALF_POINTS; ++k) {
        WRITE_LAYOUT(unit, "(E17.4,3E16.4)", sign * torque(k), sign * twist(k), sign * theta(k), 0.0);
        TORQUE(k) = torque(k);
        TWIST(k) = twist(k);
    }
    NPTS = LS_HALF_POINTS;
}
