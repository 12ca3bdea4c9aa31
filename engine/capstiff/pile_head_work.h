// Pieces shared by the two head-stiffness routines.
// Reads: PILE_GEOM, PILE_SECTIONS, PILE_STATE_ARRAYS, STATION_AXIAL_POS; writes: none.
#pragma once

#include <string>

#include "base/farray.h"
#include "capstiff/condense_stiffness.h"
#include "capstiff/pile_head_stiffness.h"
#include "model/pile_state_arrays.h"

// Appends the pile's lines of the cap stiffness data file to BLOCK: the pile
// line, the head springs (the torsional one when DIM is 3) and NNODES node
// springs, all from PILE_STATE_ARRAYS.
void APPEND_PILE_SPRING_BLOCK(const int& PILE, const int& NNODES, const int& DIM, std::string& BLOCK);

// Increments of the pile's property, kept within the node storage, and the
// position on the station scale at which node j takes its rigidity: station
// j - 1 (nodes 1 and 2 at station 1).
int HEAD_CHAIN_INCREMENTS(const int& PILE);
double HEAD_CHAIN_NODE_POSITION(const int& PILE, const int& J);

// The chain of pile PILE (N increments) condensed from the tip up to the head
// into KC (NC freedoms per node). For element k, between the lower node
// l = N + 2 - k (end 1) and the upper node m = N + 1 - k (end 2),
// ELEMENT(l, m, KE) builds the element matrix; the stiffness condensed so far
// is added to end 1, the tip spring to the lateral freedoms LATERAL of end 1
// (first element only) and the spring of node m to those of end 2. Returns
// HEAD_ZERO_PIVOT when a condensation met a zero pivot.
template <int NC, class Element>
int CONDENSE_HEAD_CHAIN(int PILE, int N, const int (&LATERAL)[NC / 3], Element ELEMENT, FArray<double, NC, NC>& KC) {
    const PileStateArrays& S = PILE_STATE_ARRAYS;
    KC.fill(0.0);
    int conditions = 0;
    FArray<double, 2 * NC, 2 * NC> KE;
    for (int k = 1; k <= N; ++k) {
        const int l = N + 2 - k;
        const int m = N + 1 - k;
        ELEMENT(l, m, KE);
        for (int j = 1; j <= NC; ++j)
            for (int i = 1; i <= NC; ++i) KE(i, j) = KE(i, j) + KC(i, j);
        if (k == 1) {
            for (int f : LATERAL) KE(f, f) = KE(f, f) + S.NODE_SPRING(PILE, N + 1);
        }
        for (int f : LATERAL) KE(f + NC, f + NC) = KE(f + NC, f + NC) + S.NODE_SPRING(PILE, m);
        int flag = 0;
        CONDENSE_STIFFNESS(KE, KC, flag);
        if (flag != 0) conditions |= HEAD_ZERO_PIVOT;
    }
    return conditions;
}
