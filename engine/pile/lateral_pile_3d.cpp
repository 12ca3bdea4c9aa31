/*
 * Finds the head forces and moments of a pile that bends in two planes at once. Each plane is
 * solved as its own beam, with its own load, rigidity and head condition, and the two are coupled
 * through soil springs taken at the resultant deflection. Both are solved again until they close
 * in the same pass. The head values then go back to the caller and, depending on PASS_MODE, into
 * the equivalent stiffnesses or the stored results. A set status or a missing closure leaves the
 * head values at 0 and stores nothing. Planes and work vectors live in LATERAL_PILE_WORK, which
 * the two-dimensional analysis uses as well.
 */
#include "pile/lateral_pile_3d.h"

#include <algorithm>
#include <cmath>

#include "base/status_set.h"
#include "model/increment_length_shared.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_has_dist_load.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/soil_lookups.h"
#include "model/soil_movement_input.h"
#include "model/soil_profile.h"
#include "model/solver_status_words.h"
#include "model/station_arrays.h"
#include "pile/analyze_pile_lateral_2d.h"
#include "pile/interp_dist_load.h"
#include "pile/lateral_pile_work.h"
#include "pile/lateral_plane.h"
#include "pile/store_lateral_results_3d.h"
#include "pile/update_ei_from_mphi.h"
#include "soil/lateral/compute_soil_moduli.h"
#include "soil/lateral/eval_py_curves.h"
#include "soil/lateral/py_station_cache.h"
#include "soil/lateral/soil_movement.h"

