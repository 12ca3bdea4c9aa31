// Pile coupling of the plate. The head displacement of a pile is the plate's
// displacement at its point carried down a rigid arm to the head; the head
// forces come back as plate forces by the transpose of that map, so the
// converged plate balances its loads against the pile reactions.
#include "capplate/plate_piles.h"

#include <cmath>

#include "base/numeric.h"
#include "fileio/clock.h"
#include "fileio/unit_numbers.h"
#include "group/fvec.h"
#include "group/load_stepping.h"
#include "group/pile_loop.h"
#include "group/stiff.h"
#include "model/current_loading_control.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/run_storage_fault.h"
#include "model/solver_status_words.h"
#include "model/thread_count.h"

namespace {

// Values of a smaller magnitude add nothing.
const double COUPLING_FLOOR = sp(1.0E-30f);

void trace_vector(const char* layout, const PlateVector6& v) {
    WRITE_LAYOUT(PLATE_TRACE_FILE, layout, v(1), v(2), v(3), v(4), v(5), v(6));
}

void trace_rows(const char* layout, const PlateMatrix6& m) {
    for (int r = 1; r <= 6; ++r) WRITE_LAYOUT(PLATE_TRACE_FILE, layout, r, m(r, 1), m(r, 2), m(r, 3), m(r, 4), m(r, 5), m(r, 6));
}

// One pile of the element pass: its head stiffness and head forces at the
// head displacement the pass keeps for it.
void analyse_coupled_pile(int i, int& status) {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    CapVector6 uh, f;
    for (int d = 1; d <= 6; ++d) uh(d) = a.PILE_HEAD_DISP(d, i);
    CapMatrix6 kh;
    const CapVector6 du{};
    PILE_HEAD_STIFFNESS_3D(i, kh, uh, du, 0, 1, status);
    for (int q = 1; q <= 6; ++q)
        for (int p = 1; p <= 6; ++p) a.PILE_HEAD_STIFF(p, q, i) = kh(p, q);
    for (int d = 1; d <= 6; ++d) f(d) = 0.0;
    if (status == 0) PILE_FORCES_3D(i, f, uh, status);
    for (int d = 1; d <= 6; ++d) a.PILE_HEAD_FORCE(d, i) = f(d);
}

}  // namespace

int PLATE_PILES_COUPLED() {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    return c.PILE_COUPLING_SWITCH > 0 && c.NCTSTI > 0 ? 1 : 0;
}

void PLATE_PILE_LOOP(const int& N, const std::function<void(int, int&)>& ANALYSE, std::vector<UnitCapture>& LINES,
                     int& STATUS) {
    const int n = N;
    const double t0 = WALL_CLOCK();
    std::vector<PileLoopOutcome> outcomes;
    RUN_PILE_LOOP_KEEPING(n, CHOOSE_THREAD_COUNT(n, true), 0, outcomes, [&](int i, int& status) {
        RUN_KEEPING_FAULTS("THE PILE ANALYSES UNDER THE PLATE", [&] { ANALYSE(i, status); });
    });
    CURRENT_LOADING_CONTROL.PARALLEL_TIME += WALL_CLOCK() - t0;

    LINES.clear();
    for (PileLoopOutcome& o : outcomes) LINES.push_back(std::move(o.lines));
    const int failed = PILE_LOOP_STATUS(outcomes, 0);
    if (failed != 0) STATUS = failed;
    // A failure the loop kept (storage, internal) takes the status last, as
    // in the rigid cap's pile loops.
    CHECK_RUN_STORAGE(STATUS);
}

void PLATE_ELEMENT_XY(const int& IELEM, const DArray<double, 2>& NODE_COORDS, const DArray<int, 2>& ELEMENT_NODES,
                      FArray<double, 2, 9>& XY) {
    for (int a = 1; a <= PLATE_FE_CONTROL.NNODE; ++a) {
        const int node = ELEMENT_NODES(a, IELEM);
        XY(1, a) = NODE_COORDS(1, node);
        XY(2, a) = NODE_COORDS(2, node);
    }
}

