// Lateral analysis of one pile of the two-dimensional model.
#include "pile/analyze_pile_lateral_2d.h"

#include <algorithm>
#include <mutex>

#include "base/status_set.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/increment_length_shared.h"
#include "model/current_loading_control.h"
#include "model/dist_load_table.h"
#include "model/pile_has_dist_load.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/soil_lookups.h"
#include "model/soil_movement_input.h"
#include "model/solver_status_words.h"
#include "model/station_arrays.h"
#include "pile/interp_dist_load.h"
#include "pile/lateral_pile_work.h"
#include "pile/lateral_plane.h"
#include "pile/store_lateral_results_2d.h"
#include "pile/update_ei_from_mphi.h"
#include "soil/lateral/compute_soil_moduli.h"
#include "soil/lateral/eval_py_curves.h"
#include "soil/lateral/py_station_cache.h"
#include "soil/lateral/soil_movement.h"

// Writes the warning once to the results file and once to the runtime file, taking each unit's
// lock for its own record only. The count printed is the limit MAX_PILE_ITER, which is also the
// number of solves made by then.
void LATERAL_NO_CLOSURE(int PILE) {
    const int iters = CURRENT_LOADING_CONTROL.MAX_PILE_ITER;
    for (const int unit : {RESULTS_FILE, RUNTIME_FILE}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit,
                     "(/,/,5X,'** WARNING **  ','NO CLOSURE OF A LLP AFTER ',I5,2X,'ITERATIONS',10X,'PILE GROUP',I5)",
                     iters, PILE);
    }
    RAISE_PILE_STATUS(PILE_STATUS_NO_CLOSURE);
}

