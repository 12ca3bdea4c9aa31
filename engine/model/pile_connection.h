// Head connection of every pile: 1 pinned, 2 fixed, 3 restrained by the
// rotational spring of the head.
// Reads: none; writes: none. Holds: PILE_CONNECTION.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

struct PileConnection {
    // The connection in two dimensions; about Z-Z in three.
    FArray<int, PILE_ARRAY_DIM> PILE_CONN_1;
    // The connection about Y-Y (three dimensions only).
    FArray<int, PILE_ARRAY_DIM> PILE_CONN_2;
};

extern PileConnection PILE_CONNECTION;
