// The two title lines of the input data file, as 4-character words: word 0
// holds "END ", words 1 to 20 the first line, 21 to 40 the second.
// Reads: none; writes: none. Holds: RUN_TITLE.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"

extern FArrayX<FText<4>, Ext<0, 40>> RUN_TITLE;