// The torque T takes no part in the lateral solution; it is only passed on to the stored results.
void LATERAL_PILE_3D(const int& PILE, const double& Y1, const double& THETA1, const double& Y2,
                     const double& THETA2, const double& Q, const double& T, double& V1, double& V2, double& M1,
                     double& M2, int& STATUS, const HeadDisp3D& UL, const HeadTransform3D& TR,
                     const AXIAL_PROFILE_ARRAY& AXMOVE, const AXIAL_PROFILE_ARRAY& AXLOAD) {
    V1 = V2 = M1 = M2 = 0.0;
    if (STATUS_SET(STATUS)) return;

    const int p = PILE;
    const PileGeom& G = PILE_GEOM;
    const int t = G.PILE_PROPERTY(p);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const double h = INCREMENT_LENGTH_SHARED(t);
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;

    LateralPileWork& W = LATERAL_PILE_WORK;
    LateralPlane& P1 = W.plane1;
    LateralPlane& P2 = W.plane2;
    CLEAR_LATERAL_PLANE(P1, n);
    CLEAR_LATERAL_PLANE(P2, n);
    // The loop reads LOAD1 and LOAD2 under soil movement even if no distributed load filled them,
    // so they must be zero from here on.
    CLEAR_PILE_WORK_VECTORS(W, n);

    // Soil movement (a component per plane) and distributed loads.
    const bool movement = SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS > 0;
    if (movement) {
        SET_PILE_SOIL_MOVEMENT(p);
        CLEAR_STATION_VALUES_1(p, W.MOVE1);
        CLEAR_STATION_VALUES_2(p, W.MOVE2);
        CLEAR_STATION_VALUES_3(p, W.PR);
        SOIL_MOVEMENT_X(p, W.MOVE1);
        SOIL_MOVEMENT_Y(p, W.MOVE2);
    }
    if (PILE_HAS_DIST_LOAD(p) != 0) {
        INTERP_DIST_LOAD_1(t, p, W.LOAD1);
        INTERP_DIST_LOAD_2(t, p, W.LOAD2);
        for (int s = 1; s <= n + 1; ++s) {
            // The plain loads stay in LOAD1 and LOAD2, since the loop rebuilds both w vectors from
            // them when the soil moves.
            P1.w(s) = W.LOAD1(s);
            P2.w(s) = W.LOAD2(s);
        }
    }

    // Flexural rigidity of each plane about its own bending axis.
    for (int s = 0; s <= n + 3; ++s) {
        // Stations outside the pile borrow the position of the nearest end station: with n = 10,
        // station 0 uses station 1, and stations 12 and 13 use station 11.
        const double x = STATION_AXIAL_POS(p, std::clamp(s, 1, n + 1));
        P1.EI(s) = SECT_EIZ_AT(p, t, x);
        P2.EI(s) = SECT_EIY_AT(p, t, x);
    }
    const bool mphi1 = PILE_HAS_MPHI_SET(p, 1);
    const bool mphi2 = PILE_HAS_MPHI_SET(p, 2);
    if (mphi1) UPDATE_EI_FROM_MPHI_1(p, Q, P1.EI, P1.y);
    if (mphi2) UPDATE_EI_FROM_MPHI_2(p, Q, P2.EI, P2.y);

    SET_PLANE_AXIAL_FORCE(p, n, Q, AXLOAD, P1);
    SET_PLANE_AXIAL_FORCE(p, n, Q, AXLOAD, P2);

    // Springs of the first solve: the modulus of the soil times the depth
    // below the ground (the distance from the head for user p-y curves).
    const bool user_py = INPUT_CONTROL_RECORD.PY_INPUT_FLAG == 1 && G.PILE_PY_SET(p) > 0;
    for (int s = 1; s <= n + 1; ++s) {
        double k = 0.0;
        if (user_py) {
            k = (s - 1) * h;
        } else {
            const double depth = STATION_DEPTH(p, s);
            // Stations above the top of the first layer start without a spring. Below it, a
            // modulus of 100 at depth 7 with PILE_HEAD_X 1 and PILE_GROUND 2 gives 100 * (7 - 1 -
            // 2) = 400.
            if (depth >= LAYER_TOP_DEPTH(1)) k = SOIL_K_OR_DEFAULT_AT(depth) * (depth - G.PILE_HEAD_X(p) - G.PILE_GROUND(p));
        }
        P1.K(s) = k;
        P2.K(s) = k;
    }

    // The reversed slope of each plane's head.
    PlaneHead head1;
    head1.code = PILE_CONNECTION.PILE_CONN_1(p);
    head1.yt = Y1;
    // ANALYZE_PILE_3D passes -ul(6) as THETA1 and ul(5) as THETA2, so the planes are solved with
    // slopes ul(6) and -ul(5). A sign changed here must be changed there too.
    head1.theta = -THETA1;
    head1.spring = G.PILE_SPRING_1(p);
    PlaneHead head2;
    head2.code = PILE_CONNECTION.PILE_CONN_2(p);
    head2.yt = Y2;
    head2.theta = -THETA2;
    head2.spring = G.PILE_SPRING_2(p);

    // The springs of every iteration come from curves prepared once.
    const PyStationCacheScope prepared_curves(p);
    const bool ei_previous = C.EI_PREVIOUS_FLAG == 1;
    for (int iter = 1;;) {
        // Here the rigidities follow the deflections of the pass before; on the first pass these
        // are still the ones used ahead of the loop.
        if (ei_previous) {
            if (mphi1) UPDATE_EI_FROM_MPHI_1(p, Q, P1.EI, P1.y);
            if (mphi2) UPDATE_EI_FROM_MPHI_2(p, Q, P2.EI, P2.y);
        }
        ++W.ITERATIONS;
        SOLVE_LATERAL_PLANE(P1, n, h, head1);
        SOLVE_LATERAL_PLANE(P2, n, h, head2);
        // Otherwise each rigidity follows the deflections just solved, so at closure it matches
        // the final shape.
        if (!ei_previous) {
            if (mphi1) UPDATE_EI_FROM_MPHI_1(p, Q, P1.EI, P1.y);
            if (mphi2) UPDATE_EI_FROM_MPHI_2(p, Q, P2.EI, P2.y);
        }
        // Both planes must close in the same pass. A plane that closed earlier is still solved
        // again, because the other plane's deflection changes the springs they share.
        if (iter != 1 && LATERAL_PLANE_CLOSED(P1, n, C.TOL_PILE_DEFLECTION) &&
            LATERAL_PLANE_CLOSED(P2, n, C.TOL_PILE_DEFLECTION))
            break;
        ++iter;
        // At most MAX_PILE_ITER passes are made, each solving both planes; after that the four
        // head values stay 0.
        if (iter > C.MAX_PILE_ITER) {
            LATERAL_NO_CLOSURE(p);
            return;
        }

        // Springs at the resultant deflection, shared by both planes.
        for (int s = 1; s <= n + 1; ++s) W.Y(s) = std::sqrt(P1.y(s) * P1.y(s) + P2.y(s) * P2.y(s));
        if (user_py) {
            COMPUTE_SOIL_MODULI(p, W.Y, W.ES, W.MOVE1, W.MOVE2, W.ESMOVE, W.PR);
        } else {
            EVAL_PY_CURVES(t, STATUS, p, p, W.Y, W.ES, W.MOVE1, W.MOVE2, W.ESMOVE, W.PR);
            // Only this branch can store a code, as COMPUTE_SOIL_MODULI is not given STATUS.
            if (STATUS_SET(STATUS)) return;
            if (movement) {
                for (int s = 1; s <= n + 1; ++s) {
                    // The movement part of the soil reaction becomes a load in each plane,
                    // computed from the plain load and the new springs so that nothing carries
                    // over from the last pass.
                    P1.w(s) = W.LOAD1(s) + W.ES(s) * W.MOVE1(s);
                    P2.w(s) = W.LOAD2(s) + W.ES(s) * W.MOVE2(s);
                }
            }
        }
        for (int s = 1; s <= n + 1; ++s) {
            // Equal springs keep the soil reaction in line with the resultant deflection: with ES
            // = 10, deflections 3 and 4 meet reactions 30 and 40, a resultant of 50.
            P1.K(s) = W.ES(s);
            P2.K(s) = W.ES(s);
        }
    }

    LATERAL_PLANE_RESULTS(P1, n, h);
    LATERAL_PLANE_RESULTS(P2, n, h);
    V1 = LATERAL_PLANE_HEAD_FORCE(P1, n, h);
    V2 = LATERAL_PLANE_HEAD_FORCE(P2, n, h);
    // The moments are read at station 1, the pile head, after the plane results have been worked
    // out.
    M1 = P1.M(1);
    M2 = P2.M(1);

    const int mode = SOLVER_STATUS_WORDS.PASS_MODE;
    if (mode == PASS_MODE_STIFFNESS) {
        STORE_EQUIV_STIFFNESS_3D(p, n, h, Q, T, UL, W);
    } else if (mode == PASS_MODE_OUTPUT) {
        // Gathers the head values in pile axes, for a single pile and before the caller reverses
        // signs and multiplies by the row count.
        Lateral3DHead head;
        head.Q = Q;
        head.T = T;
        head.V1 = V1;
        head.V2 = V2;
        head.M1 = M1;
        head.M2 = M2;
        STORE_LATERAL_RESULTS_3D(p, n, head, UL, TR, AXMOVE, AXLOAD, movement, W);
    }
}
