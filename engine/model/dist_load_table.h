// Distributed loads of the loading being analysed, stored per pile at the
// pile's own load nodes (node k at the distance k h from the head) in pile
// axes, and the axial parts of global loads moved to the pile heads.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

constexpr int MAX_LOAD_NODE = 100;  // nodes 0 .. 100

using PileNodeArray = FArrayX<double, Ext<1, PILE_ARRAY_DIM>, Ext<0, MAX_LOAD_NODE>>;

struct DistLoadTable {
    PileNodeArray NODE_POSITION;  // (p, k): distance of node k from the head of pile p
    PileNodeArray LOAD_DIR1;      // (p, k): load per length in the first lateral direction
    PileNodeArray LOAD_DIR2;      // (p, k): the same in the second direction (three dimensions)
};
extern DistLoadTable DIST_LOAD_TABLE;

// Per pile: the axial component of its global distributed loads applied at
// its head instead of along it.
extern FArray<double, PILE_ARRAY_DIM> PILE_HEAD_AXIAL_LOAD;
// Per pile: 0 without distributed load, otherwise the number of its load
// nodes (nodes 0 .. count - 1).
extern FArray<int, PILE_ARRAY_DIM> PILE_HAS_DIST_LOAD;
