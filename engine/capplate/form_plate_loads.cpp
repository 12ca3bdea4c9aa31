#include "capplate/form_plate_loads.h"

#include <cmath>

#include "base/numeric.h"
#include "capplate/jacob2.h"
#include "capplate/plate_element_side.h"
#include "capplate/shape_functions.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {

// Load values f v of a smaller magnitude add nothing.
const double LOAD_FLOOR = sp(1.0E-30f);

// The node coordinates of element e into the element work area.
void load_element_coordinates(int e, const DArray<int, 2>& ELEMENT_NODES, const DArray<double, 2>& NODE_COORDS) {
    PlateFeWork& w = PLATE_FE_WORK;
    for (int p = 1; p <= PLATE_FE_CONTROL.NNODE; ++p) {
        const int n = ELEMENT_NODES(p, e);
        w.ELEMENT_NODE_XY(1, p) = NODE_COORDS(1, n);
        w.ELEMENT_NODE_XY(2, p) = NODE_COORDS(2, n);
    }
}

}  // namespace

void FORM_PLATE_LOADS(const DArray<double, 2>& NODE_COORDS, DArray<double, 2>& ELEMENT_VECTORS,
                      const DArray<double, 2>& NODAL_LOAD, const DArray<double, 2>& DIST_LOAD,
                      const DArray<double, 2>& CONC_LOAD, const DArray<double, 2>& EDGE_LOAD,
                      const DArray<double, 2>& CONC_LOAD_POINT, const DArray<int, 1>& NODAL_LOAD_NODE,
                      const DArray<int, 1>& DIST_LOAD_ELEMENT, const DArray<int, 1>& CONC_LOAD_ELEMENT,
                      const DArray<int, 2>& EDGE_LOAD_KEY, const DArray<int, 2>& ELEMENT_NODES, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PlateFeWork& w = PLATE_FE_WORK;
    const int nnode = c.NNODE;
    const double f = (c.TEND == c.TINI) ? 1.0 : (c.PLATE_TCUR - c.TINI) / (c.TEND - c.TINI);

    // Nodal loads: the first element holding the node, at the node's first
    // position in it.
    for (int i = 1; i <= c.NNLOD; ++i) {
        const int n = NODAL_LOAD_NODE(i);
        int elem = 0, pos = 0;
        for (int e = 1; e <= c.NELEM && elem == 0; ++e) {
            for (int p = 1; p <= nnode; ++p) {
                if (ELEMENT_NODES(p, e) == n) {
                    elem = e;
                    pos = p;
                    break;
                }
            }
        }
        if (elem == 0) continue;  // a node of no element: the mesh check rejects it
        for (int d = 1; d <= 6; ++d) {
            const double fv = f * NODAL_LOAD(d, i);
            if (std::fabs(fv) < LOAD_FLOOR) continue;
            ELEMENT_VECTORS(6 * (pos - 1) + d, elem) += fv;
        }
    }

    // Distributed loads, per unit area, integrated over the element.
    for (int i = 1; i <= c.NDLOD; ++i) {
        const int e = DIST_LOAD_ELEMENT(i);
        load_element_coordinates(e, ELEMENT_NODES, NODE_COORDS);
        int kgasp = 0;
        for (int ig = 1; ig <= c.NGAUS; ++ig) {
            for (int jg = 1; jg <= c.NGAUS; ++jg) {
                kgasp += 1;
                SHAPE_FUNC_QUAD(w.GAUSS_ABSCISSAE(ig), w.GAUSS_ABSCISSAE(jg), nnode);
                double dj = 0.0;
                JACOB2(e, dj, kgasp, STATUS);
                if (STATUS != 0) return;
                const double da = w.GAUSS_WEIGHTS(ig) * w.GAUSS_WEIGHTS(jg) * dj;
                for (int p = 1; p <= nnode; ++p) {
                    for (int d = 1; d <= 6; ++d) {
                        const double fv = f * DIST_LOAD(d, i);
                        if (std::fabs(fv) < LOAD_FLOOR) continue;
                        ELEMENT_VECTORS(6 * (p - 1) + d, e) += w.SHAPE_VALUES(p) * da * fv;
                    }
                }
            }
        }
    }

    // Concentrated loads, spread by the shape functions at the point.
    for (int i = 1; i <= c.NCLOD; ++i) {
        const int e = CONC_LOAD_ELEMENT(i);
        if (e < 1) continue;  // never located: the deck reading rejects it
        SHAPE_FUNC_QUAD(CONC_LOAD_POINT(1, i), CONC_LOAD_POINT(2, i), nnode);
        for (int p = 1; p <= nnode; ++p) {
            for (int d = 1; d <= 6; ++d) {
                const double fv = f * CONC_LOAD(d, i);
                if (std::fabs(fv) < LOAD_FLOOR) continue;
                ELEMENT_VECTORS(6 * (p - 1) + d, e) += w.SHAPE_VALUES(p) * fv;
            }
        }
    }

    // Edge loads: one DOF along the named side of the element, the three
    // values interpolated along it and integrated over the side's length.
    for (int i = 1; i <= c.NEDLD; ++i) {
        const int e = EDGE_LOAD_KEY(1, i);
        const PlateSide side = PLATE_SIDE_POSITIONS(EDGE_LOAD_KEY(2, i));
        const int d = EDGE_LOAD_KEY(3, i);
        load_element_coordinates(e, ELEMENT_NODES, NODE_COORDS);
        for (int g = 1; g <= c.NGAUS; ++g) {
            double n1 = 0.0, n2 = 0.0, n5 = 0.0;
            const double jg = PLATE_SIDE_POINT(w.GAUSS_ABSCISSAE(g), side, nnode, w.ELEMENT_NODE_XY, n1, n2, n5);
            double q = EDGE_LOAD(1, i) * n1 + EDGE_LOAD(2, i) * n2;
            if (nnode > 4) q += EDGE_LOAD(3, i) * n5;
            const double fq = f * q;
            if (std::fabs(fq) < LOAD_FLOOR) continue;
            const double contribution = fq * w.GAUSS_WEIGHTS(g) * jg;
            ELEMENT_VECTORS(6 * (side.first - 1) + d, e) += n1 * contribution;
            ELEMENT_VECTORS(6 * (side.second - 1) + d, e) += n2 * contribution;
            if (nnode > 4) ELEMENT_VECTORS(6 * (side.mid - 1) + d, e) += n5 * contribution;
        }
    }
}
