// The two checks of the plate deck: the control values (before the data
// sections are read) and the mesh with its restraint list (after them). A
// failed check writes its diagnosis lines, lists the rest of the deck into
// the plate echo and sets the status; nothing further of the deck is read.
// Reads: PLATE_FE_CONTROL, PLATE_FE_FLAGS; writes: PLATE_FE_CONTROL, PLATE_FE_FLAGS.
#pragma once

#include "base/darray.h"

// Checks the control values of PLATE_FE_CONTROL (error words 1 to 12 of
// PLATE_FE_FLAGS, all 24 words cleared first). Each failed check is written
// to the plate log, the plate echo and the runtime log. Status 50 on failure.
void CHECK1(int& STATUS);

// Checks the mesh and the restraint list (error words 13 to 24, counts) and
// sets FRONT_SIZE from the largest front width. The diagnosis lines go to the
// plate echo. Status 51 on failure.
void CHECK2(const DArray<double, 2>& NODE_COORDS, const DArray<int, 1>& RESTRAINED_NODE,
            const DArray<int, 2>& RESTRAINT_CODE, const DArray<int, 2>& ELEMENT_NODES,
            const DArray<int, 1>& ELEMENT_PROPERTY, int& STATUS);
