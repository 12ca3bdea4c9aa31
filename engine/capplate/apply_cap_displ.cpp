// The piles at the plate's converged displacement, and the plate's
// displacement at the cap origin, both in the cap axes of the group model.
#include "capplate/apply_cap_displ.h"

#include <string>

#include "capplate/locate_points_in_mesh.h"
#include "capplate/pile_axes_map.h"
#include "capplate/plate_piles.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "group/load_stepping.h"
#include "model/pile_geom.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/solver_status_words.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "zorva.h"

namespace {

// The element's nodal values of ASDIS.
void element_values(int e, const DArray<double, 1>& ASDIS, const DArray<int, 2>& ELEMENT_NODES,
                    FArray<double, 6, 9>& u) {
    for (int a = 1; a <= PLATE_FE_CONTROL.NNODE; ++a) {
        const int node = ELEMENT_NODES(a, e);
        for (int d = 1; d <= 6; ++d) u(d, a) = ASDIS(6 * (node - 1) + d);
    }
}

// One pile of the final pass: its head forces at the head displacement the
// pass keeps for it.
void analyse_final_pile(int i, int& status) {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    FArray<double, 6> uh, f;
    for (int d = 1; d <= 6; ++d) {
        uh(d) = a.PILE_HEAD_DISP(d, i);
        f(d) = 0.0;
    }
    PILE_FORCES_3D(i, f, uh, status);
    for (int d = 1; d <= 6; ++d) a.PILE_HEAD_FORCE(d, i) = f(d);
}

// A column heading of the plate log's tables: NAME and UNIT right-aligned in
// 13 columns, the width of a value.
std::string heading(const char* name, const std::string& unit) {
    std::string h = std::string(name) + "," + unit;
    return h.size() < 13 ? std::string(13 - h.size(), ' ') + h : " " + h;
}

// The headings of the six displacements, and of the six forces, in cap axes.
std::string displacement_headings() {
    const UnitLabels& L = UNIT_LABELS;
    const std::string len = L.UL_LEN2.stripped(), rad = L.UL_RAD.stripped();
    return heading("DISP X", len) + heading("DISP Y", len) + heading("DISP Z", len) + heading("ROT X", rad) +
           heading("ROT Y", rad) + heading("ROT Z", rad);
}

std::string force_headings() {
    const UnitLabels& L = UNIT_LABELS;
    const std::string force = L.UL_FORCE_OUT.stripped();
    const std::string moment = force + L.UL_DASH.stripped() + L.UL_LEN2.stripped();
    return heading("FOR X", force) + heading("FOR Y", force) + heading("FOR Z", force) + heading("MOM X", moment) +
           heading("MOM Y", moment) + heading("MOM Z", moment);
}

// The plate log's closing lines of the loading: the plate at the cap origin,
// and per pile its head displacement and the forces of its head on the cap
// (forces through the output scaling), with headings and units.
void write_log_tables(bool origin, const FArray<double, 6>& u0, int npoint, double factor) {
    const int log = PLATE_LOG_FILE;
    if (origin) {
        WRITE_LAYOUT(log, "(' PLATE AT CAP ORIGIN, CAP AXES')");
        WRITE_LAYOUT(log, "(A)", displacement_headings());
        WRITE_LAYOUT(log, "(6E13.5)", u0(1), u0(2), u0(3), u0(4), u0(5), u0(6));
    }
    if (npoint == 0) return;
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    WRITE_LAYOUT(log,
                 "(' PILE HEADS IN CAP AXES AT LOAD FACTOR',F7.4,': HEAD DISPLACEMENTS, AND FORCES OF THE HEADS ON "
                 "THE CAP')",
                 factor);
    WRITE_LAYOUT(log, "(A)", "  PILE" + displacement_headings() + force_headings());
    for (int i = 1; i <= npoint; ++i) {
        FArray<double, 6> f;
        for (int d = 1; d <= 6; ++d) f(d) = FORCE_TO_OUTPUT(a.PILE_HEAD_FORCE(d, i));
        WRITE_LAYOUT(log, "(I6,12E13.5)", i, a.PILE_HEAD_DISP(1, i), a.PILE_HEAD_DISP(2, i), a.PILE_HEAD_DISP(3, i),
                     a.PILE_HEAD_DISP(4, i), a.PILE_HEAD_DISP(5, i), a.PILE_HEAD_DISP(6, i), f(1), f(2), f(3), f(4),
                     f(5), f(6));
    }
}

}  // namespace

