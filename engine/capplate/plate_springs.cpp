// The springs of the plate deck, added element by element: each spring is
// lumped on the diagonal of the element matrix at the nodes it acts on, and
// its force k u at the current displacement is taken from the element vector.
// The coupled piles of the element follow the springs.
#include "capplate/plate_springs.h"

#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "capplate/jacob2.h"
#include "capplate/plate_element_side.h"
#include "capplate/plate_piles.h"
#include "capplate/shape_functions.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

// Spring values of a smaller magnitude add nothing.
const double SPRING_FLOOR = sp(1.0E-30f);

struct ElementSprings {
    int ielem;
    int nnode;
    PlateElementMatrix& estif;
    const DArray<double, 1>& asdis;
    const DArray<double, 1>& tsdis;
    DArray<double, 2>& vectors;
    const DArray<int, 2>& nodes;

    // Adds the spring k at node position a, DOF d.
    void add(int a, int d, double k) {
        const int r = 6 * (a - 1) + d;
        const int at = 6 * (nodes(a, ielem) - 1) + d;
        estif(r, r) += k;
        vectors(r, ielem) -= k * (asdis(at) + tsdis(at));
    }
};

// Nodal springs: an entry enters the first element, in element order, that
// holds its node, at the node's first position there; its node number is
// then stored negated, so that later elements pass it over.
void nodal_springs(ElementSprings& s) {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    const int count = PLATE_FE_CONTROL.NNSTI;
    for (int p = 1; p <= s.nnode; ++p) {
        const int node = s.nodes(p, s.ielem);
        for (int i = 1; i <= count; ++i) {
            if (a.NODAL_STIFF_NODE(i) < 0 || a.NODAL_STIFF_NODE(i) != node) continue;
            for (int d = 1; d <= 6; ++d) s.add(p, d, a.NODAL_STIFF(d, i));
            a.NODAL_STIFF_NODE(i) = -a.NODAL_STIFF_NODE(i);
        }
    }
}

// Distributed springs: per unit area, spread by the shape functions over the
// element's Gauss points.
void distributed_springs(ElementSprings& s, int& STATUS) {
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    const PlateFeWork& w = PLATE_FE_WORK;
    const int ngaus = PLATE_FE_CONTROL.NGAUS;
    for (int i = 1; i <= PLATE_FE_CONTROL.NDSTI; ++i) {
        if (a.DIST_STIFF_ELEMENT(i) != s.ielem) continue;
        int kgasp = 0;
        for (int ig = 1; ig <= ngaus; ++ig) {
            for (int jg = 1; jg <= ngaus; ++jg) {
                kgasp += 1;
                SHAPE_FUNC_QUAD(w.GAUSS_ABSCISSAE(ig), w.GAUSS_ABSCISSAE(jg), s.nnode);
                double dj = 0.0;
                JACOB2(s.ielem, dj, kgasp, STATUS);
                if (STATUS != 0) return;
                const double dv = dj * w.GAUSS_WEIGHTS(ig) * w.GAUSS_WEIGHTS(jg);
                for (int p = 1; p <= s.nnode; ++p) {
                    for (int d = 1; d <= 6; ++d) {
                        const double v = a.DIST_STIFF(d, i);
                        if (std::fabs(v) < SPRING_FLOOR) continue;
                        s.add(p, d, w.SHAPE_VALUES(p) * dv * v);
                    }
                }
            }
        }
    }
}

// Concentrated springs: spread by the shape functions at the point.
void concentrated_springs(ElementSprings& s) {
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    const PlateFeWork& w = PLATE_FE_WORK;
    for (int i = 1; i <= PLATE_FE_CONTROL.NCSTI; ++i) {
        if (a.CONC_STIFF_ELEMENT(i) != s.ielem) continue;
        SHAPE_FUNC_QUAD(a.CONC_STIFF_POINT(1, i), a.CONC_STIFF_POINT(2, i), s.nnode);
        for (int p = 1; p <= s.nnode; ++p) {
            for (int d = 1; d <= 6; ++d) {
                const double v = a.CONC_STIFF(d, i);
                if (std::fabs(v) < SPRING_FLOOR) continue;
                s.add(p, d, w.SHAPE_VALUES(p) * v);
            }
        }
    }
}

// Edge springs: one DOF along one side of the element, the three values at
// the side's first, second and mid-side node interpolated along it and
// integrated over the side's length.
void edge_springs(ElementSprings& s) {
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    const PlateFeWork& w = PLATE_FE_WORK;
    for (int i = 1; i <= PLATE_FE_CONTROL.NEDST; ++i) {
        if (a.EDGE_STIFF_KEY(1, i) != s.ielem) continue;
        const PlateSide side = PLATE_SIDE_POSITIONS(a.EDGE_STIFF_KEY(2, i));
        const int d = a.EDGE_STIFF_KEY(3, i);
        for (int g = 1; g <= PLATE_FE_CONTROL.NGAUS; ++g) {
            double n1 = 0.0, n2 = 0.0, n5 = 0.0;
            const double jg = PLATE_SIDE_POINT(w.GAUSS_ABSCISSAE(g), side, s.nnode, w.ELEMENT_NODE_XY, n1, n2, n5);
            double k = a.EDGE_STIFF(1, i) * n1 + a.EDGE_STIFF(2, i) * n2;
            if (s.nnode > 4) k += a.EDGE_STIFF(3, i) * n5;
            const double c = k * w.GAUSS_WEIGHTS(g) * jg;
            s.add(side.first, d, n1 * c);
            s.add(side.second, d, n2 * c);
            if (s.nnode > 4) s.add(side.mid, d, n5 * c);
        }
    }
}

}  // namespace

void ADD_PLATE_SPRINGS_AND_PILES(const int& IELEM, PlateElementMatrix& ESTIF, const DArray<double, 1>& ASDIS,
                                 const DArray<double, 1>& TSDIS, DArray<double, 2>& ELEMENT_VECTORS,
                                 const DArray<int, 2>& ELEMENT_NODES, int& STATUS) {
    // A pass starts with every nodal spring unmarked, even after a pass that
    // ended early.
    if (IELEM == 1) RESTORE_NODAL_SPRING_NODES();
    ElementSprings s{IELEM, PLATE_FE_CONTROL.NNODE, ESTIF, ASDIS, TSDIS, ELEMENT_VECTORS, ELEMENT_NODES};
    nodal_springs(s);
    distributed_springs(s, STATUS);
    if (STATUS != 0) return;
    concentrated_springs(s);
    edge_springs(s);
    ADD_PLATE_PILES(IELEM, ESTIF, ASDIS, TSDIS, ELEMENT_VECTORS, ELEMENT_NODES);
}

void RESTORE_NODAL_SPRING_NODES() {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    for (int i = 1; i <= PLATE_FE_CONTROL.NNSTI; ++i) a.NODAL_STIFF_NODE(i) = std::abs(a.NODAL_STIFF_NODE(i));
}
