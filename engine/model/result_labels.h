// Column headings of the along-pile result tables: two text lines and one
// unit line per selectable result quantity, and the heading pieces of the
// first column (depth or pile).
// Reads: none; writes: none. Holds: RESULT_LABELS.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"

constexpr int MAX_RESULT_QUANTITIES = 25;

struct ResultLabels {
    FArray<FText<10>, MAX_RESULT_QUANTITIES> RESULT_HEAD1;  // first heading line of quantity q
    FArray<FText<10>, MAX_RESULT_QUANTITIES> RESULT_HEAD2;  // second heading line
    FArray<FText<10>, MAX_RESULT_QUANTITIES> RESULT_UNITS;  // unit line
    FArray<FText<10>, 4> DEPTH_COL_HEAD;  // first column of a table that begins with the depth
    FArray<FText<6>, 4> PILE_COL_HEAD;    // first column of a table that begins with the pile
};

extern ResultLabels RESULT_LABELS;