// Works by repeated substitution: solve the beam on the current springs, evaluate the springs
// again at the new deflections, and solve again until the deflections close. The head force and
// moment are taken only from a closed solution.
void ANALYZE_PILE_LATERAL_2D(const int& PILE, const double& YT, const double& THETA, const double& Q,
                             double& V, double& M, int& STATUS, const HeadDisp2D& UL,
                             const HeadTransform2D& T, const AXIAL_PROFILE_ARRAY& AXMOVE,
                             const AXIAL_PROFILE_ARRAY& AXLOAD) {
    // The head forces are defined on every return: 0 unless the pile closes.
    V = 0.0;
    M = 0.0;
    if (STATUS_SET(STATUS)) return;

    const int p = PILE;
    const PileGeom& G = PILE_GEOM;
    const int t = G.PILE_PROPERTY(p);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const double h = INCREMENT_LENGTH_SHARED(t);
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;

    LateralPileWork& W = LATERAL_PILE_WORK;
    LateralPlane& P = W.plane1;
    // LOAD1 is filled only when the pile has a distributed load, yet the loop reads it whenever
    // there is soil movement, so it must hold zeros by then.
    CLEAR_LATERAL_PLANE(P, n);
    CLEAR_PILE_WORK_VECTORS(W, n);

    // Soil movement and distributed load.
    const bool movement = SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS > 0;
    if (movement) {
        SET_PILE_SOIL_MOVEMENT(p);
        CLEAR_STATION_VALUES_1(p, W.MOVE1);
        CLEAR_STATION_VALUES_2(p, W.MOVE2);
        CLEAR_STATION_VALUES_3(p, W.PR);
        SOIL_MOVEMENT_X(p, W.MOVE1);
    }
    if (PILE_HAS_DIST_LOAD(p) != 0) {
        INTERP_DIST_LOAD_1(t, p, W.LOAD1);
        // LOAD1 keeps the plain distributed load because P.w is rebuilt from it in each pass with
        // soil movement; adding to P.w itself would pile up the movement term.
        for (int s = 1; s <= n + 1; ++s) P.w(s) = W.LOAD1(s);
    }

    // Flexural rigidity: the fictitious stations take that of the nearest
    // end station; station -1 keeps 0.
    for (int s = 0; s <= n + 3; ++s) P.EI(s) = SECT_EIZ_AT(p, t, STATION_AXIAL_POS(p, std::clamp(s, 1, n + 1)));
    const bool mphi = PILE_HAS_MPHI_SET(p, 1);
    if (mphi) UPDATE_EI_FROM_MPHI_1(p, Q, P.EI, P.y);

    // Axial force of the beam-column term.
    SET_PLANE_AXIAL_FORCE(p, n, Q, AXLOAD, P);

    // Springs of the first solve. The springs of every iteration come from
    // curves prepared once.
    const PyStationCacheScope prepared_curves(p);
    const bool user_py = INPUT_CONTROL_RECORD.PY_INPUT_FLAG == 1 && G.PILE_PY_SET(p) > 0;
    if (user_py) {
        // Starting springs grow linearly from 0 at the head: with h = 0.5 the third station starts
        // at 1.0. They serve the first solve only.
        for (int s = 1; s <= n + 1; ++s) P.K(s) = (s - 1) * h;
    } else {
        for (int s = 1; s <= n + 1; ++s) {
            (void)SOIL_K_OR_DEFAULT_AT(STATION_DEPTH(p, s));
            // Assumed deflection for the first springs: YT at the head, falling linearly to 0 at
            // the last station. With n = 4, station 2 gets 0.75 YT. The ratio is formed in single
            // precision, so computing it in double can shift the starting values slightly.
            W.Y(s) = YT * (1.0 - double(float(s - 1) / float(n)));
        }
        EVAL_PY_CURVES(t, STATUS, p, p, W.Y, W.ES, W.MOVE1, W.MOVE2, W.ESMOVE, W.PR);
        if (STATUS_SET(STATUS)) return;
        for (int s = 1; s <= n + 1; ++s) P.K(s) = W.ES(s);
    }

    PlaneHead head;
    head.code = PILE_CONNECTION.PILE_CONN_1(p);
    head.yt = YT;
    head.theta = THETA;
    head.spring = G.PILE_SPRING_1(p);

    const bool ei_previous = C.EI_PREVIOUS_FLAG == 1;
    for (int iter = 1;; ) {
        // With EI_PREVIOUS_FLAG 1 the rigidity comes from the deflections before this solve;
        // otherwise it is updated after the solve. In the second case the rigidity left at closure
        // belongs to the final deflections, in the first to those of the pass before.
        if (mphi && ei_previous) UPDATE_EI_FROM_MPHI_1(p, Q, P.EI, P.y);
        ++W.ITERATIONS;
        SOLVE_LATERAL_PLANE(P, n, h, head);
        if (mphi && !ei_previous) UPDATE_EI_FROM_MPHI_1(p, Q, P.EI, P.y);
        // The first solve rests on assumed springs and is not accepted, so a pile takes at least
        // two solves; MAX_PILE_ITER 1 ends in no closure.
        if (iter != 1 && LATERAL_PLANE_CLOSED(P, n, C.TOL_PILE_DEFLECTION)) break;
        ++iter;
        // The count is raised before the test, so a limit of 3 allows solves 1, 2 and 3 and gives
        // up at 4, with V and M still 0.
        if (iter > C.MAX_PILE_ITER) {
            LATERAL_NO_CLOSURE(p);
            return;
        }

        // Springs at the new deflections.
        for (int s = 1; s <= n + 1; ++s) W.Y(s) = P.y(s);
        if (user_py) {
            COMPUTE_SOIL_MODULI(p, W.Y, W.ES, W.MOVE1, W.MOVE2, W.ESMOVE, W.PR);
            for (int s = 1; s <= n + 1; ++s) P.K(s) = W.ES(s);
        } else {
            EVAL_PY_CURVES(t, STATUS, p, p, W.Y, W.ES, W.MOVE1, W.MOVE2, W.ESMOVE, W.PR);
            if (STATUS_SET(STATUS)) return;
            for (int s = 1; s <= n + 1; ++s) P.K(s) = W.ES(s);
            if (movement) {
                // The soil resists the deflection relative to its own movement, ES * (y - MOVE1).
                // The part with y sits in P.K, and the rest acts as a load: ES = 200 and MOVE1 =
                // 0.01 add 2.
                for (int s = 1; s <= n + 1; ++s) P.w(s) = W.LOAD1(s) + W.ES(s) * W.MOVE1(s);
            }
        }
    }

    // Only a closed pile gets here, so an abandoned one stores nothing.
    LATERAL_PLANE_RESULTS(P, n, h);
    V = LATERAL_PLANE_HEAD_FORCE(P, n, h);
    M = P.M(1);

    // Any other mode stores nothing and returns just V and M.
    const int mode = SOLVER_STATUS_WORDS.PASS_MODE;
    if (mode == PASS_MODE_STIFFNESS) {
        STORE_EQUIV_STIFFNESS_2D(p, n, h, Q, UL, P);
    } else if (mode == PASS_MODE_OUTPUT) {
        STORE_LATERAL_RESULTS_2D(p, n, Q, V, M, UL, T, AXMOVE, AXLOAD, movement, W);
    }
}
