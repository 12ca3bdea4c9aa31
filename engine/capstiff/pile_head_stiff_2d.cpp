// Head stiffness of a pile of the two-dimensional model: the beam chain with
// its node springs condensed from the tip up to the head.
#include <algorithm>
#include <string>

#include "capstiff/beam_element_stiffness.h"
#include "capstiff/pile_head_stiffness.h"
#include "capstiff/pile_head_work.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/pile_state_arrays.h"
#include "model/station_arrays.h"

int HEAD_CHAIN_INCREMENTS(const int& PILE) {
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(PILE_GEOM.PILE_PROPERTY(PILE));
    return std::clamp(n, 0, MAX_STATIONS - 1);
}

double HEAD_CHAIN_NODE_POSITION(const int& PILE, const int& J) { return STATION_AXIAL_POS(PILE, std::max(J - 1, 1)); }

int PILE_HEAD_STIFF_2D_TO(const int& PILE, const int& AXFLAG, HeadStiffness2D& KP, std::string& BLOCK) {
    const PileStateArrays& S = PILE_STATE_ARRAYS;
    const int p = PILE;
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int n = HEAD_CHAIN_INCREMENTS(p);
    const double h = INCREMENT_LENGTH(t);
    const double P = S.STATE_AXIAL_FORCE(p);

    FArray<double, MAX_STATIONS> EI;
    for (int j = 1; j <= n + 1; ++j) EI(j) = SECT_EIZ_AT(p, t, HEAD_CHAIN_NODE_POSITION(p, j));

    APPEND_PILE_SPRING_BLOCK(p, n + 1, 2, BLOCK);

    constexpr int lateral[1] = {2};
    int conditions = CONDENSE_HEAD_CHAIN(p, n, lateral, [&](int l, int m, ElementMatrix2D& KE) {
        BUILD_BEAM_ELEMENT_STIFFNESS_2D((EI(m) + EI(l)) / 2.0, 1.0, h, P, AXFLAG, KE);
    }, KP);

    conditions |= APPLY_HEAD_CONNECTION(KP, 2, 3, PILE_CONNECTION.PILE_CONN_1(p), PILE_GEOM.PILE_SPRING_1(p));
    // The chain's dummy axial rigidity gives way to the secant axial stiffness.
    KP(1, 1) = S.STATE_AXIAL_SPRING(p);
    return conditions;
}
