// The distributed loads of the loading being analysed, per pile at the
// pile's own load nodes: node k of pile p lies NODE_POSITION(p, k) from the
// pile head along the pile, nodes 0 (the head) to n (the tip) for a pile of
// n increments. Loads are forces per length in the pile's lateral
// directions; LOAD_DIR2 is used in three dimensions only.
// Reads: none; writes: none. Holds: DIST_LOAD_TABLE.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

constexpr int MAX_LOAD_NODE = 100;  // nodes 0 to 100: a property has at most 100 increments

using PileNodeArray = FArrayX<double, Ext<1, PILE_ARRAY_DIM>, Ext<0, MAX_LOAD_NODE>>;

struct DistLoadTable {
    PileNodeArray NODE_POSITION;  // written again by every assembly, never cleared
    PileNodeArray LOAD_DIR1;      // first lateral direction of the pile
    PileNodeArray LOAD_DIR2;      // second lateral direction (three dimensions)
};

extern DistLoadTable& DIST_LOAD_TABLE;
