// Envelopes of the load cases and of the load combinations: whether they are
// made, how they are printed and which result quantities they select.
// Reads: none; writes: none. Holds: ENVELOPE_OPTIONS.
#pragma once

#include "base/farray.h"
#include "model/load_case_table.h"

struct EnvelopeOptions {
    int CASE_ENV_FLAG = 0;   // above 0 = envelopes of the load cases
    int CASE_ENV_PRINT = 0;  // their print option
    int CASE_ENV_STEP = 0;   // their print step
    FArray<int, MAX_OUTPUT_COLUMNS> CASE_ENV_COLUMNS;
    int COMB_ENV_FLAG = 0;   // above 0 = envelopes of the load combinations
    int COMB_ENV_PRINT = 0;
    int COMB_ENV_STEP = 0;
    FArray<int, MAX_OUTPUT_COLUMNS> COMB_ENV_COLUMNS;
};

extern EnvelopeOptions ENVELOPE_OPTIONS;
