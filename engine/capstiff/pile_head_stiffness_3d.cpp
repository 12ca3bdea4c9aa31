// Head stiffness of a pile of the three-dimensional model: the beam chain in
// both bending planes, with the same node spring in both lateral directions,
// condensed from the tip up to the head.
#include <string>

#include "capstiff/beam_element_stiffness.h"
#include "capstiff/pile_head_stiffness.h"
#include "capstiff/pile_head_work.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_state_arrays.h"
#include "model/station_arrays.h"

int GET_PILE_HEAD_STIFFNESS_3D_TO(const int& PILE, const int& AXFLAG, HeadStiffness3D& KP, std::string& BLOCK) {
    const PileStateArrays& S = PILE_STATE_ARRAYS;
    const int p = PILE;
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int n = HEAD_CHAIN_INCREMENTS(p);
    const double h = INCREMENT_LENGTH(t);
    const double P = S.STATE_AXIAL_FORCE(p);

    FArray<double, MAX_STATIONS> EIZ, EIY;
    for (int j = 1; j <= n + 1; ++j) {
        const double x = HEAD_CHAIN_NODE_POSITION(p, j);
        EIZ(j) = SECT_EIZ_AT(p, t, x);
        EIY(j) = SECT_EIY_AT(p, t, x);
    }

    APPEND_PILE_SPRING_BLOCK(p, n + 1, 3, BLOCK);

    // The same node spring in both lateral directions.
    constexpr int lateral[2] = {2, 3};
    int conditions = CONDENSE_HEAD_CHAIN(p, n, lateral, [&](int l, int m, ElementMatrix3D& KE) {
        BUILD_BEAM_ELEMENT_STIFFNESS((EIZ(m) + EIZ(l)) / 2.0, (EIY(m) + EIY(l)) / 2.0, 1.0, 1.0, h, P, AXFLAG, KE);
    }, KP);

    conditions |= APPLY_HEAD_CONNECTION(KP, 2, 6, PILE_CONNECTION.PILE_CONN_1(p), PILE_GEOM.PILE_SPRING_1(p));
    conditions |= APPLY_HEAD_CONNECTION(KP, 3, 5, PILE_CONNECTION.PILE_CONN_2(p), PILE_GEOM.PILE_SPRING_2(p));
    // The chain's dummy axial and torsional rigidities give way to the secant
    // head stiffnesses.
    KP(1, 1) = S.STATE_AXIAL_SPRING(p);
    KP(4, 4) = S.STATE_TORSION_SPRING(p);
    return conditions;
}