bool PLATE_DISPLACEMENT_IN_CAP_AXES(const double& X, const double& Y, const DArray<double, 1>& ASDIS,
                                    const DArray<int, 2>& ELEMENT_NODES, const DArray<double, 2>& NODE_COORDS,
                                    FArray<double, 6>& U) {
    DArray<double, 2> point;
    DArray<int, 1> element;
    if (!point.allocate(2, 1) || !element.allocate(1)) return false;
    point(1, 1) = X;
    point(2, 1) = Y;
    element(1) = 0;
    LOCATE_POINTS_IN_MESH(1, point, element, ELEMENT_NODES, NODE_COORDS);
    const int e = element(1);
    if (e < 1) return false;
    FArray<double, 2, 9> xy, g;
    FArray<double, 6, 9> u;
    PLATE_ELEMENT_XY(e, NODE_COORDS, ELEMENT_NODES, xy);
    element_values(e, ASDIS, ELEMENT_NODES, u);
    FArray<double, 6> w, wstar;
    double detj = 0.0;
    PLATE_POINT_VALUES(PLATE_FE_CONTROL.NNODE, xy, u, point(1, 1), point(2, 1), w, wstar, g, detj);
    // Cap axes at the mid-surface: (UZ, UX, UY, w, ROTY, -ROTX).
    U(1) = wstar(3);
    U(2) = wstar(1);
    U(3) = wstar(2);
    U(4) = wstar(6);
    U(5) = wstar(5);
    U(6) = -wstar(4);
    return true;
}

void APPLY_CAP_DISPL_TO_PILES(const DArray<double, 1>& ASDIS, const DArray<int, 2>& ELEMENT_NODES,
                              const DArray<double, 2>& NODE_COORDS, PlateLoadingOutcome& OUTCOME, int& STATUS) {
    PlateFeArrays& arr = PLATE_FE_ARRAYS;
    const int coupled = PLATE_PILES_COUPLED();
    const int npoint = coupled == 1 ? PLATE_FE_CONTROL.NCTSTI : 0;
    OUTCOME.PILES_STORED = 0;
    OUTCOME.PILE_LINES.clear();
    FArray<double, 6> u0;
    const bool origin = PLATE_DISPLACEMENT_IN_CAP_AXES(0.0, 0.0, ASDIS, ELEMENT_NODES, NODE_COORDS, u0);

    if (coupled == 1) {
        CLEAR_PILE_STATUS();
        SET_LOAD_FACTOR(OUTCOME.FACTOR);
        WRITE_FREE(PLATE_TRACE_FILE, "ITER = ", PLATE_FE_CONTROL.PLATE_ITER);
    }
    for (int i = 1; i <= npoint; ++i) {
        FArray<double, 2, 9> xy, g;
        PLATE_ELEMENT_XY(arr.PILE_POINT_ELEMENT(i), NODE_COORDS, ELEMENT_NODES, xy);
        PlateVector6 wv, wstar, uh;
        FArray<double, 9> n;
        PLATE_PILE_POINT(i, xy, ELEMENT_NODES, ASDIS, nullptr, wv, wstar, g, n, uh);
        WRITE_FREE(PLATE_TRACE_FILE, i);
        WRITE_LAYOUT(PLATE_TRACE_FILE, "('DDD  ',7E13.5)", wv(1), wv(2), wv(3), wv(4), wv(5), wv(6));
        WRITE_LAYOUT(PLATE_TRACE_FILE, "('DD2  ',7E13.5)", uh(1), uh(2), uh(3), uh(4), uh(5), uh(6));
        for (int d = 1; d <= 6; ++d) arr.PILE_HEAD_DISP(d, i) = uh(d);
    }

    // The group's own piles store their results, as in a rigid cap's output
    // pass; the plate's displacement at the origin stands for the cap's.
    const bool output = npoint > 0 && npoint == PILE_GEOM.NPILE && origin;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    if (output) w.PASS_MODE = PASS_OUTPUT;
    int status = 0;
    PLATE_PILE_LOOP(npoint, analyse_final_pile, OUTCOME.PILE_LINES, status);
    w.PASS_MODE = PASS_ITERATION;
    if (output && status == 0) {
        OUTCOME.PILES_STORED = 1;
        OUTCOME.ORIGIN_DISP = u0;
    } else {
        for (UnitCapture& lines : OUTCOME.PILE_LINES) lines.replay();
        OUTCOME.PILE_LINES.clear();
    }
    if (status != 0) {
        STATUS = status;
        return;
    }
    write_log_tables(origin, u0, npoint, OUTCOME.FACTOR);
}