void PLATE_PILE_POINT(const int& I, const FArray<double, 2, 9>& XY, const DArray<int, 2>& ELEMENT_NODES,
                      const DArray<double, 1>& ASDIS, const DArray<double, 1>* TSDIS, PlateVector6& W,
                      PlateVector6& WSTAR, FArray<double, 2, 9>& G, FArray<double, 9>& N, PlateVector6& UH) {
    const PlateFeArrays& arr = PLATE_FE_ARRAYS;
    const int nnode = PLATE_FE_CONTROL.NNODE;
    const int e = arr.PILE_POINT_ELEMENT(I);
    FArray<double, 6, 9> unode;
    for (int a = 1; a <= nnode; ++a) {
        const int base = 6 * (ELEMENT_NODES(a, e) - 1);
        for (int d = 1; d <= 6; ++d) unode(d, a) = TSDIS ? ASDIS(base + d) + (*TSDIS)(base + d) : ASDIS(base + d);
    }
    double detj = 0.0;
    PLATE_POINT_VALUES(nnode, XY, unode, arr.PILE_POINT(1, I), arr.PILE_POINT(2, I), W, WSTAR, G, detj);
    for (int a = 1; a <= nnode; ++a) N(a) = PLATE_FE_WORK.SHAPE_VALUES(a);
    PLATE_TO_PILE_HEAD(I, WSTAR, UH);
}

void BEGIN_PLATE_PILE_PASS(const DArray<double, 2>& NODE_COORDS, const DArray<double, 1>& ASDIS,
                           const DArray<double, 1>& TSDIS, const DArray<int, 2>& ELEMENT_NODES, int& STATUS) {
    CLEAR_PILE_STATUS();
    SET_LOAD_FACTOR(PLATE_FE_CONTROL.PLATE_TCUR);
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    const int n = PLATE_FE_CONTROL.NCTSTI;
    // The head displacements first, on this thread (the point values use
    // the shape-function work area).
    for (int i = 1; i <= n; ++i) {
        FArray<double, 2, 9> xy, g;
        PLATE_ELEMENT_XY(a.PILE_POINT_ELEMENT(i), NODE_COORDS, ELEMENT_NODES, xy);
        PlateVector6 w, wstar, uh;
        FArray<double, 9> shape;
        PLATE_PILE_POINT(i, xy, ELEMENT_NODES, ASDIS, &TSDIS, w, wstar, g, shape, uh);
        for (int d = 1; d <= 6; ++d) a.PILE_HEAD_DISP(d, i) = uh(d);
    }
    std::vector<UnitCapture> lines;
    PLATE_PILE_LOOP(n, analyse_coupled_pile, lines, STATUS);
    for (UnitCapture& pile : lines) pile.replay();
}

void ADD_PLATE_PILES(const int& IELEM, PlateElementMatrix& ESTIF, const DArray<double, 1>& ASDIS,
                     const DArray<double, 1>& TSDIS, DArray<double, 2>& ELEMENT_VECTORS,
                     const DArray<int, 2>& ELEMENT_NODES) {
    if (PLATE_PILES_COUPLED() == 0) return;
    const PlateFeArrays& arr = PLATE_FE_ARRAYS;
    const int nnode = PLATE_FE_CONTROL.NNODE;
    for (int i = 1; i <= PLATE_FE_CONTROL.NCTSTI; ++i) {
        if (arr.PILE_POINT_ELEMENT(i) != IELEM) continue;
        // 1-3. The plate at the point and the head displacement.
        PlateVector6 wv, wstar, uh;
        FArray<double, 2, 9> g;
        FArray<double, 9> n;
        PLATE_PILE_POINT(i, PLATE_FE_WORK.ELEMENT_NODE_XY, ELEMENT_NODES, ASDIS, &TSDIS, wv, wstar, g, n, uh);
        trace_vector("('DDD  ',7E13.5)", wv);
        trace_vector("('DD2  ',7E13.5)", uh);

        // The head stiffness in plate values.
        CapMatrix6 kh;
        for (int q = 1; q <= 6; ++q)
            for (int p = 1; p <= 6; ++p) kh(p, q) = arr.PILE_HEAD_STIFF(p, q, i);
        PlateMatrix6 h, kp;
        PILE_STIFFNESS_TO_PLATE(i, kh, h, kp);
        trace_rows("('SS2  ',I5,7E13.5)", h);
        trace_rows("('SS   ',I5,7E13.5)", kp);

        // Lumped on each node: -N_a KP^T in the translations and slopes;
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
        for (int d = 1; d <= 6; ++d) f(d) = arr.PILE_HEAD_FORCE(d, i);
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
