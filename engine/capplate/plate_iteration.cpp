/*
 * Carries out one Newton iteration of the plate on the shared plate arrays. The element pass and
 * the loads fill the element vectors, a trial assembly of them gives the right-hand side norms,
 * and the frontal solver then returns the correction, which is added to the step's increment. Each
 * stage relies on the one before it, and a nonzero status ends the iteration before the increment
 * is updated here.
 */
#include "capplate/plate_iteration.h"

#include "capplate/form_plate_loads.h"
#include "capplate/plate_stiffness.h"
#include "capplate/plate_vectors.h"
#include "capplate/solve_frontal.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

// Trace: a word, then per node its number and six values.
void trace_vector(const char* word, const DArray<double, 1>& V, const DArray<double, 1>* PLUS = nullptr) {
    WRITE_FREE(PLATE_TRACE_FILE, word);
    for (int n = 1; n <= PLATE_FE_CONTROL.NPOIN; ++n) {
        const int b = 6 * (n - 1);
        double v[6];
        for (int d = 1; d <= 6; ++d) v[d - 1] = V(b + d) + (PLUS ? (*PLUS)(b + d) : 0.0);
        WRITE_LAYOUT(PLATE_TRACE_FILE, "(I5,7E13.5)", n, v[0], v[1], v[2], v[3], v[4], v[5]);
    }
}

// The corrections handed to the solver at the restrained DOFs.
void set_prescribed_corrections(PlateFeArrays& a) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    // The load factor is the fraction of the time range covered: from 0 to 2, a current time of
    // 0.5 gives 0.25. An empty range takes the full factor 1 instead of dividing by zero.
    const double f = (c.TEND == c.TINI) ? 1.0 : (c.PLATE_TCUR - c.TINI) / (c.TEND - c.TINI);
    for (int i = 1; i <= c.NVFIX; ++i) {
        const int base = 6 * (a.RESTRAINED_NODE(i) - 1);
        for (int d = 1; d <= 6; ++d) {
            // With f = 0.25, v = 0.04 and 0.004 already reached, code 1 hands over 0.01 - 0.004 =
            // 0.006. Any other code passes v on unscaled.
            const double v = a.RESTRAINT_VALUE(d, i);
            a.PRESCRIBED_CORRECTION(d, i) =
                a.RESTRAINT_CODE(d, i) == 1 ? f * v - (a.ASDIS(base + d) + a.TSDIS(base + d)) : v;
        }
    }
}

}  // namespace

void PLATE_NEWTON_ITERATION(PlateIterationNorms& N, int& STATUS) {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    const PlateFeControl& c = PLATE_FE_CONTROL;
    const int neq = 6 * c.NPOIN;

    // Element vectors and the correction cleared.
    for (int e = 1; e <= c.NELEM; ++e)
        for (int i = 1; i <= c.NEVAB; ++i) a.ELEMENT_VECTORS(i, e) = 0.0;
    FILL_VECTOR(a.DSDIS, neq, 0.0);

    // Element matrices and the unbalanced internal forces.
    FORM_PLATE_STIFFNESS(a.NODE_COORDS, a.MATERIAL_PROPS, a.ASDIS, a.TSDIS, a.ELEMENT_VECTORS, a.ELEMENT_STIFFNESS,
                         a.ELEMENT_NODES, a.ELEMENT_PROPERTY, a.PLATE_STRESS_RECORDS, STATUS);
    if (STATUS != 0) return;
    WRITE_FREE(PLATE_TRACE_FILE, "ITER = ", c.PLATE_ITER, c.PLATE_STEP);

    // The loads at the current factor.
    FORM_PLATE_LOADS(a.NODE_COORDS, a.ELEMENT_VECTORS, a.NODAL_LOAD, a.DIST_LOAD, a.CONC_LOAD, a.EDGE_LOAD,
                     a.CONC_LOAD_POINT, a.NODAL_LOAD_NODE, a.DIST_LOAD_ELEMENT, a.CONC_LOAD_ELEMENT, a.EDGE_LOAD_KEY,
                     a.ELEMENT_NODES, STATUS);
    if (STATUS != 0) return;

    // Norms of the assembled right-hand side.
    FILL_VECTOR(a.NODAL_RHS, neq, 0.0);
    // NODAL_RHS serves twice: here as scratch space for the norms, then, cleared again, as the
    // place for the solver's reactions. The solver itself is given the element vectors, not this
    // sum.
    SCATTER_ELEMENT_VECTORS(a.ELEMENT_VECTORS, a.NODAL_RHS, a.ELEMENT_NODES);
    NORM_TRANS_ROT(a.NODAL_RHS, N.RHS, N.RRHS, neq);
    FILL_VECTOR(a.NODAL_RHS, neq, 0.0);

    // The correction and the reactions.
    set_prescribed_corrections(a);
    SOLVE_FRONTAL(a.PRESCRIBED_CORRECTION, a.DSDIS, a.ELEMENT_VECTORS, a.RESTRAINED_NODE, a.NODAL_RHS,
                  a.ELEMENT_STIFFNESS, a.RESTRAINT_CODE, a.ELEMENT_NODES, STATUS);
    if (STATUS != 0) return;

    trace_vector("DSDIS", a.DSDIS);
    // Comes only after a successful solution, and before the norms below, so that U and RU include
    // this correction.
    ADD_VECTOR(a.TSDIS, a.DSDIS, neq);
    trace_vector("TSDIS", a.TSDIS);
    trace_vector("ASDIS + TSDIS", a.ASDIS, &a.TSDIS);

    NORM_TRANS_ROT(a.DSDIS, N.D, N.R, neq);
    NORM_TRANS_ROT(a.TSDIS, N.U, N.RU, neq);
}

// Set from a constant address, so it is in place before any start-up code of the program runs.
PlateIterationFn PLATE_ITERATION = PLATE_NEWTON_ITERATION;
