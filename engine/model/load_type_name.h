// Names of the load types of the load cases, as the echo and the headers of
// the load-case results print them.
// Reads: none; writes: none.
#pragma once

#include "base/ftext.h"

// NAME: the blank-padded name of load type CODE, one for each code 0 to 11
// and a generic one for any other code.
void GET_LOAD_TYPE_NAME(const int& CODE, FText<32>& NAME);
