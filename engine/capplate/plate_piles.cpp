// Pile coupling of the plate. The head displacement of a pile is the plate's
// displacement at its point carried down a rigid arm to the head; the head
// forces come back as plate forces by the transpose of that map, so the
// converged plate balances its loads against the pile reactions.
#include "capplate/plate_piles.h"

#include <cmath>

#include "base/numeric.h"
#include "capplate/pile_axes_map.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "group/load_stepping.h"
#include "group/stiff.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/solver_status_words.h"

namespace {

// Values of a smaller magnitude add nothing.
const double COUPLING_FLOOR = sp(1.0E-30f);

void trace_vector(const char* layout, const PlateVector6& v) {
    WRITE_LAYOUT(PLATE_TRACE_FILE, layout, v(1), v(2), v(3), v(4), v(5), v(6));
}

void trace_rows(const char* layout, const PlateMatrix6& m) {
    for (int r = 1; r <= 6; ++r) WRITE_LAYOUT(PLATE_TRACE_FILE, layout, r, m(r, 1), m(r, 2), m(r, 3), m(r, 4), m(r, 5), m(r, 6));
}

}  // namespace

void BEGIN_PLATE_PILE_PASS() {
    CLEAR_PILE_STATUS();
    SET_LOAD_FACTOR(PLATE_FE_CONTROL.PLATE_TCUR);
}

int PLATE_PILES_COUPLED() {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    return c.PILE_COUPLING_SWITCH > 0 && c.NCTSTI > 0 ? 1 : 0;
}

void ADD_PLATE_PILES(const int& IELEM, PlateElementMatrix& ESTIF, const DArray<double, 1>& ASDIS,
                     const DArray<double, 1>& TSDIS, DArray<double, 2>& ELEMENT_VECTORS,
                     const DArray<int, 2>& ELEMENT_NODES, int& STATUS) {
    if (PLATE_PILES_COUPLED() == 0) return;
    const PlateFeArrays& arr = PLATE_FE_ARRAYS;
    const PlateFeWork& w = PLATE_FE_WORK;
    const int nnode = PLATE_FE_CONTROL.NNODE;
    FArray<double, 6, 9> unode;
    for (int a = 1; a <= nnode; ++a) {
        const int base = 6 * (ELEMENT_NODES(a, IELEM) - 1);
        for (int d = 1; d <= 6; ++d) unode(d, a) = ASDIS(base + d) + TSDIS(base + d);
    }
    for (int i = 1; i <= PLATE_FE_CONTROL.NCTSTI; ++i) {
        if (arr.PILE_POINT_ELEMENT(i) != IELEM) continue;
        // 1-3. The plate at the point and the head displacement.
        PlateVector6 wv, wstar, uh;
        FArray<double, 2, 9> g;
        double detj = 0.0;
        PLATE_POINT_VALUES(nnode, w.ELEMENT_NODE_XY, unode, arr.PILE_POINT(1, i), arr.PILE_POINT(2, i), wv, wstar, g,
                           detj);
        FArray<double, 9> n;
        for (int a = 1; a <= nnode; ++a) n(a) = w.SHAPE_VALUES(a);
        PLATE_TO_PILE_HEAD(i, wstar, uh);
        trace_vector("('DDD  ',7E13.5)", wv);
        trace_vector("('DD2  ',7E13.5)", uh);

        // 4. The head stiffness in plate values.
        CapMatrix6 kh;
        const CapVector6 du{};
        PILE_HEAD_STIFFNESS_3D(i, kh, uh, du, 0, 1, STATUS);
        if (STATUS != 0) return;
        PlateMatrix6 h, kp;
        PILE_STIFFNESS_TO_PLATE(i, kh, h, kp);
        trace_rows("('SS2  ',I5,7E13.5)", h);
        trace_rows("('SS   ',I5,7E13.5)", kp);

        // 5. Lumped on each node: -N_a KP^T in the translations and slopes;
        // the twist on the membrane freedoms through the rotation's
        // coefficients. The twist's cross terms are left out.
        for (int a = 1; a <= nnode; ++a) {
            const int r0 = 6 * (a - 1);
            for (int p = 1; p <= 5; ++p)
                for (int q = 1; q <= 5; ++q) {
                    if (std::fabs(kp(q, p)) < COUPLING_FLOOR) continue;
                    ESTIF(r0 + p, r0 + q) += -n(a) * kp(q, p);
                }
        }
        if (std::fabs(kp(6, 6)) >= COUPLING_FLOOR) {
            for (int a = 1; a <= nnode; ++a)
                for (int b = 1; b <= nnode; ++b)
                    for (int ia = 1; ia <= 2; ++ia)
                        for (int ib = 1; ib <= 2; ++ib)
                            ESTIF(6 * (a - 1) + ia, 6 * (b - 1) + ib) += -kp(6, 6) * g(ia, a) * g(ib, b);
        }

        // 6-7. The head forces on the plate.
        FArray<double, 6> f;
        PILE_FORCES_3D(i, f, uh, STATUS);
        if (STATUS != 0) return;
        PlateVector6 fstar;
        PILE_FORCES_TO_PLATE(i, f, fstar);
        for (int a = 1; a <= nnode; ++a) {
            const int r0 = 6 * (a - 1);
            for (int p = 1; p <= 5; ++p) {
                if (std::fabs(fstar(p)) < COUPLING_FLOOR) continue;
                ELEMENT_VECTORS(r0 + p, IELEM) += n(a) * fstar(p);
            }
            if (std::fabs(fstar(6)) >= COUPLING_FLOOR) {
                ELEMENT_VECTORS(r0 + 1, IELEM) += g(1, a) * fstar(6);
                ELEMENT_VECTORS(r0 + 2, IELEM) += g(2, a) * fstar(6);
            }
        }
    }
}

int PLATE_PILE_PASS_FAILED() { return PASS_FAILURE_CODE() != 0 ? 1 : 0; }
