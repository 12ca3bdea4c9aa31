// The piles at the plate's converged displacement, and the plate's
// displacement at the cap origin, both in the cap axes of the group model.
#include "capplate/apply_cap_displ.h"

#include "capplate/locate_points_in_mesh.h"
#include "capplate/pile_axes_map.h"
#include "capplate/plate_piles.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "group/load_stepping.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/solver_status_words.h"
#include "zorva.h"

namespace {

// The element's node coordinates and nodal values of ASDIS.
void element_values(int e, const DArray<double, 1>& ASDIS, const DArray<int, 2>& ELEMENT_NODES,
                    const DArray<double, 2>& NODE_COORDS, FArray<double, 2, 9>& xy, FArray<double, 6, 9>& u) {
    for (int a = 1; a <= PLATE_FE_CONTROL.NNODE; ++a) {
        const int node = ELEMENT_NODES(a, e);
        xy(1, a) = NODE_COORDS(1, node);
        xy(2, a) = NODE_COORDS(2, node);
        for (int d = 1; d <= 6; ++d) u(d, a) = ASDIS(6 * (node - 1) + d);
    }
}

void write6(const char* layout, const FArray<double, 6>& v) {
    WRITE_LAYOUT(PLATE_LOG_FILE, layout, v(1), v(2), v(3), v(4), v(5), v(6));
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
    element_values(e, ASDIS, ELEMENT_NODES, NODE_COORDS, xy, u);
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
                              const DArray<double, 2>& NODE_COORDS, const double& FACTOR, int& STATUS) {
    const PlateFeArrays& arr = PLATE_FE_ARRAYS;
    const int coupled = PLATE_PILES_COUPLED();
    const int npoint = coupled == 1 ? PLATE_FE_CONTROL.NCTSTI : 0;
    DArray<double, 2> heads;
    if (!heads.allocate(12, npoint)) {
        STATUS = ZORVA_STATUS_PLATE_NO_MEMORY;
        return;
    }
    if (coupled == 1) {
        CLEAR_PILE_STATUS();
        SET_LOAD_FACTOR(FACTOR);
        WRITE_FREE(PLATE_TRACE_FILE, "ITER = ", PLATE_FE_CONTROL.PLATE_ITER);
    }
    for (int i = 1; i <= npoint; ++i) {
        const int e = arr.PILE_POINT_ELEMENT(i);
        FArray<double, 2, 9> xy, g;
        FArray<double, 6, 9> u;
        element_values(e, ASDIS, ELEMENT_NODES, NODE_COORDS, xy, u);
        FArray<double, 6> wv, wstar, uh, f;
        double detj = 0.0;
        PLATE_POINT_VALUES(PLATE_FE_CONTROL.NNODE, xy, u, arr.PILE_POINT(1, i), arr.PILE_POINT(2, i), wv, wstar, g,
                           detj);
        WRITE_FREE(PLATE_TRACE_FILE, i);
        WRITE_LAYOUT(PLATE_TRACE_FILE, "('DDD  ',7E13.5)", wv(1), wv(2), wv(3), wv(4), wv(5), wv(6));
        PLATE_TO_PILE_HEAD(i, wstar, uh);
        WRITE_LAYOUT(PLATE_TRACE_FILE, "('DD2  ',7E13.5)", uh(1), uh(2), uh(3), uh(4), uh(5), uh(6));
        for (int d = 1; d <= 6; ++d) f(d) = 0.0;
        PILE_FORCES_3D(i, f, uh, STATUS);
        if (STATUS != 0) return;
        for (int d = 1; d <= 6; ++d) {
            heads(d, i) = uh(d);
            heads(6 + d, i) = f(d);
        }
    }

    FArray<double, 6> u0;
    if (PLATE_DISPLACEMENT_IN_CAP_AXES(0.0, 0.0, ASDIS, ELEMENT_NODES, NODE_COORDS, u0)) {
        WRITE_LAYOUT(PLATE_LOG_FILE, "(' PLATE AT CAP ORIGIN, CAP AXES')");
        write6("(6E13.5)", u0);
    }
    if (npoint == 0) return;
    WRITE_LAYOUT(PLATE_LOG_FILE, "(' PILE HEADS, CAP AXES')");
    for (int i = 1; i <= npoint; ++i) {
        WRITE_LAYOUT(PLATE_LOG_FILE, "(I5,6E13.5)", i, heads(1, i), heads(2, i), heads(3, i), heads(4, i),
                     heads(5, i), heads(6, i));
        WRITE_LAYOUT(PLATE_LOG_FILE, "(5X,6E13.5)", heads(7, i), heads(8, i), heads(9, i), heads(10, i),
                     heads(11, i), heads(12, i));
    }
}
